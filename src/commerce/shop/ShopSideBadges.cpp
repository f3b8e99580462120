/*
 * Registers the shop's side badges and supplies their contents. `Initialize` hands the side panel
 * two groups, with callbacks that place the badge slots, refresh them and, for the wheel, listen
 * for presses. On a refresh, the header methods fill the badge's data and answer true, or answer
 * false and leave the data untouched. Whether a badge applies is asked of the multiplier service
 * each time. Players in the board game group get none of these badges.
 */
#include "commerce/shop/ShopSideBadges.h"

#include "commerce/shop/ShopMultiplierService.h"
#include "commerce/shop/window/ShopController.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/profile/WheelOfFortuneSpin.h"
#include "events/badges/EventSideBadges.h"
#include "events/core/EventService.h"
#include "shell/sidepanel/MultiplierViewDataHelper.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"

REGISTER_SERVICE(ShopSideBadges);

void ShopSideBadges::Initialize() {
    // Both events use the same kind of badge, but each has its own slot, so one can apply without
    // the other. The two stand in the same column at 70 and 80.
    _badges->Add({.Name = "store events",
                  .Order = 10,
                  .Places = {{SideColumn::LeftTop, 70,
                              [this](SideBadgeColumn& column) { column.Add("StoreEventEventBadge", _coupon); }},
                             {SideColumn::LeftTop, 80,
                              [this](SideBadgeColumn& column) { column.Add("StoreEventEventBadge", _purchase); }}},
                  .Refresh = [this] {
                      FillBadge(_coupon, [this](EventViewData& data) {
                          return GetStoreEventHeader(TlEventType::CouponEvent, data);
                      });
                      FillBadge(_purchase, [this](EventViewData& data) {
                          return GetStoreEventHeader(TlEventType::PurchaseMultiplier, data);
                      });
                  }});
    _badges->Add({.Name = "wheel multiplier",
                  .Order = 70,
                  .Places = {{SideColumn::Right, 80,
                              [this](SideBadgeColumn& column) { column.Add("TimerContainer", _multiplier); }}},
                  .Refresh =
                      [this] {
                          FillBadge(_multiplier, [this](ShopMultiplierViewData& data) {
                              return GetHeaderStateMultiplierData(data);
                          });
                      },
                  .Bind =
                      [this](UIEventDispatcher& events) {
                          EventDispatcherExtensions::Subscribe(events, this, ShopMultiplierView::EventTimerPressed,
                                                               [this] { _multiplierHelper->OnClick(); });
                      }});
    // The type is captured by value, since the opener runs long after the loop variable is gone.
    for (const TlEventType type : {TlEventType::PurchaseMultiplier, TlEventType::CouponEvent})
        _eventBadges->SetOpener(type, [this, type] { OpenStoreEvent(type); });
}

bool ShopSideBadges::InBoardGameGroup() const {
    return _configManifestService->InGroup(ConfigManifestService::BOARD_GAME);
}

bool ShopSideBadges::GetStoreEventHeader(TlEventType type, EventViewData& data) {
    // Any type other than the coupon event is treated as the purchase event, so callers should
    // pass just these two.
    const bool applies = type == TlEventType::CouponEvent ? _multipliers->IsCouponEventMultiplierActive()
                                                          : _multipliers->IsPurchaseEventMultiplierActive();
    if (InBoardGameGroup() || !applies)
        return false;
    data.Type = type;
    data.EventName = Localize("EventTitle" + ToString(type));
    data.TimeEnd = _eventService->GetEventEnd(type);
    data.InfoData = _eventService->GetInfoData(type);
    return true;
}

bool ShopSideBadges::GetHeaderStateMultiplierData(ShopMultiplierViewData& data) const {
    const auto spin = _library->Get<WheelOfFortuneSpin>();
    // It is not enough that the wheel's multiplier is active; it must be the one in force. If a
    // purchase event that started before the spin is still active, this badge gives way to it. The
    // spin is checked for null here because its time is read below.
    if (InBoardGameGroup() || !spin || _multipliers->GetFirstActiveMultiplierType() != MultiplierType::Wof)
        return false;
    // `None` skips the choice of a product, so the wheel's own multiplier comes back.
    data.Multiplier = _multipliers->GetMultiplier(MultiplierType::Wof, ProductType::None);
    // The moment at which the period ends: a spin at 10:00 with a period of 24 hours gives 10:00
    // on the next day.
    data.Offset = spin->SpinTime.AddHours(_wheelSettings->PeriodLengthHours);
    return true;
}

// While the interaction mutex is locked, the press is dropped and not kept for later. Otherwise
// the shop is focused on the deals tab, at the coupon group for the coupon event and at the energy
// group for the purchase event.
void ShopSideBadges::OpenStoreEvent(TlEventType type) {
    if (_interactionMutex->IsLocked())
        return;
    _multiplierHelper->OnClick();
    _shop->FocusOn(type == TlEventType::CouponEvent ? ShopGroupItem::Coupon : ShopGroupItem::Energy,
                   ShopFocusType::autoFocus, ShopTabType::Deals, 0);
}
