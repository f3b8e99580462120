/*
 * Declares the popup for a completed village: its view data, its controller and its window. The
 * controller fills the data of three buttons, the window passes each to its child widget, and a
 * press comes back to the controller under one of the event names below.
 */
#pragma once

#include "engine/async/Async.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

class AssetBundlePreloadService;
class DataLoader;
class EventQueue;
class EventService;
class FacebookDataProvider;
class LevelupBonusController;
class Library;
class ShareHandler;
class SignalBus;
class TournamentIncreaseAnimationController;
class UiOrchestrator;
class UnitUpgradeService;
struct GameSettingsSettings;

struct VillageCompletedWindowViewData {
    SimpleUiButtonViewData FacebookData;
    SimpleUiButtonViewData NextVillageData;
    SimpleUiButtonViewData LinkShareData;

    // The defaulted comparison covers each button, so a field added to the struct takes part
    // without further code.
    bool operator==(const VillageCompletedWindowViewData&) const = default;
};

/// Every unit of the village is built: the player may share it and move on, past the villages already bought too.
class VillageCompletedController final : public WiredController<VillageCompletedWindowViewData> {
public:
    // Each name is used twice, in the button's view data and in OnWindowBound, and that shared
    // constant is what ties a press to its handler.
    static constexpr const char* EventNextVillage = "NEXT_VILLAGE";
    static constexpr const char* EventShare = "SHARE";
    static constexpr const char* EventLinkShare = "LINK_SHARE";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::VillageCompleted; }
    /// Moves the saved village on, gives it fresh units, opens the level-up bonus and saves.
    void ProceedToNextVillage();
    // Turns true on a press of the next-village button and goes back to false each time the popup
    // opens.
    bool NextPressed() const { return _nextPressed; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    /// The header and the side panel come back as the popup goes.
    void OnClose() override;
    void GoToNextVillage();
    void ShareOnFacebook();
    void ShareOnDynamicLink();
    Async<> DelayedNextLevelLoading(int level);
    int VillageIndex(int level) const;

    Inject<UiOrchestrator> _orchestrator;
    Inject<FacebookDataProvider> _facebook;
    Inject<Library> _library;
    Inject<GameSettingsSettings> _settings;
    Inject<AssetBundlePreloadService> _preload;
    Inject<SignalBus> _signal;
    Inject<EventQueue> _eventQueue;
    Inject<ShareHandler> _share;
    Inject<EventService> _events;
    Inject<TournamentIncreaseAnimationController> _tournamentAnimation;
    Inject<DataLoader> _dataLoader;
    Inject<LevelupBonusController> _levelUp;
    Inject<UnitUpgradeService> _units;
    // Writing class inside the template argument declares the type on the spot, which is why it is
    // absent from the list above.
    Inject<class VillageController> _village;
    Inject<class SideBadges> _badges;

    bool _nextPressed = false;
    // Villages the move counts for: the finished one plus the extra levels.
    int _achievementLevels = 0;
    // The level to move to, not yet folded by VillageIndex, so it can lie beyond the village
    // table.
    int _expectedLevel = 0;
    Async<> _loading;
};

class VillageCompletedWindow final : public WiredWindow<VillageCompletedController, VillageCompletedWindowViewData> {
    void SetState(const ViewData& state) override {
        _bragOnFb->SetState(state.FacebookData);
        _nextVillage->SetState(state.NextVillageData);
        _linkShare->SetState(state.LinkShareData);
    }

    Child<SimpleUiButton> _bragOnFb{"Share"};
    Child<SimpleUiButton> _nextVillage{"NextVillage"};
    Child<SimpleUiButton> _linkShare{"LinkShare"};
};
