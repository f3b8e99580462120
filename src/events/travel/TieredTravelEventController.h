#pragma once

#include "data/currency/PlayerCurrency.h"
#include "data/kinds/TlEventType.h"
#include "engine/animation/Tween.h"
#include "events/travel/TieredTravelViews.h"
#include "ui/windows/WiredController.h"

#include <optional>

class ConfigManifestService;
class EventRewardController;
class EventService;
class InfoMsngrService;
class Library;
class MainMechanicService;
class Templates;
class UiOrchestrator;
class InteractionMutex;
struct TieredRewardData;

/// Opens the window for a tiered event whose badge has filled, holding the taps while its bar runs.
struct TieredTravelClaimData {
    TlEventType Type = TlEventType::None;
};

/// The window of a tiered travel event: it makes the theme of the event's type and hands it the bar.
///
///     an object "Theme" to put it in
class TieredTravelEventWindow final
    : public WiredWindow<class TieredTravelEventController, TieredTravelEventWindowViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    Child<SceneObject> _targetParent{"Theme"};
    Ref<SceneObject> _themeVisualsView;
    Ref<TieredTravelVisualView> _visual;
    Inject<Templates> _templates;
    TlEventType _type = TlEventType::None;
};

/// The tiered travel event: up to four of its tiers on a bar that fills with the player's progress. At the top of a
/// page the next page comes in; where the bar stops, the reached tier's reward is paid.
class TieredTravelEventController final : public WiredController<TieredTravelEventWindowViewData> {
public:
    static constexpr int ShownTiers = 4;
    static constexpr const char* LockName = "tiered-travel-popup-animation";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TieredTravelEvent; }
    void Open(const std::any& parameters) override;

    /// The window's rows for a reward list; currencies that the window has no picture for are left out.
    static std::vector<TournamentRewardItemViewData> CreateRewardList(const std::vector<PlayerCurrency>& currencies,
                                                                      bool useColor);

    const TieredTravelEventWindowViewData& State() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void ClosePopup();
    void OnTierReached(const int& reached);
    void OnProgressAnimationDone(const int& reached);
    void ChangePage();
    void ShowPage();
    void TryShowRewardPopup();
    /// The page that holds `tier`, highest first, with the tier views that it makes.
    void BuildPage(int tier, std::optional<int> lastCompleted);

    Inject<Library> _library;
    Inject<EventService> _eventService;
    Inject<UiOrchestrator> _orchestrator;
    Inject<MainMechanicService> _mainMechanic;
    Inject<InteractionMutex> _mutex;
    Inject<EventRewardController> _rewards;
    Inject<ConfigManifestService> _manifest;
    Inject<InfoMsngrService> _popups;

    TlEventType _eventType = TlEventType::None;
    int _lastCompletedTier = 0;
    int _lastTierGoal = 0;
    bool _needLocking = false;
    TieredTravelEventWindowViewData _state;
    Tween _pageChange;
};
