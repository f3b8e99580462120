/*
 * Declares the view data and views of the purchase success popup. The controller fills
 * PurchaseSuccessViewData, and the window splits it between the collect button and the item group,
 * whose entries are PurchaseSuccessItem views.
 */
#pragma once

#include "data/currency/CurrencyType.h"
#include "engine/render/Sprite.h"
#include "ui/views/UIGroupView.h"
#include "ui/windows/WiredWindow.h"

class CurrencyIconView;
class Label;

struct PurchaseSuccessItemViewData {
    bool Disabled = false;
    std::string Text;
    /// Shown for what the icon loader has no picture of.
    SpritePtr Icon;
    // Also decides the source of the picture: None and TornadoToken take Icon, other types are
    // drawn from the type itself.
    CurrencyType Type = CurrencyType::None;

    bool operator==(const PurchaseSuccessItemViewData&) const = default;
};

class PurchaseSuccessItem final : public UIView<PurchaseSuccessItemViewData> {
    void Render() override;

    Child<CurrencyIconView> _icon{"Icon"};
    Child<Label> _amount{"Amount"};
};

class PurchaseSuccessItemGroup final : public UIGroupView<PurchaseSuccessItemViewData> {};

/// The collect button.
class PurchaseSuccessView final : public UIView<EmptyViewData> {
    // Nothing to draw from, as the view data is empty.
    void Render() override {}
};

struct PurchaseSuccessViewData {
    EmptyViewData RewardData;
    std::vector<PurchaseSuccessItemViewData> SuccessItemDatas;
};

class PurchaseSuccessWindow final : public WiredWindow<class PurchaseSuccessController, PurchaseSuccessViewData> {
    void SetState(const ViewData& state) override;
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

    Child<PurchaseSuccessView> _collect;
    Child<PurchaseSuccessItemGroup> _items;
};
