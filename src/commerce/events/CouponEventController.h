/*
 * Declares the coupon popup in three layers: a view with the labels and the button, a window that
 * holds the view, and a controller that fills them. State goes down from controller to window to
 * view through SetState, and button presses come up as named events that the controller binds in
 * OnWindowBound.
 */
#pragma once

#include "ui/views/UIView.h"
#include "ui/windows/WiredController.h"

class ButtonDelegate;
class EventService;
class Label;
class Library;
class MainMechanicService;
class MultiplierViewDataHelper;
class ShopController;
class UiOrchestrator;

struct CouponEventViewData {
    std::string CountDescription;
    std::string Description;
    std::string Flavor1;
    std::string Flavor2;
    std::string Flavor3;

    // Defaulted, so a field added to the struct takes part in the comparison without further work.
    bool operator==(const CouponEventViewData&) const = default;
};

/// The coupons that the player holds and what each adds to a purchase. Its button sends "GOT IT".
class CouponEventView final : public UIView<CouponEventViewData> {
public:
    // The view sends this name and the controller listens for it, so both use the constant.
    static constexpr const char* EventGotItPressed = "GOT IT";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<Label> _description{"Description"};
    Child<Label> _countDescription{"CountDescription"};
    Child<Label> _flavor1{"Flavor1"};
    Child<Label> _flavor2{"Flavor2"};
    Child<Label> _flavor3{"Flavor3"};
    Child<ButtonDelegate> _button{"GotIt"};
};

struct CouponEventWindowViewData {
    CouponEventViewData CouponData;
};

// The word class in the template argument declares the controller, which is defined further down.
class CouponEventWindow final : public WiredWindow<class CouponEventController, CouponEventWindowViewData> {
    void SetState(const ViewData& state) override { _view->SetState(state.CouponData); }

    Child<CouponEventView> _view{"Coupon"};
};

/// The coupon event, once an occurrence; its button leads to the shop's coupon deals.
class CouponEventController final : public WiredController<CouponEventWindowViewData> {
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::CouponEvent; }
    void OnWindowBound() override {
        AutomateThroughWindow();
        On(CouponEventView::EventGotItPressed, &CouponEventController::SendToShop);
        On("CLOSE", &CouponEventController::ClosePopup);
    }
    void OnOpen() override;
    void OnClose() override;
    void SetViews();
    void SendToShop();
    void ClosePopup() { Dismiss(); }

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _data;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<EventService> _eventService;
    Inject<MultiplierViewDataHelper> _multiplierViewData;
    Inject<ShopController> _shop;
    // Kept between calls of SetViews, which overwrites the texts only when the event has add-on
    // data.
    CouponEventWindowViewData _state;
};
