#pragma once
// The base of every log entry: the data all entries share and the one wide virtual interface through
// which the document, the windows and the exports ask an entry for what differs by kind.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "myweb/CMyWebPageSectionData.h"
#include "platform/Archive.h"
#include "platform/DateTime.h"
#include "platform/SlabHeap.h"
#include "platform/Types.h"
#include "records/CGraphProt.h"
#include "records/CLogData.h"
#include "records/CMoneyLineData.h"
#include "records/EntryText.h"
#include "records/GraphProtSlots.h"
#include "records/MoneyLineArray.h"
#include "records/SparseArray.h"
#include "settings/CSetteiAlarmData.h"

class CGraphREF;
class CGraph;
class CGraphProtStyle;
class CGraphMesureLineREF;
class Painter;

class CLog : public CObject {
  TAV_DECLARE_SERIAL(CLog)

 public:
  static constexpr int kMoneyLineMax = 50;
  static_assert(MoneyLineArray::kSize == kMoneyLineMax);
  static constexpr int kGraphProtCount = 9;

  CLog();
  ~CLog() override;
  CLog(const CLog&) = delete;
  CLog& operator=(const CLog&) = delete;

  // Entries come from a heap of their own: closing a book of thousands frees them far quicker there.
  // An address-checking build takes them from the general heap, which it watches.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;
  /// The heap that entries come from.
  static platform::SlabHeap& EntryHeap();

  /// The section list first, then the shared fields and the money lines in use.
  void Serialize(CArchive& ar) override;

  /// The element type, read by everyone who picks entries by kind.
  WORD GetLogElementType() const { return m_wLogElementType; }

  /// Money line 0..49; any other index is an internal error.
  CMoneyLineData& GetMoneyLine(int index);
  const CMoneyLineData& GetMoneyLine(int index) const;

  // The page-section list window's state, kept in the first three reserved ints so that it travels
  // in the file without changing the layout.
  int GetMyWebSectionSel() const { return m_nYobi2[0]; }
  void SetMyWebSectionSel(int n) { m_nYobi2[0] = n; }
  int GetMyWebListTopIndex() const { return m_nYobi2[1]; }
  void SetMyWebListTopIndex(int n) { m_nYobi2[1] = n; }
  int GetMyWebListScrollX() const { return m_nYobi2[2]; }
  void SetMyWebListScrollX(int n) { m_nYobi2[2] = n; }

  // ---- number texts, usable on any entry ----
  /// Two decimals without sign; 0.0 gives "--.--", a non-zero value that rounds to 0.00 gives "****".
  static std::string FormatDouble2(double value);
  /// As FormatDouble2, but 0.0 gives ".00".
  static std::string FormatDouble2Always(double value);
  static std::string IntToStr(int value);
  static std::string LongToStr(long value);
  /// The weather word of a driving entry's code 0..6; any other code is an internal error.
  static std::string GetStrTenkou(int nTenkou);

  // ---- XML text of the export rows, usable on any entry ----
  /// "<name>" after nTab tabs, or "</name>" without tabs when bEndTag is not 0.
  static std::string MakeXmlTag(std::string_view strTagName, int nTab, BOOL bEndTag);
  /// One element line: the start tag after nTab tabs, the escaped data, the end tag and "\n". Control
  /// characters that XML 1.0 cannot carry (all below U+0020 but tab, line feed and return) become "?".
  static std::string MakeXmlElement(std::string_view strTagName, std::string_view strData, int nTab);

  // ---- the virtual interface; each default answers 0, 0.0, an empty text or now, or does nothing ----
  virtual COleDateTimeSpan GetSyoyouJikan();
  virtual std::string GetBikou1();
  virtual std::string GetEventTitle();
  virtual std::string GetAllMemoData();
  virtual std::string GetStrMisettei();
  virtual std::string GetStrAlarmJoutai();
  virtual std::string GetStrAlarmJouken();
  virtual std::string GetStrAlarmChuuihouSetteiHiduke();
  virtual std::string GetStrAlarmKeihouSetteiHiduke(int nStyle);
  virtual std::string GetStrAlarmChuuihouSetteiKyori();
  virtual std::string GetStrAlarmKeihouSetteiKyori(int nStyle);
  virtual std::string GetListData(int nSubItem);
  virtual std::string GetListDataKirokuboIchiran(int nSubItem);
  virtual std::string GetListDataKirokuboIchiran2(int nSubItem);
  virtual void TextOutGraphLog(Painter& dc, CLog* pLogSelect, CGraphREF* pGraphREF, CGraph* pGraph,
                               std::string strKyoriTanni);
  virtual std::string GetGraphProtCaption(CGraphREF* pGraphREF, CGraph* pGraph, std::string strKyoriTanni);
  virtual COLORREF GetGraphProtColor(CGraphREF* pGraphREF, CGraph* pGraph);
  virtual COLORREF GetGraphLogColor(CGraphREF* pGraphREF, CGraph* pGraph);
  virtual void SetGraphProtData(CGraphREF* pGraphREF, CGraph* pGraph, CGraphProtStyle* pStyle);
  virtual std::string GetGraphStringData(int nSubItem);
  virtual COleDateTimeSpan GetGraphTimeData(int nSubItem);
  virtual BOOL GetGraphBOOLData(int nSubItem);
  virtual int GetGraphLongData(int nSubItem);
  virtual double GetGraphDoubleData(int nSubItem);
  virtual BOOL IsNenpiSansyutuTaisyou();
  virtual BOOL IsNenpiToukeiSansyutuTaisyou();
  virtual std::string GetXmlTeikiOil();
  virtual std::string GetXmlLogIchiran();
  virtual std::string GetXmlLog();
  virtual std::string GetHtmlKeitai();
  virtual std::string GetHtmlPc2();
  virtual std::string GetHtmlPc2TableHeader();
  /// One-line summary of the entry.
  virtual std::string GetStrGaiyou();
  virtual std::string GetListDataAlarm(int nSubItem);
  virtual std::string GetListDataAlarmLogList(int nSubItem);
  virtual std::string GetXmlAlarm();
  virtual std::string GetHtmlKeitaiAlarm();
  virtual std::string GetHtmlPc2Alarm();
  virtual std::string GetHtmlKeitaiNenpi();
  virtual std::string GetHtmlPc2Nenpi();
  virtual WORD GetLogSyubetu();
  virtual std::string GetStrKyoriTanni();

  // Oil entry values.
  virtual WORD GetOilSyurui();
  virtual std::string GetBrand();
  virtual std::string GetOilBikou1();
  virtual std::string GetOilGradeAPI();
  virtual std::string GetOilGradeGF();
  virtual std::string GetOilGradeJASO();
  virtual std::string GetHinmei();
  virtual std::string GetOilNendo1();
  virtual std::string GetOilNendo2();
  virtual std::string GetOilTenkazaiName();
  virtual int GetOilTenkazaiUmu();
  virtual float GetOilRyou();

  // Driving entry values.
  virtual void SetNenryouTanka(int nTanka, double dHeikin);
  virtual void SetNenpiData(double dNenpiHeikin, double dNenpiHeikinTougai, double dNenpiSaikou,
                            double dNenpiSaiaku, double dNenpiKasou, double dNenpiKasouRituHeikinnenpi,
                            double dNenpiKasouRituKounenpi, double dNenpiKasouRituTeinenpi,
                            int nNenryouhiKintou, int nNenryouhiKasou);

  virtual int GetTeikiSyubetu();
  virtual int GetOdometer();
  /// A new transfer record filled from the entry. Null by default.
  virtual std::unique_ptr<CLogData> CreateLogData();
  /// Fills the entry from the record; does nothing by default or when given null.
  virtual void SetLogData(const CLogData* pLogData);
  /// A maintenance-spot record made from a periodic entry. Null by default.
  virtual std::unique_ptr<CSetteiAlarmData> CreateSetteiAlarmData();

  // Alarm state of periodic entries.
  virtual int GetAlarmKeihouFlg();
  virtual int GetAlarmChuuihouFlg();
  virtual int GetAlarmKeihouKakuninFlg();
  virtual int GetAlarmChuuihouKakuninFlg();
  virtual void SetAlarmKeihouFlg(int n);
  virtual void SetAlarmChuuihouFlg(int n);
  virtual void SetAlarmHatureiJouken(int n);
  virtual void SetAlarmKeihouKakuninFlg(int n);
  virtual void SetAlarmChuuihouKakuninFlg(int n);
  virtual int GetAlarmSyubetu();
  virtual COleDateTime GetAlarmKeihouSetteiHiduke();
  virtual COleDateTime GetAlarmChuuihouSetteiHiduke();
  virtual int GetAlarmKeihouSetteiKyori();
  virtual int GetAlarmChuuihouSetteiKyori();

  // Refuelling entry values (the fuel-economy pass and the totals).
  virtual void SetNenpiSansyutuJogai(int n);
  virtual void SetNenpiToukeiSansyutuJogai(int n);
  virtual int GetMantan();
  virtual int GetNenpiSansyutuJogai();
  virtual void SetSoukouKyoriMantanKyuuyuKukan(int n);
  virtual void SetSoukouKyoriZenkaiKyuuyu(int n);
  virtual void SetSoukouKyoriRuikei(int n);
  virtual int GetSoukouKyoriMantanKyuuyuKukan();
  virtual int GetSoukouKyoriZenkaiKyuuyu();
  virtual int GetSoukouKyoriRuikei();
  virtual void SetKyuuyuRyouMantanKyuuyuKukan(double d);
  virtual void SetKyuuyuRyouRuikei(double d);
  virtual double GetKyuuyuRyouMantanKyuuyuKukan();
  virtual double GetKyuuyuRyou();
  virtual double GetKyuuyuRyouRuikei();
  virtual double GetKyuuyuRyouKasan();
  virtual void SetNenryouhiMantanKyuuyuKukan(int n);
  virtual void SetNenryouhiRuikei(int n);
  virtual int GetNenryouhiMantanKyuuyuKukan();
  virtual int GetNenryouGoukeiKingakuKonkai();
  virtual int GetNenryouAndTenkazaiKingaku();
  virtual int GetNenryouhiRuikei();
  virtual void SetNenpi1(double d);
  virtual void SetNenpi3Zenkai(double d);
  virtual void SetNenpi2(double d);
  virtual void SetNenpi5(double d);
  virtual void SetNenpi4(double d);
  virtual void SetNenpi6Zenkai(double d);
  virtual void SetNenpi7Zenkai(double d);
  virtual void SetNenpi8Zenkai(double d);
  virtual void SetNenpi3(double d);
  virtual void SetNenpi6(double d);
  virtual void SetNenpi7(double d);
  virtual void SetNenpi8(double d);
  virtual std::string GetNenryouSyurui();
  virtual std::string GetNenryouBrand();
  virtual std::string GetNenryouTenkazaiName();
  virtual double GetNenryouTankaHeikinZenkaiKukan();
  virtual void SetNenryouTankaHeikinZenkaiKukan(double d);
  virtual double GetNenryouTankaHeikinKonkaiKukan();
  virtual void SetNenryouTankaHeikinKonkaiKukan(double d);
  virtual std::string GetNenryouSyuruiZenkaiMantan();
  virtual std::string GetNenryouBrandZenkaiMantan();
  virtual std::string GetNenryouTenkazaiNameZenkaiMantan();
  virtual void SetNenryouSyuruiZenkaiMantan(const std::string& s);
  virtual void SetNenryouBrandZenkaiMantan(const std::string& s);
  virtual void SetNenryouTenkazaiNameZenkaiMantan(const std::string& s);
  // Engine-oil snapshot at this refuelling and at the previous full tank.
  virtual std::string GetEngineOilBrand();
  virtual std::string GetEngineOilGradeAPI();
  virtual std::string GetEngineOilGradeGF();
  virtual std::string GetEngineOilGradeJASO();
  virtual std::string GetEngineOilHinmei();
  virtual std::string GetEngineOilNendo1();
  virtual std::string GetEngineOilNendo2();
  virtual std::string GetEngineOilTenkazaiName();
  virtual int GetEngineOilTenkazaiUmu();
  virtual float GetEngineOilRyou();
  virtual std::string GetEngineOilBrandZenkaiMantan();
  virtual std::string GetEngineOilGradeAPIZenkaiMantan();
  virtual std::string GetEngineOilGradeGFZenkaiMantan();
  virtual std::string GetEngineOilGradeJASOZenkaiMantan();
  virtual std::string GetEngineOilHinmeiZenkaiMantan();
  virtual std::string GetEngineOilNendo1ZenkaiMantan();
  virtual std::string GetEngineOilNendo2ZenkaiMantan();
  virtual std::string GetEngineOilTenkazaiNameZenkaiMantan();
  virtual int GetEngineOilTenkazaiUmuZenkaiMantan();
  virtual float GetEngineOilRyouZenkaiMantan();
  virtual void SetEngineOilBrand(const std::string& s);
  virtual void SetEngineOilGradeAPI(const std::string& s);
  virtual void SetEngineOilGradeGF(const std::string& s);
  virtual void SetEngineOilGradeJASO(const std::string& s);
  virtual void SetEngineOilHinmei(const std::string& s);
  virtual void SetEngineOilNendo1(const std::string& s);
  virtual void SetEngineOilNendo2(const std::string& s);
  virtual void SetEngineOilTenkazaiName(const std::string& s);
  virtual void SetEngineOilTenkazaiUmu(int n);
  virtual void SetEngineOilRyou(float f);
  virtual void SetEngineOilBrandZenkaiMantan(const std::string& s);
  virtual void SetEngineOilGradeAPIZenkaiMantan(const std::string& s);
  virtual void SetEngineOilGradeGFZenkaiMantan(const std::string& s);
  virtual void SetEngineOilGradeJASOZenkaiMantan(const std::string& s);
  virtual void SetEngineOilHinmeiZenkaiMantan(const std::string& s);
  virtual void SetEngineOilNendo1ZenkaiMantan(const std::string& s);
  virtual void SetEngineOilNendo2ZenkaiMantan(const std::string& s);
  virtual void SetEngineOilTenkazaiNameZenkaiMantan(const std::string& s);
  virtual void SetEngineOilTenkazaiUmuZenkaiMantan(int n);
  virtual void SetEngineOilRyouZenkaiMantan(float f);

  /// The work word of a maintenance entry.
  virtual std::string GetStrSagyouSyubetu();
  virtual void TextOutGraphLogOdometer(Painter& dc, CLog* pLogSelect, CGraphREF* pGraphREF, CGraph* pGraph,
                                       std::string strKyoriTanni);

  // ---- the graph page (CLogGraph.cpp) ----
  /// Empties the text rectangles, the graph captions and the nine plot objects; runs before every page.
  /// Only plot objects that the entry's plotting or resetting has changed since the last clear need
  /// clearing, so that a page costs little for the entries not on it (the windows only read them).
  void ClearGraphData();
  /// Hides a plot object of an entry on another page and clears its place and texts.
  void ResetGraphProt(CGraphProt* pGraphProt, CGraphREF* pGraphREF, CGraph* pGraph);
  /// ResetGraphProt on plot object 1.
  void ResetGraphProt1(CGraphREF* pGraphREF, CGraph* pGraph);
  /// An entry off the page, cleared and reset since it was plotted: gives its nine plot objects back
  /// (unless used since the last call) and keeps what they held, so that a page turn costs no memory
  /// for the entries of the page left. Returns whether it holds none now.
  bool ReleaseGraphProt();
  /// One series' look into a plot object; the shown flag from the axis.
  static void SetGraphProtStyle(CGraphProt* pGraphProt, CGraphProtStyle* pStyle, CGraphMesureLineREF* pAxis,
                                int nSeries);
  void TextOutGraphLogDate(Painter& dc, CLog* pLogSelect, CGraphREF* pGraphREF, CGraph* pGraph);
  void TextOutGraphLogGaiyou(Painter& dc, CLog* pLogSelect, CGraphREF* pGraphREF, CGraph* pGraph);
  void TextOutGraphProtCaption(Painter& dc, CLog* pLogSelect, CGraphREF* pGraphREF, CGraph* pGraph,
                               std::string strKyoriTanni);
  /// The date rectangle grown by 1 on every side (where the pointer finds the entry).
  CRect GetRectGraphLogDate() const;
  CRect GetRectGraphLogOdometer() const { return m_rectGraphLogOdometer; }
  CRect GetRectGraphLogGaiyou() const { return m_rectGraphLogGaiyou; }
  /// Plot object nProt (1..9): its click rectangle, or empty when it is hidden.
  CRect GetRectGraphProt(int nProt) const;
  /// Plot object nProt (1..9): its label rectangle, or empty when it is hidden.
  CRect GetRectGraphProtLabel(int nProt) const;
  CRect GetRectGraphProt1() const { return GetRectGraphProt(1); }
  CRect GetRectGraphProt2() const { return GetRectGraphProt(2); }
  CRect GetRectGraphProt3() const { return GetRectGraphProt(3); }
  CRect GetRectGraphProt4() const { return GetRectGraphProt(4); }
  CRect GetRectGraphProt5() const { return GetRectGraphProt(5); }
  CRect GetRectGraphProt6() const { return GetRectGraphProt(6); }
  CRect GetRectGraphProt7() const { return GetRectGraphProt(7); }
  CRect GetRectGraphProt8() const { return GetRectGraphProt(8); }
  CRect GetRectGraphProt9() const { return GetRectGraphProt(9); }
  CRect GetRectGraphProtLabel1() const { return GetRectGraphProtLabel(1); }
  CRect GetRectGraphProtLabel2() const { return GetRectGraphProtLabel(2); }
  CRect GetRectGraphProtLabel3() const { return GetRectGraphProtLabel(3); }
  CRect GetRectGraphProtLabel4() const { return GetRectGraphProtLabel(4); }
  CRect GetRectGraphProtLabel5() const { return GetRectGraphProtLabel(5); }
  CRect GetRectGraphProtLabel6() const { return GetRectGraphProtLabel(6); }
  CRect GetRectGraphProtLabel7() const { return GetRectGraphProtLabel(7); }
  CRect GetRectGraphProtLabel8() const { return GetRectGraphProtLabel(8); }
  CRect GetRectGraphProtLabel9() const { return GetRectGraphProtLabel(9); }

  // ---- members, in the record's order ----
 private:
  unsigned m_nGraphProtFilled = (1u << kGraphProtCount) - 1;  ///< bit k - 1: plot object k needs clearing
  unsigned m_nGraphProtPaged =
      0;  ///< bit k - 1: plot object k is clear but for a reset's page and label place

 public:
  /// The nine plot objects, each owned by the entry and never null; made on first use.
  GraphProtSlots m_pGraphProt;
  int m_nGraphCurrentPageFlg = 0;  // not stored
  int m_nGraphPage = 0;            // not stored
  int m_nGraphPageIndex = 0;       // not stored
  EntryText m_strEventTitle;
  COleDateTime m_dtEventDate;
  WORD m_wLogElementType = 0;
  WORD m_wLogElementMark = 0;
  COleDateTime m_dtSakusei;
  COleDateTime m_dtKoushin;
  WORD m_wRansu1 = 0;
  WORD m_wRansu2 = 0;
  int m_nCount = 0;
  int m_nCountALL = 0;
  int m_nCountMostOld = 0;
  int m_nCountALLMostOld = 0;
  MoneyLineArray m_aMoneyLineData;  ///< all 50 lines; only those ever written take memory
  int m_nMoneyLineCount = 0;
  std::vector<std::unique_ptr<CMyWebPageSectionData>> m_MyWebPageSectionList;
  int m_nYobi1 = 0;
  int m_nGoukeiKingaku = 0;
  SparseTexts<10> m_strYobi;
  std::array<int, 4> m_nYobi2{};
  // Screen rectangles of the graph texts (not stored).
  CRect m_rectGraphLogDate;
  CRect m_rectGraphLogOdometer;
  CRect m_rectGraphLogGaiyou;
  CRect m_rectGraphProtCaption;
  std::array<EntryText, 3> m_strGraphCaption;  // not stored

 protected:
  /// Plot object k (1..9), marked as filled.
  CGraphProt& Prot(int k) {
    m_nGraphProtFilled |= 1u << (k - 1);
    return *m_pGraphProt[static_cast<std::size_t>(k - 1)];
  }
  /// The row y of this entry's plots: rows' origin - row pitch x the settings' current row.
  static int GraphRowY(CGraphREF* pGraphREF, CGraph* pGraph);
  /// Places one value on its axis: range flag, plot area, x, series look, page, point and the
  /// previous point of the series (steps before the bar foot and the texts).
  static void PlaceProt(CGraphProt& p, CGraphREF* pGraphREF, CGraph* pGraph, CGraphProtStyle* pStyle,
                        CGraphMesureLineREF* pAxis, double v, int nSeries, int y);
  /// What every plot of one entry shares: the summary and the date text "%Y 年 %m月 %d日".
  struct GraphProtCommon {
    std::string strGaiyou;
    std::string strDate;
  };
  GraphProtCommon GetGraphProtCommon();
  /// The plot's texts: summary, value text, caption, date text, label and the label's size.
  static void SetProtTexts(CGraphProt& p, const GraphProtCommon& common, std::string strValue,
                           std::string strCaption, std::string strLabel, int nLines, int nWidth);
  /// A shown plot becomes the previous point of its series.
  static void RememberProt(const CGraphProt& p, CGraphREF* pGraphREF, int nSeries);
  /// The money label tail: the item names of money lines 1 to 5, each followed by a line feed.
  std::string MoneyLabelTail() const;

  /// The free texts joined, between the first and second graph caption.
  std::string WrapMemo(const std::string& joined) const;
};
