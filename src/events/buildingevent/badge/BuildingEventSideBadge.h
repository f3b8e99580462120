#pragma once

#include "data/kinds/TlEventType.h"
#include "engine/system/DateTime.h"
#include "shell/sidepanel/FeatureSideBadge.h"
#include "ui/assetviews/KilnStoreView.h"
#include "ui/views/UIView.h"
#include "ui/widgets/PlaceholderViews.h"

class AlertController;
class BuildingEventService;
class EventService;
class Label;

struct BuildingEventBadgeViewData {
    TlEventType Type = TlEventType::Building;
    DateTime TimeEnd;
    EmptyViewViewData PointerData{true};
    bool ShowNotification = false;
    bool ToolboxNotification = false;
    /// The player lacks the stars that open the event; a tap says how many it asks.
    bool Locked = false;
    KilnStoreViewData KilnStoreViewData;

    bool operator==(const BuildingEventBadgeViewData&) const = default;
};

/// The building event beside the main screen: its time left, and a mark while a toolbox waits or a building can be
/// built. A tap ("BUILDING_EVENT_PRESSED") opens its map.
class BuildingEventBadgeView final : public UIView<BuildingEventBadgeViewData> {
public:
    static constexpr const char* EventButtonPressed = "BUILDING_EVENT_PRESSED";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;
    void Update() override;

    Child<ButtonDelegate> _button{""};
    Child<Label> _timer{"Timer"};
    Child<SceneObject> _notification{"Notification"};
    Child<SceneObject> _toolbox{"Toolbox"};
    Child<SceneObject> _lock{"Lock"};
    Child<SceneObject> _pointer{"Pointer"};
    Child<KilnStoreView> _store{"Store"};
    int64_t _lastSecond = -1;
};

/// The building event's badge, while the event runs.
class BuildingEventSideBadge final : public FeatureSideBadge {
public:
    void Initialize() override;
    void Update() override;

private:
    bool Fill(BuildingEventBadgeViewData& data);
    void OnPressed();

    Inject<BuildingEventService> _service;
    Inject<EventService> _events;
    Inject<AlertController> _alerts;
    BadgeSlot<BuildingEventBadgeViewData> _slot;
};
