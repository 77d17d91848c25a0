#pragma once
// A driving entry: the drive itself and the fuel-economy values the document works out for it.
#include <array>
#include <string>

#include "records/CKirokubo.h"
#include "records/SparseArray.h"

class CSoukou : public CKirokubo {
  TAV_DECLARE_SERIAL(CSoukou)

 public:
  static constexpr int kSoukouYobiCount = 23;
  static constexpr int kTenkouCount = 7;

  CSoukou() = default;
  /// Built as by default, then filled from the record (SetLogData).
  explicit CSoukou(const CLogData* pLogData);

  /// The CKirokubo part, then the drive; of the reserved arrays only the first elements are stored.
  void Serialize(CArchive& ar) override;

  /// A new record from every member.
  std::unique_ptr<CLogData> CreateLogData() override;
  /// Every driving member from the record; the time required stays.
  void SetLogData(const CLogData* pLogData) override;

  std::string GetEventTitle() override { return m_strEventTitle; }
  std::string GetAllMemoData() override;
  std::string GetStrGaiyou() override;
  std::string GetListData(int nSubItem) override;
  std::string GetListDataKirokuboIchiran2(int nSubItem) override;

  // Export rows (XML records, mobile blocks, PC2 rows).
  std::string GetXmlLogIchiran() override;
  std::string GetXmlLog() override;
  std::string GetHtmlKeitai() override;
  std::string GetHtmlPc2() override;
  std::string GetHtmlPc2TableHeader() override;
  void SetNenryouTanka(int nTanka, double dHeikin) override;
  void SetNenpiData(double dNenpiHeikin, double dNenpiHeikinTougai, double dNenpiSaikou, double dNenpiSaiaku,
                    double dNenpiKasou, double dNenpiKasouRituHeikinnenpi, double dNenpiKasouRituKounenpi,
                    double dNenpiKasouRituTeinenpi, int nNenryouhiKintou, int nNenryouhiKasou) override;

  // The graph (CSoukouGraph.cpp).
  std::string GetGraphStringData(int nSubItem) override;
  COleDateTimeSpan GetGraphTimeData(int nSubItem) override;
  BOOL GetGraphBOOLData(int nSubItem) override;
  int GetGraphLongData(int nSubItem) override;
  double GetGraphDoubleData(int nSubItem) override;
  COLORREF GetGraphProtColor(CGraphREF* pGraphREF, CGraph* pGraph) override;
  COLORREF GetGraphLogColor(CGraphREF* pGraphREF, CGraph* pGraph) override;
  std::string GetGraphProtCaption(CGraphREF* pGraphREF, CGraph* pGraph, std::string strKyoriTanni) override;
  /// Plots 1 to 7: distance, odometer, money, the three stacked driving patterns, driving time.
  void SetGraphProtData(CGraphREF* pGraphREF, CGraph* pGraph, CGraphProtStyle* pStyle) override;
  /// The whole row in one call at the settings' current row; stores no rectangle.
  void TextOutGraphLog(Painter& dc, CLog* pLogSelect, CGraphREF* pGraphREF, CGraph* pGraph,
                       std::string strKyoriTanni) override;
  /// The driving time as whole hours and minutes.
  std::string JitsuSoukouJikanText(const char* strSeparator) const;

  int m_nSoukouSpan = 0;
  int m_nSyukkoOdmeter = 0;
  COleDateTime m_dtSoukouYobi;
  COleDateTime m_dtSyukkoNichiji;
  COleDateTime m_dtNyuukoNichiji;
  int m_iTenkou = 0;
  EntryText m_strMokutekichi;
  EntryText m_strKeiro;
  CTimeSpan m_tsJitsuSoukouJikan;
  BOOL m_bJitsuSoukouJikan = 0;
  double m_dSoukouHeikinSokudo = 0.0;
  EntryText m_strSoukouJoukyouMemo;
  EntryText m_strSoukouMemo;
  int m_nSoukouKounenpiKyori = 0;
  int m_nSoukouHeikinKyori = 0;
  int m_nSoukouTeinenpiKyori = 0;
  BOOL m_bSoukouPattern1 = 0;
  BOOL m_bSoukouPattern2 = 0;
  BOOL m_bSoukouPattern3 = 0;
  double m_dNenpiHeikin = 0.0;
  double m_dNenpiHeikinTougai = 0.0;
  double m_dNenpiSaikou = 0.0;
  double m_dNenpiSaiaku = 0.0;
  double m_dNenpiKasou = 0.0;
  double m_dNenpiKasouRituHeikinnenpi = 0.0;
  double m_dNenpiKasouRituKounenpi = 0.0;
  double m_dNenpiKasouRituTeinenpi = 0.0;
  int m_nNenryouhiKintou = 0;
  int m_nNenryouhiKasou = 0;
  int m_nNenryouTanka = 0;
  double m_dNenryouTankaKonkaiHeikinSoukou = 0.0;
  SparseArray<int, kSoukouYobiCount> m_nSoukouYobiA;  // reserved: nearly always zero
  SparseArray<int, kSoukouYobiCount> m_nSoukouYobiB;
  SparseArray<int, kSoukouYobiCount> m_nSoukouYobiC;
  int m_nSoukouYobiD = 0;
};
