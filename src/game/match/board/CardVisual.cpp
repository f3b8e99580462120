/*
 * Reduces the rules' description of a card to what may be seen of it, and names the atlas sprite
 * for its face.
 */
#include "game/match/board/CardVisual.h"

#include "assets/game/AssetReferenceAddress.h"
#include "engine/base/Format.h"

CardVisual CardVisual::GetVisualState(const CardVisualData& data) {
    // A covered card loses its id, type and special here, so any two covered cards have equal
    // looks.
    if (data.IsCovered)
        return Hidden();
    const auto make = data.Interactable ? VisibleInteractable : VisibleNotInteractable;
    return make(data.Type, data.VisualId, data.SpecialType, data.SpecialId);
}

std::optional<AssetReferenceAddress> CardVisual::GetCardIconAddress() const {
    if (Type == BoardEntityType::Card)
        return AssetReferenceAddress{Atlas, Format("card_{}", Id)};
    if (Type == BoardEntityType::PowerUp && SpecialType == MatchSpecialType::Bomb)
        return AssetReferenceAddress{Atlas, "card_bomb"};
    if (Type == BoardEntityType::PowerUp && SpecialType == MatchSpecialType::Magnet)
        return AssetReferenceAddress{Atlas, "card_magnet"};
    // `CardData::ShowCard` then leaves the picture's sprite alone.
    return std::nullopt;
}

std::string CardVisual::ToString() const {
    // Doubled braces print as single ones, and the enums are written as numbers.
    return Format(R"({{"Id":{},"Type":{},"SpecialType":{},"SpecialId":{},"VisualState":{}}})", Id,
                  static_cast<int>(Type), static_cast<int>(SpecialType), SpecialId, VisualState);
}
