#pragma once
// A periodic replacement or maintenance entry: its category, maintenance spot, alarm settings and
// the alarm state that the document's alarm pass keeps.
#include <string>

#include "records/CKirokubo.h"

class CTeiki : public CKirokubo {
  TAV_DECLARE_SERIAL(CTeiki)

 public:
  /// The car-wash entry's category; every other entry holds 0..6 (0..7 is the category table).
  static constexpr int kTeikiSyubetuSensya = 20;

  CTeiki() = default;

  /// The CKirokubo part, then the category (both as WORDs) and the alarm fields.
  void Serialize(CArchive& ar) override;

  int GetTeikiSyubetu() override { return m_iTeikiSyubetu; }
  /// The spot this entry counts under: its alarm settings, category, name and unit.
  std::unique_ptr<CSetteiAlarmData> CreateSetteiAlarmData() override;
  int GetAlarmKeihouFlg() override { return m_nAlarmKeihouFlg; }
  int GetAlarmChuuihouFlg() override { return m_nAlarmChuuihouFlg; }
  int GetAlarmKeihouKakuninFlg() override { return m_nAlarmKeihouKakuninFlg; }
  int GetAlarmChuuihouKakuninFlg() override { return m_nAlarmChuuihouKakuninFlg; }
  void SetAlarmKeihouFlg(int n) override { m_nAlarmKeihouFlg = n; }
  void SetAlarmChuuihouFlg(int n) override { m_nAlarmChuuihouFlg = n; }
  void SetAlarmHatureiJouken(int n) override { m_nAlarmHatureiJouken = n; }
  void SetAlarmKeihouKakuninFlg(int n) override { m_nAlarmKeihouKakuninFlg = n; }
  void SetAlarmChuuihouKakuninFlg(int n) override { m_nAlarmChuuihouKakuninFlg = n; }
  int GetAlarmSyubetu() override { return m_iAlarmSyubetu; }
  COleDateTime GetAlarmKeihouSetteiHiduke() override { return m_dtAlarmKeihouSetteiHiduke; }
  COleDateTime GetAlarmChuuihouSetteiHiduke() override { return m_dtAlarmChuuihouSetteiHiduke; }
  int GetAlarmKeihouSetteiKyori() override { return m_nAlarmKeihouSetteiKyori; }
  int GetAlarmChuuihouSetteiKyori() override { return m_nAlarmChuuihouSetteiKyori; }

  // Alarm texts; a code outside its range is reported and answered with an error word.
  std::string GetStrAlarmJoutai() override;
  std::string GetStrAlarmJouken() override;
  std::string GetStrAlarmChuuihouSetteiHiduke() override;
  std::string GetStrAlarmKeihouSetteiHiduke(int nStyle) override;
  std::string GetStrAlarmChuuihouSetteiKyori() override;
  std::string GetStrAlarmKeihouSetteiKyori(int nStyle) override;

  /// An amount as text with two decimals, no sign, nothing before the point below 1 (0 -> ".00").
  static std::string MakeAmountText(float amount);
  /// The word of a category: the car-wash word for 20, the table's entry for 0..7, else "ｴﾗｰ".
  static std::string GetStrTeikiSyumokuOf(int nTeikiSyubetu);

  /// The time required as whole hours and minutes.
  std::string SyoyouJikanGraphText(const char* strSeparator);

  WORD m_wTeikiSyubetu = 0;
  int m_iTeikiSyubetu = 0;
  COleDateTime m_dtAlarmKeihouSetteiHiduke;
  int m_iAlarmSyubetu = 0;
  int m_nAlarmNen = 0;
  int m_nAlarmTsuki = 0;
  int m_nAlarmKyori = 0;
  int m_nAlarmKeihouSetteiKyori = 0;
  int m_nAlarmChuuihouSetteiKyori = 0;
  int m_nAlarmChuuihouNissuu = 0;
  COleDateTime m_dtAlarmChuuihouSetteiHiduke;
  int m_nAlarmChuuihouKyori = 0;
  int m_nAlarmKeihouFlg = 0;
  int m_nAlarmChuuihouFlg = 0;
  int m_nAlarmKeihouKakuninFlg = 0;
  int m_nAlarmChuuihouKakuninFlg = 0;
  EntryText m_strSuuryouTanni;  // stored by CTeikiSolid only
  EntryText m_strAlarmItemName;
  COleDateTime m_dtAlarmTourokuNichiji;
  COleDateTime m_dtAlarmKoushinNichiji;  // not stored
  int m_nAlarmHatureiJouken = 0;

 protected:
  // The graph body of the oil and the other maintenance entries (CTeikiGraph.cpp); CTeiki itself
  // keeps the entry defaults.
  COLORREF TeikiGraphProtColor(CGraphREF* pGraphREF, CGraph* pGraph);
  std::string TeikiGraphProtCaption(CGraphREF* pGraphREF, std::string strKyoriTanni);
  void SetTeikiGraphProtData(CGraphREF* pGraphREF, CGraph* pGraph, CGraphProtStyle* pStyle);
};
