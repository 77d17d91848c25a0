#pragma once
// An oil replacement or top-up entry.
#include <string>

#include "records/CTeiki.h"

class CTeikiOil : public CTeiki {
  TAV_DECLARE_SERIAL(CTeikiOil)

 public:
  static constexpr int kOilTypeCount = 15;

  CTeikiOil() = default;
  /// Built as by default, then filled from the record (SetLogData).
  explicit CTeikiOil(const CLogData* pLogData);

  /// The CTeiki part, then the oil fields; the amount text is rebuilt from the amount after loading.
  void Serialize(CArchive& ar) override;

  /// A new record from every member the record has a field for.
  std::unique_ptr<CLogData> CreateLogData() override;
  /// The record's fields, but always mark 100, element type 2 and kind 200; the amount text follows.
  void SetLogData(const CLogData* pLogData) override;

  std::string GetBikou1() override { return m_strOilBikou1; }
  std::string GetEventTitle() override { return m_strEventTitle; }
  std::string GetAllMemoData() override;
  std::string GetStrGaiyou() override;
  std::string GetStrSagyouSyubetu() override;
  std::string GetListData(int nSubItem) override;
  std::string GetListDataKirokuboIchiran2(int nSubItem) override;
  std::string GetListDataAlarm(int nSubItem) override;
  std::string GetListDataAlarmLogList(int nSubItem) override;

  // Export rows (XML records, mobile blocks, PC2 rows).
  std::string GetXmlLogIchiran() override;
  std::string GetXmlLog() override;
  std::string GetXmlAlarm() override;
  std::string GetHtmlKeitai() override;
  std::string GetHtmlPc2() override;
  std::string GetHtmlPc2TableHeader() override;
  std::string GetHtmlKeitaiAlarm() override;
  std::string GetHtmlPc2Alarm() override;
  std::string GetXmlTeikiOil() override;
  /// The summary without the work word, as the record list shows it.
  std::string GetStrGaiyouWithoutSagyou();

  WORD GetOilSyurui() override { return m_wOilSyurui; }
  std::string GetBrand() override { return m_strBrand; }
  std::string GetOilBikou1() override { return m_strOilBikou1; }
  std::string GetOilGradeAPI() override { return m_strOilGradeAPI; }
  std::string GetOilGradeGF() override { return m_strOilGradeGF; }
  std::string GetOilGradeJASO() override { return m_strOilGradeJASO; }
  std::string GetHinmei() override { return m_strHinmei; }
  std::string GetOilNendo1() override { return m_strOilNendo1; }
  std::string GetOilNendo2() override { return m_strOilNendo2; }
  std::string GetOilTenkazaiName() override { return m_strOilTenkazaiName; }
  int GetOilTenkazaiUmu() override { return m_nOilTenkazaiUmu; }
  /// The amount used, litres.
  float GetOilRyou() override { return m_fOilShiyouryou; }

  // The graph (CTeikiGraph.cpp).
  COLORREF GetGraphProtColor(CGraphREF* pGraphREF, CGraph* pGraph) override;
  COLORREF GetGraphLogColor(CGraphREF* pGraphREF, CGraph* pGraph) override;
  std::string GetGraphProtCaption(CGraphREF* pGraphREF, CGraph* pGraph, std::string strKyoriTanni) override;
  /// Plots 1 to 7: the four alarm bars, odometer, money and time required.
  void SetGraphProtData(CGraphREF* pGraphREF, CGraph* pGraph, CGraphProtStyle* pStyle) override;

  EntryText m_strOilShiyouryou;  // derived from m_fOilShiyouryou; not stored
  int m_nOkiniiriOil = 1;
  float m_fOilShiyouryou = 4.0f;
  int m_nKoukanHojuu = 0;
  EntryText m_strBrand;
  EntryText m_strOilBikou1;
  EntryText m_strOilGradeAPI;
  EntryText m_strOilGradeGF;
  EntryText m_strOilGradeJASO;
  EntryText m_strHinmei;
  EntryText m_strOilNendo1;
  EntryText m_strOilNendo2;
  EntryText m_strShiyouOil;
  EntryText m_strOilYobi1;
  EntryText m_strOilYobi2;
  EntryText m_strOilTenkazaiName;
  int m_nOilTenkazaiUmu = 0;
  float m_fOilTenkazaiRyou = 0.0f;
  EntryText m_strTenkazaiBrand;
  EntryText m_strTenkazaiName;
  EntryText m_strOilTenkazaiSonota;
  int m_iTenkazaiYobi = 0;
  EntryText m_strTenkazaiURL;
  EntryText m_strTenkazaiYobi;
  COleDateTime m_dtTenkazaiTourokuNichiji;
  WORD m_wOilSyurui = 0;
  WORD m_wOilRandomNo1 = 0;
  WORD m_wOilRandomNo2 = 0;
  COleDateTime m_dtOilTourokuNichiji;  // not stored
};
