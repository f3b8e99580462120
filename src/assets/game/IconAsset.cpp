/*
 * Builds the icon keys for a currency in special offers, and the text of a key.
 */
#include "assets/game/IconAsset.h"

#include "engine/base/Format.h"

IconAsset IconAsset::SpecialOfferMain(CurrencyType currency) {
    // The values follow the field order `Type`, `SubType`, `Target`, `SubTarget`. The last one
    // alone separates the two pictures: 0 here, 1 below.
    return {IconType::SpecialOfferCurrency, 0, static_cast<int>(currency), 0};
}

IconAsset IconAsset::SpecialOfferIcon(CurrencyType currency) {
    return {IconType::SpecialOfferCurrency, 0, static_cast<int>(currency), 1};
}

std::string IconAsset::ToString() const {
    return Format("IconAsset: Type: {} SubType: {} Target: {} SubTarget {}", ::ToString(Type), SubType, Target,
                  SubTarget);
}
