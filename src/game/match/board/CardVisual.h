#pragma once

#include "game/match/records/CardVisualData.h"

#include <optional>
#include <string>

struct AssetReferenceAddress;

/// What a card shows of the rules' description of it.
struct CardVisual {
    enum State { Display = 2, Background = 4, Interactable = 8 };

    static constexpr const char* Atlas = "match_cards";

    int Id = 0;
    BoardEntityType Type = BoardEntityType::None;
    MatchSpecialType SpecialType = MatchSpecialType::None;
    int SpecialId = 0;
    /// `State` flags: the face, the body, and no dimming.
    int VisualState = 0;

    static CardVisual Collected() { return {}; }
    static CardVisual Hidden() { return {.VisualState = Background}; }
    static CardVisual VisibleNotInteractable(BoardEntityType type, int id, MatchSpecialType special, int specialId) {
        return {id, type, special, specialId, Display | Background};
    }
    static CardVisual VisibleInteractable(BoardEntityType type, int id, MatchSpecialType special, int specialId) {
        return {id, type, special, specialId, Display | Background | Interactable};
    }
    static CardVisual GetVisualState(const CardVisualData& data);

    bool Has(State flag) const { return (VisualState & flag) != 0; }
    /// The picture on its face; nothing for what has none.
    std::optional<AssetReferenceAddress> GetCardIconAddress() const;
    std::string ToString() const;
    bool operator==(const CardVisual&) const = default;
};
