/*
 * Declares the refuelling entry, which carries its data from the log record to the archive, the
 * lists, the exports and the graph. SetLogData or Serialize fills the members, and the setters
 * then store the derived economy values and the snapshots taken from other entries. The text,
 * export and graph methods read those members as they stand and calculate no economy themselves,
 * so the derived values must be set before the entry is shown or exported. Most numbers start at
 * 0, and several plots treat 0 as "no value" and stay hidden.
 */
#pragma once
// A refuelling entry: what the user entered, the fuel-economy values the document's pass keeps in it,
// and the engine-oil snapshots of this and the previous full tank.
#include <string>

#include "records/CKirokubo.h"

// The data members are public because free helpers, such as the row builder of the exports, read
// them directly beside the getters. A change to a member's meaning therefore has to be followed
// through the list, export and graph code as well as through its accessors.
class CKyuuyu : public CKirokubo {
  TAV_DECLARE_SERIAL(CKyuuyu)

 public:
  // The member initialisers do the work. A fresh entry has m_nMantan 0 and economies of 0.0, so it
  // fails both economy predicates and its economy plots are hidden.
  CKyuuyu() = default;
  /// Built as by default, then filled from the record (SetLogData).
  explicit CKyuuyu(const CLogData* pLogData);

  /// The CKirokubo part, then every refuelling member in member order.
  void Serialize(CArchive& ar) override;

  /// A new record from every member except the engine-oil snapshots, which arrive empty.
  std::unique_ptr<CLogData> CreateLogData() override;
  /// Every refuelling member from the record, the snapshots included; the time required stays.
  void SetLogData(const CLogData* pLogData) override;

  // Returns the title unescaped; the mobile and PC2 rows escape it when they build their items.
  // The getters are not const, so a helper that calls one needs a non-const CKyuuyu&.
  std::string GetEventTitle() override { return m_strEventTitle; }
  std::string GetAllMemoData() override;
  std::string GetStrGaiyou() override;
  std::string GetListData(int nSubItem) override;
  std::string GetListDataKirokuboIchiran2(int nSubItem) override;

  // Export rows (XML records, mobile blocks, PC2 rows).
  std::string GetXmlLogIchiran() override;
  // The full XML record. It carries more than the mobile and PC2 rows: the odometer, the two
  // expense amounts and the summary line are added here as well.
  std::string GetXmlLog() override;
  std::string GetHtmlKeitai() override;
  std::string GetHtmlPc2() override;
  // Built from the same item list as GetHtmlPc2, which keeps each heading above its own column.
  std::string GetHtmlPc2TableHeader() override;
  std::string GetHtmlKeitaiNenpi() override;
  std::string GetHtmlPc2Nenpi() override;

  // Each getter returns its member and each setter stores its argument, nothing else.
  int GetMantan() override { return m_nMantan; }
  // IsNenpiSansyutuTaisyou goes through this getter and accepts 0 alone.
  int GetNenpiSansyutuJogai() override { return m_nNenpiSansyutuJogai; }
  // Storing 1 takes the entry out of both economy predicates and hides plots 2, 3 and 8. The
  // fuel-economy meter's plot 4 does not depend on it.
  void SetNenpiSansyutuJogai(int n) override { m_nNenpiSansyutuJogai = n; }
  // A non-zero value fails IsNenpiToukeiSansyutuTaisyou but leaves IsNenpiSansyutuTaisyou as it
  // was, so an entry can keep its own economy and still stay out of the statistics.
  void SetNenpiToukeiSansyutuJogai(int n) override { m_nNenpiToukeiSansyutuJogai = n; }
  int GetSoukouKyoriMantanKyuuyuKukan() override { return m_nSoukouKyoriMantanKyuuyuKukan; }
  // The stored distance is shown in the list and the exports and is integer graph value 1.
  void SetSoukouKyoriMantanKyuuyuKukan(int n) override { m_nSoukouKyoriMantanKyuuyuKukan = n; }
  int GetSoukouKyoriZenkaiKyuuyu() override { return m_nSoukouKyoriZenkaiKyuuyu; }
  void SetSoukouKyoriZenkaiKyuuyu(int n) override { m_nSoukouKyoriZenkaiKyuuyu = n; }
  int GetSoukouKyoriRuikei() override { return m_nSoukouKyoriRuikei; }
  void SetSoukouKyoriRuikei(int n) override { m_nSoukouKyoriRuikei = n; }
  double GetKyuuyuRyouMantanKyuuyuKukan() override { return m_dKyuuyuRyouMantanKyuuyuKukan; }
  // The stored litres feed plot 2 and decimal graph value 12.
  void SetKyuuyuRyouMantanKyuuyuKukan(double d) override { m_dKyuuyuRyouMantanKyuuyuKukan = d; }
  double GetKyuuyuRyouRuikei() override { return m_dKyuuyuRyouRuikei; }
  void SetKyuuyuRyouRuikei(double d) override { m_dKyuuyuRyouRuikei = d; }
  double GetKyuuyuRyou() override { return m_dKyuuyuRyou; }
  double GetKyuuyuRyouKasan() override { return m_dKyuuyuRyouKasan; }
  int GetNenryouhiMantanKyuuyuKukan() override { return m_nNenryouhiMantanKyuuyuKukan; }
  void SetNenryouhiMantanKyuuyuKukan(int n) override { m_nNenryouhiMantanKyuuyuKukan = n; }
  int GetNenryouhiRuikei() override { return m_nNenryouhiRuikei; }
  void SetNenryouhiRuikei(int n) override { m_nNenryouhiRuikei = n; }
  int GetNenryouGoukeiKingakuKonkai() override { return m_nNenryouGoukeiKingakuKonkai; }
  int GetNenryouAndTenkazaiKingaku() override { return m_nNenryouAndTenkazaiKingaku; }
  // Storing 0.0 hides plot 3, so 0.0 works as the mark for an economy that was not calculated.
  void SetNenpi1(double d) override { m_dNenpi1 = d; }
  void SetNenpi2(double d) override { m_dNenpi2 = d; }
  void SetNenpi4(double d) override { m_dNenpi4 = d; }
  void SetNenpi5(double d) override { m_dNenpi5 = d; }
  // The four setters ending in Zenkai fill the first half of a paired text; SetNenpi3, 6, 7 and 8
  // fill the second half. PairedDouble2 receives both, so a pass that updates one side should
  // update the other too.
  void SetNenpi3Zenkai(double d) override { m_dNenpi3Zenkai = d; }
  void SetNenpi6Zenkai(double d) override { m_dNenpi6Zenkai = d; }
  void SetNenpi7Zenkai(double d) override { m_dNenpi7Zenkai = d; }
  void SetNenpi8Zenkai(double d) override { m_dNenpi8Zenkai = d; }
  void SetNenpi3(double d) override { m_dNenpi3 = d; }
  void SetNenpi6(double d) override { m_dNenpi6 = d; }
  // This value is the yen per km of plot 8, and 0.0 hides that plot.
  void SetNenpi7(double d) override { m_dNenpi7 = d; }
  void SetNenpi8(double d) override { m_dNenpi8 = d; }
  std::string GetNenryouSyurui() override { return m_strNenryouSyurui; }
  std::string GetNenryouBrand() override { return m_strNenryouBrand; }
  std::string GetNenryouTenkazaiName() override { return m_strNenryouTenkazaiName; }
  double GetNenryouTankaHeikinZenkaiKukan() override { return m_dNenryouTankaHeikinZenkaiKukan; }
  void SetNenryouTankaHeikinZenkaiKukan(double d) override { m_dNenryouTankaHeikinZenkaiKukan = d; }
  double GetNenryouTankaHeikinKonkaiKukan() override { return m_dNenryouTankaHeikinKonkaiKukan; }
  // This value comes first in the paired average price, before the Zenkai one. The economy pairs
  // are passed the other way round.
  void SetNenryouTankaHeikinKonkaiKukan(double d) override { m_dNenryouTankaHeikinKonkaiKukan = d; }
  std::string GetNenryouSyuruiZenkaiMantan() override { return m_strNenryouSyuruiZenkaiMantan; }
  // Shown in the label of the two economy plots, together with the brand stored by
  // SetNenryouBrandZenkaiMantan.
  void SetNenryouSyuruiZenkaiMantan(const std::string& s) override { m_strNenryouSyuruiZenkaiMantan = s; }
  std::string GetNenryouBrandZenkaiMantan() override { return m_strNenryouBrandZenkaiMantan; }
  void SetNenryouBrandZenkaiMantan(const std::string& s) override { m_strNenryouBrandZenkaiMantan = s; }
  std::string GetNenryouTenkazaiNameZenkaiMantan() override { return m_strNenryouTenkazaiNameZenkaiMantan; }
  void SetNenryouTenkazaiNameZenkaiMantan(const std::string& s) override {
    m_strNenryouTenkazaiNameZenkaiMantan = s;
  }
  // From here come ten oil values with a getter and setter each, followed by the same ten for the
  // previous full tank. They are archived, but CreateLogData does not pass them on, so they have
  // to be set again on an entry rebuilt from such a record.
  std::string GetEngineOilBrand() override { return m_strEngineOilBrand; }
  void SetEngineOilBrand(const std::string& s) override { m_strEngineOilBrand = s; }
  std::string GetEngineOilGradeAPI() override { return m_strEngineOilGradeAPI; }
  void SetEngineOilGradeAPI(const std::string& s) override { m_strEngineOilGradeAPI = s; }
  std::string GetEngineOilGradeGF() override { return m_strEngineOilGradeGF; }
  void SetEngineOilGradeGF(const std::string& s) override { m_strEngineOilGradeGF = s; }
  std::string GetEngineOilGradeJASO() override { return m_strEngineOilGradeJASO; }
  void SetEngineOilGradeJASO(const std::string& s) override { m_strEngineOilGradeJASO = s; }
  std::string GetEngineOilHinmei() override { return m_strEngineOilHinmei; }
  void SetEngineOilHinmei(const std::string& s) override { m_strEngineOilHinmei = s; }
  std::string GetEngineOilNendo1() override { return m_strEngineOilNendo1; }
  void SetEngineOilNendo1(const std::string& s) override { m_strEngineOilNendo1 = s; }
  std::string GetEngineOilNendo2() override { return m_strEngineOilNendo2; }
  void SetEngineOilNendo2(const std::string& s) override { m_strEngineOilNendo2 = s; }
  std::string GetEngineOilTenkazaiName() override { return m_strEngineOilTenkazaiName; }
  void SetEngineOilTenkazaiName(const std::string& s) override { m_strEngineOilTenkazaiName = s; }
  int GetEngineOilTenkazaiUmu() override { return m_nEngineOilTenkazaiUmu; }
  void SetEngineOilTenkazaiUmu(int n) override { m_nEngineOilTenkazaiUmu = n; }
  float GetEngineOilRyou() override { return m_fEngineOilRyou; }
  void SetEngineOilRyou(float f) override { m_fEngineOilRyou = f; }
  std::string GetEngineOilBrandZenkaiMantan() override { return m_strEngineOilBrandZenkaiMantan; }
  void SetEngineOilBrandZenkaiMantan(const std::string& s) override { m_strEngineOilBrandZenkaiMantan = s; }
  std::string GetEngineOilGradeAPIZenkaiMantan() override { return m_strEngineOilGradeAPIZenkaiMantan; }
  void SetEngineOilGradeAPIZenkaiMantan(const std::string& s) override {
    m_strEngineOilGradeAPIZenkaiMantan = s;
  }
  std::string GetEngineOilGradeGFZenkaiMantan() override { return m_strEngineOilGradeGFZenkaiMantan; }
  void SetEngineOilGradeGFZenkaiMantan(const std::string& s) override {
    m_strEngineOilGradeGFZenkaiMantan = s;
  }
  std::string GetEngineOilGradeJASOZenkaiMantan() override { return m_strEngineOilGradeJASOZenkaiMantan; }
  void SetEngineOilGradeJASOZenkaiMantan(const std::string& s) override {
    m_strEngineOilGradeJASOZenkaiMantan = s;
  }
  std::string GetEngineOilHinmeiZenkaiMantan() override { return m_strEngineOilHinmeiZenkaiMantan; }
  void SetEngineOilHinmeiZenkaiMantan(const std::string& s) override { m_strEngineOilHinmeiZenkaiMantan = s; }
  std::string GetEngineOilNendo1ZenkaiMantan() override { return m_strEngineOilNendo1ZenkaiMantan; }
  void SetEngineOilNendo1ZenkaiMantan(const std::string& s) override { m_strEngineOilNendo1ZenkaiMantan = s; }
  std::string GetEngineOilNendo2ZenkaiMantan() override { return m_strEngineOilNendo2ZenkaiMantan; }
  void SetEngineOilNendo2ZenkaiMantan(const std::string& s) override { m_strEngineOilNendo2ZenkaiMantan = s; }
  std::string GetEngineOilTenkazaiNameZenkaiMantan() override {
    return m_strEngineOilTenkazaiNameZenkaiMantan;
  }
  void SetEngineOilTenkazaiNameZenkaiMantan(const std::string& s) override {
    m_strEngineOilTenkazaiNameZenkaiMantan = s;
  }
  int GetEngineOilTenkazaiUmuZenkaiMantan() override { return m_nEngineOilTenkazaiUmuZenkaiMantan; }
  void SetEngineOilTenkazaiUmuZenkaiMantan(int n) override { m_nEngineOilTenkazaiUmuZenkaiMantan = n; }
  float GetEngineOilRyouZenkaiMantan() override { return m_fEngineOilRyouZenkaiMantan; }
  void SetEngineOilRyouZenkaiMantan(float f) override { m_fEngineOilRyouZenkaiMantan = f; }

  // The graph (CKyuuyuGraph.cpp).
  std::string GetGraphStringData(int nSubItem) override;
  // Accepts 0 to 3: odometer, interval distance, interval fuel cost, fuel price. Any other number
  // ends in a fatal error.
  int GetGraphLongData(int nSubItem) override;
  // Accepts 0 to 13. Numbers 0 to 11 follow the order in which the m_dNenpi members are declared,
  // not their digits.
  double GetGraphDoubleData(int nSubItem) override;
  /// A full tank not excluded from the fuel-economy calculation.
  BOOL IsNenpiSansyutuTaisyou() override;
  /// As IsNenpiSansyutuTaisyou, and not excluded from the statistics either.
  BOOL IsNenpiToukeiSansyutuTaisyou() override;
  // The colour depends on the axis selected in pGraphREF, unlike GetGraphLogColor, which uses the
  // refuelling axis whatever is selected.
  COLORREF GetGraphProtColor(CGraphREF* pGraphREF, CGraph* pGraph) override;
  COLORREF GetGraphLogColor(CGraphREF* pGraphREF, CGraph* pGraph) override;
  // The short text for the selected axis. Just the odometer text uses strKyoriTanni; the other
  // units are fixed.
  std::string GetGraphProtCaption(CGraphREF* pGraphREF, CGraph* pGraph, std::string strKyoriTanni) override;
  /// Plots 1 to 8: litres, interval litres, economy, meter economy, odometer, money, price, yen/km.
  void SetGraphProtData(CGraphREF* pGraphREF, CGraph* pGraph, CGraphProtStyle* pStyle) override;
  /// The label of the two economy plots.
  std::string GraphEconomyLabel(const std::string& strCaption, const std::string& strDate);

  // 1 means a full tank. The predicates and the summary test for 1, while plot 2 and the economy
  // label test for 0.
  int m_nMantan = 0;
  int m_nKyuuyuYobi1 = 0;
  int m_nKyuuyuYobi2 = 0;
  // 0 lets the entry count for the economy and 1 excludes it.
  int m_nNenpiSansyutuJogai = 0;
  // Index into g_strSoukouPatternName. The economy label accepts 0 to 3 and leaves its line empty
  // for other values.
  int m_nMantanKyuuyuKukanSoukouPattern = 0;
  // 1 selects entry 4 of g_strSoukouPatternName in the economy label; any other value selects
  // entry 5.
  int m_nMantanKyuuyuKukanSoukouAcOffGentei = 0;
  // Read on top of m_nNenpiSansyutuJogai, so it matters to the predicate just when that one is 0.
  int m_nNenpiToukeiSansyutuJogai = 0;
  int m_nSoukouKyoriMantanKyuuyuKukan = 0;
  // Litres over the interval the economy is worked out from, as the caption of plot 2 says;
  // m_dKyuuyuRyou holds this refuelling alone.
  double m_dKyuuyuRyouMantanKyuuyuKukan = 0.0;
  int m_nNenryouhiMantanKyuuyuKukan = 0;
  int m_nSoukouKyoriRuikei = 0;
  double m_dKyuuyuRyouRuikei = 0.0;
  int m_nNenryouhiRuikei = 0;
  double m_dNenryouTankaHeikinZenkaiKukan = 0.0;
  double m_dNenryouTankaHeikinKonkaiKukan = 0.0;
  int m_nSoukouKyoriZenkaiKyuuyu = 0;
  double m_dKyuuyuRyou = 0.0;
  // The fuel amount in yen for the lists and exports. The money plot does not use it but draws
  // m_nGoukeiKingaku.
  int m_nNenryouGoukeiKingakuKonkai = 0;
  // Whole yen, since the member is an int.
  int m_nNenryouTankaKonkai = 0;
  int m_nNenryouSyouhizei = 0;
  int m_nTenkazaiTanka = 0;
  double m_dKyuuyuRyouKasan = 0.0;
  int m_nTenkazaiSyouhizei = 0;
  double m_dTenkazaiHonsuu = 0.0;
  int m_nNenryouTenkazaiKingaku = 0;
  int m_nNenryouAndTenkazaiKingaku = 0;
  int m_nNenryouZeiMode = 0;
  EntryText m_strNenryouHinban;
  // Shown in the refuelling tab and the XML record, as is m_nNenryouGoukeiKingakuKeihiKomiKonkai;
  // the mobile and PC2 rows carry neither.
  int m_nNenryouKeihiKonkai = 0;
  int m_nNenryouGoukeiKingakuKeihiKomiKonkai = 0;
  int m_nTenkazaiZeiMode = 0;
  EntryText m_strTenkazaiHinban;
  int m_nTenkazaiKeihi = 0;
  int m_nTenkazaiGoukeiKingakuKeihiKomi = 0;
  EntryText m_strKyuuyuYobi1;
  EntryText m_strKyuuyuYobi2;
  // Free text that ends the economy label and is the second half of the memo text.
  EntryText m_strMantanKyuuyuKukanSoukouJoukyou;
  EntryText m_strBikouKyuuyu;
  int m_nNenryouSyoukei = 0;
  int m_nTenkazaiSyoukei = 0;
  double m_dNenryouZeiritu = 0.0;
  double m_dTenkazaiZeiritu = 0.0;
  int m_nNenryouTenkazaiUmu = 0;
  WORD m_wKyuuyuYobi = 0;
  // The Km per litre value of plot 3. The twelve economy members stand in the order 1, 2, 4, 5,
  // then the Zenkai group, then 3, 6, 7, 8. Serialize and GetGraphDoubleData follow this order, so
  // keep the three together.
  double m_dNenpi1 = 0.0;
  double m_dNenpi2 = 0.0;
  double m_dNenpi4 = 0.0;
  double m_dNenpi5 = 0.0;
  double m_dNenpi3Zenkai = 0.0;
  double m_dNenpi6Zenkai = 0.0;
  double m_dNenpi7Zenkai = 0.0;
  double m_dNenpi8Zenkai = 0.0;
  double m_dNenpi3 = 0.0;
  double m_dNenpi6 = 0.0;
  double m_dNenpi7 = 0.0;
  double m_dNenpi8 = 0.0;
  EntryText m_strNenryouSyurui;
  EntryText m_strNenryouBrand;
  EntryText m_strNenryouTenkazaiName;
  EntryText m_strNenryouSyuruiZenkaiMantan;
  EntryText m_strNenryouBrandZenkaiMantan;
  EntryText m_strNenryouTenkazaiNameZenkaiMantan;
  EntryText m_strEngineOilBrand;
  EntryText m_strEngineOilGradeAPI;
  EntryText m_strEngineOilGradeGF;
  EntryText m_strEngineOilGradeJASO;
  EntryText m_strEngineOilHinmei;
  EntryText m_strEngineOilNendo1;
  EntryText m_strEngineOilNendo2;
  EntryText m_strEngineOilTenkazaiName;
  int m_nEngineOilTenkazaiUmu = 0;
  float m_fEngineOilRyou = 0.0f;
  // The previous full tank's copy of the ten oil values above, in the same order.
  EntryText m_strEngineOilBrandZenkaiMantan;
  EntryText m_strEngineOilGradeAPIZenkaiMantan;
  EntryText m_strEngineOilGradeGFZenkaiMantan;
  EntryText m_strEngineOilGradeJASOZenkaiMantan;
  EntryText m_strEngineOilHinmeiZenkaiMantan;
  EntryText m_strEngineOilNendo1ZenkaiMantan;
  EntryText m_strEngineOilNendo2ZenkaiMantan;
  EntryText m_strEngineOilTenkazaiNameZenkaiMantan;
  int m_nEngineOilTenkazaiUmuZenkaiMantan = 0;
  float m_fEngineOilRyouZenkaiMantan = 0.0f;
  int m_nSelfKyuuyu = 0;
  EntryText m_strTenkazaiName;
  EntryText m_strTenkazaiBrand;
  EntryText m_strTenkazaiURL;
  EntryText m_strTenkazaiYobi;
  int m_iTenkazaiYobi = 0;
  COleDateTime m_dtTenkazaiTourokuNichiji;
  // Tested for 0.0 to decide whether plot 4 is shown; the plot itself draws the converted value
  // below.
  double m_dNenpikeiNenpi = 0.0;
  // The meter reading converted to Km/L, the unit of the economy axis.
  double m_dNenpikeiNenpiKanzan = 0.0;
  int m_nNenpikeiNyuuryoku = 0;
  EntryText m_strNenpikeiTanni;
  // 0 hides plot 4 even when a reading is stored.
  int m_nNenpikeiYuukou = 0;
};
