#pragma once

#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "shell/PlayroomRoom.h"
#include "shell/sidepanel/PlayroomBadgeView.h"
#include "shell/sidepanel/SideBadges.h"
#include "ui/events/EventDispatcherExtensions.h"
#include "ui/windows/UiBlueprintType.h"

#include <functional>
#include <string>
#include <vector>

class AlertController;
class MainMechanicService;
class ProfileDataService;
class UiOrchestrator;

/// The side badge of a feature that a tap leads into. It adds itself to the panel, refreshes with the panel and on
/// the signals that its feature names, and answers its taps. The login bonus and the invites derive from it.
class FeatureSideBadge : public Owner, public IInitializable {
public:
    /// Fills the badge's slots again.
    virtual void Update() = 0;

protected:
    /// Adds the badge; a tap on `event` calls `pressed`.
    void Register(std::string name, int order, std::vector<SideBadgePlace> places, const char* event,
                  std::function<void()> pressed);
    /// The badge is filled again on each of these signals.
    template <class... Signals>
    void UpdateOn() {
        (_signal->Subscribe<Signals>(this, [this] { Update(); }), ...);
    }

    /// Opens the window with `open`, unless the main mechanic takes it into its own queue.
    void OpenFromBadge(UiBlueprintType type, const std::function<void()>& open);

    Inject<SideBadges> _badges;
    Inject<SignalBus> _signal;
    Inject<UiOrchestrator> _orchestrator;
    Inject<MainMechanicService> _mainMechanicService;
};

/// A room's badge among the playroom's, on the right, which opens the room once the player has the tickets that
/// unlock it. The tree of life and the star wheel derive from it.
class PlayroomRoomSideBadge : public FeatureSideBadge {
public:
    const BadgeSlot<PlayroomBadgeViewData>& Slot() const { return _slot; }

protected:
    /// Adds the badge; a tap on a playroom badge calls `pressed` with its data.
    void RegisterRoom(std::string name, int order, int place, std::string_view templateName,
                      std::function<void(const PlayroomBadgeViewData&)> pressed);
    /// The tap is on `room`'s badge and the player has the tickets that unlock it; otherwise an alert says how many
    /// it takes. False too while no profile is loaded.
    bool RoomUnlocked(const PlayroomBadgeViewData& data, PlayroomRoom room, int tickets);

    Inject<ProfileDataService> _profiles;
    Inject<AlertController> _alerts;
    BadgeSlot<PlayroomBadgeViewData> _slot;
};
