/*
 * Holds an order date, preset to the moment of construction, and the name copied from a chosen
 * shop.
 */
#include "dialogs/CToolPartsOderDlgModel.h"

#include "platform/Seams.h"
#include "settings/CSetteiShopData.h"

CToolPartsOderDlgModel::CToolPartsOderDlgModel() : m_timeHacchuubi(platform::Now()) {}

void CToolPartsOderDlgModel::SelectShop(const CSetteiShopData& shop) { m_strShopName = shop.m_strShopName; }
