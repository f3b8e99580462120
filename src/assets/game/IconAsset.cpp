#include "assets/game/IconAsset.h"

#include "economy/PlayerCurrency.h"
#include "engine/base/Format.h"

IconAsset IconAsset::SpecialOfferMain(const PlayerCurrency& currency) {
    return {IconType::SpecialOfferCurrency, 0, static_cast<int>(currency.Type), 0};
}

IconAsset IconAsset::SpecialOfferIcon(const PlayerCurrency& currency) {
    return {IconType::SpecialOfferCurrency, 0, static_cast<int>(currency.Type), 1};
}

std::string IconAsset::ToString() const {
    return Format("IconAsset: Type: {} SubType: {} Target: {} SubTarget {}", ::ToString(Type), SubType, Target,
                  SubTarget);
}
