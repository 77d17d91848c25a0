#pragma once
// The inspection-certificate dialog without its window: its members, and one table that ties each text
// member to its control, its input rule and its field of the car record.
#include <array>
#include <string>

#include "platform/DateTime.h"

class CSetteiCarData;

class CToolCarData2Model {
 public:
  struct TextField {
    int nControl;  ///< the edit's control id
    std::string CToolCarData2Model::*member;
    int nLimit;    ///< bytes, 0 for none
    bool bDigits;  ///< digit keys only
    bool bRight;   ///< right-aligned
  };
  static const std::array<TextField, 34> kTextFields;

  CToolCarData2Model();

  void FromCarData(const CSetteiCarData& car);
  /// The certificate fields back into the car; the other fields stay.
  void ToCarData(CSetteiCarData& car) const;

  std::string m_strKankatu, m_strBunruiBangou, m_strKana, m_strTourokuBangou;
  COleDateTime m_timeTourokuNengappi, m_timeSyodoTourokuNengetu;
  std::string m_strJidousyaSyubetu, m_strJidousyaYouto, m_strJikayouJigyouyou, m_strSyataiKeijou, m_strSyamei,
      m_strKatashiki, m_strJousyaTeiin, m_strSaidaiSekisairyou, m_strSyaryouJuuryou, m_strSyaryouSouJuuryou,
      m_strSyadaiBangou, m_strGendoukiKatashiki, m_strNagasa, m_strHaba, m_strTakasa, m_strSouhaikiryou,
      m_strNenryouSyurui, m_strKatashikiSiteiBangou, m_strRuibetuKubunBangou, m_strSyoyuusyaName,
      m_strSyoyuusyaJuusyo, m_strSiyousyaName, m_strSiyousyaJuusyo, m_strSiyouHonkyo, m_strZenzenJikujuu,
      m_strZengoJikujuu, m_strKouzenJikujuu, m_strKougoJikujuu;
  COleDateTime m_timeYuukouKigen;
  std::string m_strSyakenBikou, m_strSyakenSoukouKyori;
};
