/*
 * Describes targets for lists in windows: a plain data struct for each kind of row, the view that
 * draws it, and a group for that kind.
 */
#pragma once

#include "game/match/records/MatchItem.h"
#include "ui/views/UIGroupView.h"

class Image;
class Label;

// Targets as windows list them.

struct MatchSimpleTargetViewData {
    // `Type` and `VisualId` together make the `MatchItem` whose icon is drawn; the id alone does
    // not tell a card from a curtain.
    MatchItem::Type Type = MatchItem::Type::None;
    int VisualId = 0;
    int Amount = 0;
    bool Disabled = false;

    // Compares every field, so a change in any one makes two rows differ.
    bool operator==(const MatchSimpleTargetViewData&) const = default;
};

class MatchSimpleTarget : public UIView<MatchSimpleTargetViewData> {
    void Render() override;

    Child<Image> _icon{"Picture"};
    Child<Label> _amountText{"Amount"};
};

struct MatchCompletedTargetViewData {
    // A card's id: the view always draws it as a card.
    int Visual = 0;
    int Max = 0;
    bool Disabled = false;

    bool operator==(const MatchCompletedTargetViewData&) const = default;
};

class MatchCompletedTargetView : public UIView<MatchCompletedTargetViewData> {
    void Render() override;

    Child<Image> _image{"Picture"};
    Child<Label> _goal{"Amount"};
};

class TargetItemGroup : public UIGroupView<MatchSimpleTargetViewData> {};
class CompletedTargetGroup : public UIGroupView<MatchCompletedTargetViewData> {};
