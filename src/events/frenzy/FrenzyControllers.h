#pragma once

#include "events/frenzy/FrenzyService.h"
#include "events/frenzy/FrenzyWindows.h"
#include "ui/windows/WiredController.h"

class ConfigManifestService;
class EventService;
class Input;
class UiOrchestrator;
struct ApplicationPausingSignal;
struct SectionsState;

/// What the three frenzy windows do alike. A frenzy window is an overlay of the main screen that is there from the
/// start, closed; it opens when its event switches on, and while it is open every spin raises the event's progress
/// and may start a wave. The launch queue and the list of items survive its closing.
template <class TState>
class FrenzyController : public WiredController<TState> {
public:
    /// A tap on an item.
    virtual void OnFrenzyPressed(const std::shared_ptr<FrenzyItemViewData>& item) {
        _frenzyService->OnFrenzyPressed(item, _eventType);
    }

protected:
    explicit FrenzyController(TlEventType type) : _eventType(type) {}

    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    /// A fresh state for a new window.
    virtual TState MakeState() const = 0;
    /// Whether the spins that count are the board game's rolls.
    virtual bool CountsRolls() const { return false; }

    void EventChanged(const EventChangedSignal& signal);
    /// After each profile load: a frenzy that already ran before the start opens its window too.
    void FollowEvent();
    void CheckForFrenzy();
    void HandleBirdsPaused(bool isAttacking) { _frenzyService->HandleBirdsPaused(_state, isAttacking, _eventType); }
    void FocusChanged(const ApplicationPausingSignal& signal);
    void ItemCollected(const std::shared_ptr<FrenzyItemViewData>& item) { _frenzyService->ItemCollected(item); }

    TState _state;
    FrenzyQueue _queueFrenzy;
    const TlEventType _eventType;

    Inject<FrenzyService> _frenzyService;
    Inject<FrenzySettings> _frenzySettings;
    Inject<UiOrchestrator> _orchestrator;
    Inject<EventService> _eventService;
};

class PelicanPostController final : public FrenzyController<PelicanPostWindowViewData> {
public:
    PelicanPostController() : FrenzyController(TlEventType::PelicanPost) {}

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PelicanPost; }
    void OnUpdate() override;
    PelicanPostWindowViewData MakeState() const override;
    bool CountsRolls() const override;

    Inject<ConfigManifestService> _configManifestService;
};

class AirplanesEventController final : public FrenzyController<AirplanesEventWindowViewData> {
public:
    static constexpr int _maxSectionCount = 5;
    static constexpr float CLICK_FEEDBACK_SHOW_TIME = 1.0f;

    AirplanesEventController() : FrenzyController(TlEventType::Airplanes) {}

    void OnFrenzyPressed(const std::shared_ptr<FrenzyItemViewData>& item) override;
    /// The warning's clip has ended: its airplane flies, if it is still waiting.
    void OnFrenzyWarningDone(const AirplanesEventWarningViewData& warning);
    void ShowClick(Vec2 position);
    /// Some airplane is in flight.
    bool IsFlying() const;
    /// Some airplane is in the part of its path that the current section shows.
    bool AreAnyItemsVisible() const;

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::AirplanesEvent; }
    void OnWindowBound() override;
    void OnUpdate() override;
    AirplanesEventWindowViewData MakeState() const override;
    void HandleTouchEvent();

    Inject<SectionsState> _sectionsState;
    Inject<Input> _input;
    bool _frenzyRecentlyPressed = false;
    float _timeToShowClickItem = 0;
};

class AirBalloonsController final : public FrenzyController<AirBalloonsWindowViewData> {
public:
    static constexpr float TIME_TO_SHOW_POPUP = 5.0f;

    AirBalloonsController() : FrenzyController(TlEventType::AirBalloons) {}

    /// The tier message that a new wave brings, for some seconds.
    void ShowInfoPopup(std::string message);

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::AirBalloonsEvent; }
    void OnUpdate() override;
    AirBalloonsWindowViewData MakeState() const override;

    float _timeLeftForPopup = 0;
};
