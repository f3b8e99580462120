/*
 * Declares the popup that shows the deals without the shop's other tabs; it fills in the hooks of
 * WiredController for opening, binding and updating, and leaves the page's upkeep to DealsPage.
 */
#pragma once

#include "commerce/shop/window/DealsPage.h"
#include "commerce/shop/window/ShopWindow.h"
#include "shell/records/IapSourceReason.h"
#include "ui/windows/WiredController.h"

/// The shop's deals as a popup. Its parameter is the `IapSourceReason` that its purchases carry.
class PopupShopController final : public WiredController<PopupShopViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PopupShop; }
    void Open(const std::any& parameters) override;
    void OnUpdate() override { _deals.Update(*_state.RegularShop); }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void FocusOnStart(ShopFocusType type);
    // Keeps the special offers as the target and changes only the focus type, so later states no
    // longer ask for a focus.
    void StopShopScroll() { FocusOnStart(ShopFocusType::noFocus); }

    Inject<ShopService> _shop;

    DealsPage _deals;
    PopupShopViewData _state;
    IapSourceReason _sourceReason;
};
