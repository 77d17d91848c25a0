#pragma once
// Every other periodic replacement or maintenance entry (water, air, rubber, bulbs, filters, other)
// and the car-wash entry.
#include <string>

#include "records/CTeiki.h"

class CTeikiSolid : public CTeiki {
  TAV_DECLARE_SERIAL(CTeikiSolid)

 public:
  CTeikiSolid() = default;
  /// Built as by default, then filled from the record (SetLogData).
  explicit CTeikiSolid(const CLogData* pLogData);

  /// The CTeiki part, then the solid fields, the quantity unit among them.
  void Serialize(CArchive& ar) override;

  /// A new record from every member except m_strBikou1 and m_nSolidYobi, which have no field.
  std::unique_ptr<CLogData> CreateLogData() override;
  /// The record's fields with mark 100; the amount text follows. m_strBikou1 and m_nSolidYobi stay.
  void SetLogData(const CLogData* pLogData) override;

  std::string GetBikou1() override { return m_strBikou1; }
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

  // The graph (CTeikiGraph.cpp).
  COLORREF GetGraphProtColor(CGraphREF* pGraphREF, CGraph* pGraph) override;
  COLORREF GetGraphLogColor(CGraphREF* pGraphREF, CGraph* pGraph) override;
  std::string GetGraphProtCaption(CGraphREF* pGraphREF, CGraph* pGraph, std::string strKyoriTanni) override;
  /// Plots 1 to 7: the four alarm bars, odometer, money and time required.
  void SetGraphProtData(CGraphREF* pGraphREF, CGraph* pGraph, CGraphProtStyle* pStyle) override;

  EntryText m_strBikou1;
  int m_nSolidYobi = 0;
  float m_fShiyouryou = 0.0f;
  EntryText m_strShiyouryou;
  EntryText m_strBrand;
  EntryText m_strHinmei;
  EntryText m_strSolidMemo;
  int m_nSagyouSyubetu = 0;
  EntryText m_strSagyouKiroku;
  WORD m_wSolid1 = 0;
  WORD m_wSolid2 = 0;
  WORD m_wSolid3 = 0;
  COleDateTime m_dtSolid;  // not stored
};
