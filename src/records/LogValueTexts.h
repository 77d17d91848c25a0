#pragma once
// Value texts that an entry's list cells and its export rows word alike. Unescaped: the export rows
// pass those holding user text through EscapeXml themselves.
#include <string>
#include <string_view>

class CKyuuyu;
class CTeikiOil;

namespace logtexts {

/// This refuelling's value and, in brackets, the previous full tank's: "A [ B ] " by default.
std::string Paired(std::string_view a, std::string_view b, std::string_view closing = " ] ");
/// Two figures with two decimals, each followed by the unit, paired as above.
std::string PairedDouble2(double a, double b, std::string_view unit = {}, std::string_view closing = " ] ");

/// "10Ｗ－30", or the high-temperature number alone when the low one is empty or "なし".
std::string OilNendoText(const CTeikiOil& e);

// Refuelling entry texts.
/// The additive now (or "――" without one) and at the previous full tank (or "――"), closing " ] ".
std::string TenkazaiNamePair(const CKyuuyu& e);
/// The additive amount, or "――" without an additive.
std::string TenkazaiKingakuText(const CKyuuyu& e);
std::string NenryouSyuruiPair(const CKyuuyu& e);
std::string NenryouBrandPair(const CKyuuyu& e);
std::string MantanText(const CKyuuyu& e);
std::string NenpiSansyutuJogaiText(const CKyuuyu& e);
std::string NenpiToukeiSansyutuJogaiText(const CKyuuyu& e);
/// The car meter's reading and unit, or "――" when none was entered.
std::string NenpikeiText(const CKyuuyu& e);
/// "－" on a partial fill; the pattern's name on a full tank, empty for a code outside the table.
std::string SoukouPatternText(const CKyuuyu& e);
std::string AcOffText(const CKyuuyu& e);
/// Empty when neither shop name nor brand is known, else self-service or full service.
std::string ShopSelfText(const CKyuuyu& e);

}  // namespace logtexts
