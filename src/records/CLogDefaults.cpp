// The defaults of the entry interface: 0, 0.0, an empty text, now, or nothing.
#include "platform/Seams.h"
#include "records/CLog.h"

// The span is default-constructed, the same value CLogData::m_spanSyoyouJikan has after a reset.
COleDateTimeSpan CLog::GetSyoyouJikan() { return COleDateTimeSpan(); }
std::string CLog::GetBikou1() { return {}; }
std::string CLog::GetEventTitle() { return {}; }
std::string CLog::GetAllMemoData() { return {}; }
// An empty text stands for both "does not apply" and "nothing entered"; a caller that must tell
// the two apart cannot do it from this result.
std::string CLog::GetStrMisettei() { return {}; }
std::string CLog::GetStrAlarmJoutai() { return {}; }
std::string CLog::GetStrAlarmJouken() { return {}; }
std::string CLog::GetStrAlarmChuuihouSetteiHiduke() { return {}; }
// nStyle is not read, so every style gives the same empty text.
std::string CLog::GetStrAlarmKeihouSetteiHiduke(int nStyle) { return {}; }
std::string CLog::GetStrAlarmChuuihouSetteiKyori() { return {}; }
std::string CLog::GetStrAlarmKeihouSetteiKyori(int nStyle) { return {}; }
// nSubItem is neither read nor range-checked in the list getters: a negative or too large column
// gives an empty cell like any other.
std::string CLog::GetListData(int nSubItem) { return {}; }
std::string CLog::GetListDataKirokuboIchiran(int nSubItem) { return {}; }
std::string CLog::GetListDataKirokuboIchiran2(int nSubItem) { return {}; }
// Draws nothing and dereferences none of the pointers. strKyoriTanni is passed by value, so the
// caller's text is still copied for a call that does no work.
void CLog::TextOutGraphLog(Painter& dc, CLog* pLogSelect, CGraphREF* pGraphREF, CGraph* pGraph,
                           std::string strKyoriTanni) {}
std::string CLog::GetGraphProtCaption(CGraphREF* pGraphREF, CGraph* pGraph, std::string strKyoriTanni) {
  return {};
}
// As a COLORREF, 0 is black and not "no colour", so the result alone does not tell a caller that
// an entry has no colour of its own.
COLORREF CLog::GetGraphProtColor(CGraphREF* pGraphREF, CGraph* pGraph) { return 0; }
COLORREF CLog::GetGraphLogColor(CGraphREF* pGraphREF, CGraph* pGraph) { return 0; }
// Places no plot object and leaves pGraphREF->m_ptLastProt as it is. PlaceProt takes m_ptPrev from
// there, so the next point placed in a series links back past this entry to the last one
// remembered.
void CLog::SetGraphProtData(CGraphREF* pGraphREF, CGraph* pGraph, CGraphProtStyle* pStyle) {}
std::string CLog::GetGraphStringData(int nSubItem) { return {}; }
COleDateTimeSpan CLog::GetGraphTimeData(int nSubItem) { return COleDateTimeSpan(); }
BOOL CLog::GetGraphBOOLData(int nSubItem) { return 0; }
// A 0 from the numeric graph getters looks the same as a measured zero; nothing here marks the
// value as absent.
int CLog::GetGraphLongData(int nSubItem) { return 0; }
double CLog::GetGraphDoubleData(int nSubItem) { return 0.0; }
// 0 is FALSE: an entry counts as not concerned unless its class overrides this.
BOOL CLog::IsNenpiSansyutuTaisyou() { return 0; }
BOOL CLog::IsNenpiToukeiSansyutuTaisyou() { return 0; }
// Empty means no element at all, which differs from an element without content:
// MakeXmlElement("a", "", 0) still gives "<a></a>" and a line end. Appending this default to a
// document leaves it unchanged.
std::string CLog::GetXmlTeikiOil() { return {}; }
std::string CLog::GetXmlLogIchiran() { return {}; }
std::string CLog::GetXmlLog() { return {}; }
std::string CLog::GetHtmlKeitai() { return {}; }
std::string CLog::GetHtmlPc2() { return {}; }
std::string CLog::GetHtmlPc2TableHeader() { return {}; }
// GetGraphProtCommon calls this, and SetProtTexts copies the result to m_strCaption[0]. With this
// default that caption is empty, while the date in m_strCaption[3] is still filled from
// m_dtEventDate.
std::string CLog::GetStrGaiyou() { return {}; }
std::string CLog::GetListDataAlarm(int nSubItem) { return {}; }
std::string CLog::GetListDataAlarmLogList(int nSubItem) { return {}; }
std::string CLog::GetXmlAlarm() { return {}; }
std::string CLog::GetHtmlKeitaiAlarm() { return {}; }
std::string CLog::GetHtmlPc2Alarm() { return {}; }
std::string CLog::GetHtmlKeitaiNenpi() { return {}; }
std::string CLog::GetHtmlPc2Nenpi() { return {}; }
// Not the value a reset record carries: CLogData::m_wLogSyubetu starts at 200.
WORD CLog::GetLogSyubetu() { return 0; }
std::string CLog::GetStrKyoriTanni() { return {}; }
WORD CLog::GetOilSyurui() { return 0; }
std::string CLog::GetBrand() { return {}; }
std::string CLog::GetOilBikou1() { return {}; }
std::string CLog::GetOilGradeAPI() { return {}; }
std::string CLog::GetOilGradeGF() { return {}; }
std::string CLog::GetOilGradeJASO() { return {}; }
std::string CLog::GetHinmei() { return {}; }
std::string CLog::GetOilNendo1() { return {}; }
std::string CLog::GetOilNendo2() { return {}; }
std::string CLog::GetOilTenkazaiName() { return {}; }
int CLog::GetOilTenkazaiUmu() { return 0; }
float CLog::GetOilRyou() { return 0.0f; }
// Both arguments are dropped. The empty setters let a caller pass results to any entry through the
// base class without first asking for its concrete type.
void CLog::SetNenryouTanka(int nTanka, double dHeikin) {}
void CLog::SetNenpiData(double dNenpiHeikin, double dNenpiHeikinTougai, double dNenpiSaikou,
                        double dNenpiSaiaku, double dNenpiKasou, double dNenpiKasouRituHeikinnenpi,
                        double dNenpiKasouRituKounenpi, double dNenpiKasouRituTeinenpi, int nNenryouhiKintou,
                        int nNenryouhiKasou) {}
int CLog::GetTeikiSyubetu() { return 0; }
int CLog::GetOdometer() { return 0; }
// No record is made, so the caller has to test the pointer before using it. When an override does
// return one, the unique_ptr hands its ownership to the caller.
std::unique_ptr<CLogData> CLog::CreateLogData() { return nullptr; }
// pLogData is not dereferenced and no member of the entry changes.
void CLog::SetLogData(const CLogData* pLogData) {}
// Null as in CreateLogData, with the same duty to test before use.
std::unique_ptr<CSetteiAlarmData> CLog::CreateSetteiAlarmData() { return nullptr; }
int CLog::GetAlarmKeihouFlg() { return 0; }
int CLog::GetAlarmChuuihouFlg() { return 0; }
int CLog::GetAlarmKeihouKakuninFlg() { return 0; }
int CLog::GetAlarmChuuihouKakuninFlg() { return 0; }
// The flag is not kept: after SetAlarmKeihouFlg(1), the default GetAlarmKeihouFlg still returns 0.
// A class that needs the value has to override setter and getter together.
void CLog::SetAlarmKeihouFlg(int n) {}
void CLog::SetAlarmChuuihouFlg(int n) {}
void CLog::SetAlarmHatureiJouken(int n) {}
void CLog::SetAlarmKeihouKakuninFlg(int n) {}
void CLog::SetAlarmChuuihouKakuninFlg(int n) {}
int CLog::GetAlarmSyubetu() { return 0; }
// The clock is read on each call, so two calls can return different times; keep the result in a
// variable where one value must hold through a calculation. Unlike the reset dates of CLogData,
// this is not the empty date.
COleDateTime CLog::GetAlarmKeihouSetteiHiduke() { return platform::Now(); }
COleDateTime CLog::GetAlarmChuuihouSetteiHiduke() { return platform::Now(); }
int CLog::GetAlarmKeihouSetteiKyori() { return 0; }
int CLog::GetAlarmChuuihouSetteiKyori() { return 0; }
void CLog::SetNenpiSansyutuJogai(int n) {}
void CLog::SetNenpiToukeiSansyutuJogai(int n) {}
int CLog::GetMantan() { return 0; }
int CLog::GetNenpiSansyutuJogai() { return 0; }
// Nothing is stored: after a call with 350 the matching default getter still returns 0.
void CLog::SetSoukouKyoriMantanKyuuyuKukan(int n) {}
void CLog::SetSoukouKyoriZenkaiKyuuyu(int n) {}
void CLog::SetSoukouKyoriRuikei(int n) {}
int CLog::GetSoukouKyoriMantanKyuuyuKukan() { return 0; }
int CLog::GetSoukouKyoriZenkaiKyuuyu() { return 0; }
int CLog::GetSoukouKyoriRuikei() { return 0; }
void CLog::SetKyuuyuRyouMantanKyuuyuKukan(double d) {}
void CLog::SetKyuuyuRyouRuikei(double d) {}
double CLog::GetKyuuyuRyouMantanKyuuyuKukan() { return 0.0; }
// 0.0 leaves a running sum as it was, but a caller that divides by an amount has to test for zero
// first.
double CLog::GetKyuuyuRyou() { return 0.0; }
double CLog::GetKyuuyuRyouRuikei() { return 0.0; }
double CLog::GetKyuuyuRyouKasan() { return 0.0; }
void CLog::SetNenryouhiMantanKyuuyuKukan(int n) {}
void CLog::SetNenryouhiRuikei(int n) {}
int CLog::GetNenryouhiMantanKyuuyuKukan() { return 0; }
// The 0 is neutral in a total, so entries without such an amount can be added up with the others.
int CLog::GetNenryouGoukeiKingakuKonkai() { return 0; }
int CLog::GetNenryouAndTenkazaiKingaku() { return 0; }
int CLog::GetNenryouhiRuikei() { return 0; }
void CLog::SetNenpi1(double d) {}
void CLog::SetNenpi3Zenkai(double d) {}
void CLog::SetNenpi2(double d) {}
void CLog::SetNenpi5(double d) {}
void CLog::SetNenpi4(double d) {}
void CLog::SetNenpi6Zenkai(double d) {}
void CLog::SetNenpi7Zenkai(double d) {}
void CLog::SetNenpi8Zenkai(double d) {}
void CLog::SetNenpi3(double d) {}
void CLog::SetNenpi6(double d) {}
void CLog::SetNenpi7(double d) {}
void CLog::SetNenpi8(double d) {}
std::string CLog::GetNenryouSyurui() { return {}; }
std::string CLog::GetNenryouBrand() { return {}; }
std::string CLog::GetNenryouTenkazaiName() { return {}; }
// Stays 0.0 even after the setter below was called, since that setter drops its argument.
double CLog::GetNenryouTankaHeikinZenkaiKukan() { return 0.0; }
void CLog::SetNenryouTankaHeikinZenkaiKukan(double d) {}
double CLog::GetNenryouTankaHeikinKonkaiKukan() { return 0.0; }
void CLog::SetNenryouTankaHeikinKonkaiKukan(double d) {}
std::string CLog::GetNenryouSyuruiZenkaiMantan() { return {}; }
std::string CLog::GetNenryouBrandZenkaiMantan() { return {}; }
std::string CLog::GetNenryouTenkazaiNameZenkaiMantan() { return {}; }
// The text comes by const reference and is not copied, so this call leaves no trace in the entry.
void CLog::SetNenryouSyuruiZenkaiMantan(const std::string& s) {}
void CLog::SetNenryouBrandZenkaiMantan(const std::string& s) {}
void CLog::SetNenryouTenkazaiNameZenkaiMantan(const std::string& s) {}
std::string CLog::GetEngineOilBrand() { return {}; }
std::string CLog::GetEngineOilGradeAPI() { return {}; }
std::string CLog::GetEngineOilGradeGF() { return {}; }
std::string CLog::GetEngineOilGradeJASO() { return {}; }
std::string CLog::GetEngineOilHinmei() { return {}; }
std::string CLog::GetEngineOilNendo1() { return {}; }
std::string CLog::GetEngineOilNendo2() { return {}; }
std::string CLog::GetEngineOilTenkazaiName() { return {}; }
// 0 goes with the empty name that GetEngineOilTenkazaiName returns, so the two defaults agree.
int CLog::GetEngineOilTenkazaiUmu() { return 0; }
float CLog::GetEngineOilRyou() { return 0.0f; }
std::string CLog::GetEngineOilBrandZenkaiMantan() { return {}; }
std::string CLog::GetEngineOilGradeAPIZenkaiMantan() { return {}; }
std::string CLog::GetEngineOilGradeGFZenkaiMantan() { return {}; }
std::string CLog::GetEngineOilGradeJASOZenkaiMantan() { return {}; }
std::string CLog::GetEngineOilHinmeiZenkaiMantan() { return {}; }
std::string CLog::GetEngineOilNendo1ZenkaiMantan() { return {}; }
std::string CLog::GetEngineOilNendo2ZenkaiMantan() { return {}; }
std::string CLog::GetEngineOilTenkazaiNameZenkaiMantan() { return {}; }
int CLog::GetEngineOilTenkazaiUmuZenkaiMantan() { return 0; }
float CLog::GetEngineOilRyouZenkaiMantan() { return 0.0f; }
// The engine oil setters, down to the ZenkaiMantan ones, discard their values; their default
// getters go on returning empty texts and zeros.
void CLog::SetEngineOilBrand(const std::string& s) {}
void CLog::SetEngineOilGradeAPI(const std::string& s) {}
void CLog::SetEngineOilGradeGF(const std::string& s) {}
void CLog::SetEngineOilGradeJASO(const std::string& s) {}
void CLog::SetEngineOilHinmei(const std::string& s) {}
void CLog::SetEngineOilNendo1(const std::string& s) {}
void CLog::SetEngineOilNendo2(const std::string& s) {}
void CLog::SetEngineOilTenkazaiName(const std::string& s) {}
void CLog::SetEngineOilTenkazaiUmu(int n) {}
void CLog::SetEngineOilRyou(float f) {}
void CLog::SetEngineOilBrandZenkaiMantan(const std::string& s) {}
void CLog::SetEngineOilGradeAPIZenkaiMantan(const std::string& s) {}
void CLog::SetEngineOilGradeGFZenkaiMantan(const std::string& s) {}
void CLog::SetEngineOilGradeJASOZenkaiMantan(const std::string& s) {}
void CLog::SetEngineOilHinmeiZenkaiMantan(const std::string& s) {}
void CLog::SetEngineOilNendo1ZenkaiMantan(const std::string& s) {}
void CLog::SetEngineOilNendo2ZenkaiMantan(const std::string& s) {}
void CLog::SetEngineOilTenkazaiNameZenkaiMantan(const std::string& s) {}
void CLog::SetEngineOilTenkazaiUmuZenkaiMantan(int n) {}
void CLog::SetEngineOilRyouZenkaiMantan(float f) {}
std::string CLog::GetStrSagyouSyubetu() { return {}; }
// Like TextOutGraphLog, this draws nothing and leaves the entry's rectangles unchanged.
void CLog::TextOutGraphLogOdometer(Painter& dc, CLog* pLogSelect, CGraphREF* pGraphREF, CGraph* pGraph,
                                   std::string strKyoriTanni) {}
