#pragma once
// A favourite shop picked in an editor: its fields into the editor's shop block, name and chain.
#include <string>

#include "document/DocEditorValues.h"

class CSetteiShopData;

void ShopIntoBlock(const CSetteiShopData& shop, EditorShopBlock& block, std::string& strShopName,
                   std::string& strShopKeiretu);
