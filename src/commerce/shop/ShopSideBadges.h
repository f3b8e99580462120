#pragma once

#include "commerce/shop/views/ShopWidgets.h"
#include "engine/di/Roles.h"
#include "events/badges/EventBadgeViews.h"
#include "shell/sidepanel/SideBadges.h"

class EventService;
class EventSideBadges;
class InteractionMutex;
class Library;
class MultiplierViewDataHelper;
class ShopController;
class ShopMultiplierService;
struct WheelOfFortuneSettings;

/// The shop's badges beside the main screen: the coupon event's and the purchase event's while their multipliers
/// apply, and the wheel of fortune's multiplier of purchases while it lasts. Each leads to the shop.
class ShopSideBadges final : public Owner, public IInitializable {
public:
    void Initialize() override;

private:
    /// The badge of the coupon or the purchase event, while its multiplier applies.
    bool GetStoreEventHeader(TlEventType type, EventViewData& data);
    bool GetHeaderStateMultiplierData(ShopMultiplierViewData& data) const;
    void OpenStoreEvent(TlEventType type);
    bool InBoardGameGroup() const;

    Inject<SideBadges> _badges;
    Inject<EventSideBadges> _eventBadges;
    Inject<class ConfigManifestService> _configManifestService;
    Inject<Library> _library;
    Inject<EventService> _eventService;
    Inject<InteractionMutex> _interactionMutex;
    Inject<MultiplierViewDataHelper> _multiplierHelper;
    Inject<ShopController> _shop;
    Inject<ShopMultiplierService> _multipliers;
    Inject<WheelOfFortuneSettings> _wheelSettings;

    BadgeSlot<EventViewData> _coupon, _purchase;
    BadgeSlot<ShopMultiplierViewData> _multiplier;
};
