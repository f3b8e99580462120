#pragma once

#include "treeoflife/TolResourceProgress.h"
#include "treeoflife/windows/getwork/TolGetToWorkWindow.h"
#include "ui/windows/WiredController.h"

#include <optional>

class AlertController;
class EventQueue;
class Library;
class SignalBus;
class SocialService;
class TolCollectorService;
class TolService;
class UiOrchestrator;

/// Sends the player's cars to one field, on the own tree or on another player's. It opens with a copy of the field;
/// the own tree's field is looked up again when the work starts.
class TolGetToWorkController final : public WiredController<TolGetToWorkWindowViewData> {
public:
    // The two names are crossed: each button still does what its face says.
    static constexpr const char* EventIncreaseClicked = "DECREASE_CARS";
    static constexpr const char* EventDecreaseClicked = "INCREASE_CARS";
    static constexpr const char* EventStartClicked = "START_WORK";
    static constexpr const char* EventSpeedupClicked = "CAR_SPEEDUP";
    /// The tutorial's assign step lets only this many start.
    static constexpr int TutorialCars = 5;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TolGetToWork; }
    void Open(const std::any& parameters) override;
    void OnUpdate() override;
    int AssignedCars() const { return _assignedCars; }
    const TolGetToWorkWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;

    void SetViewDatas();
    void SetButtonPanelData();
    void ChangeCars(int delta);
    void StartWork();
    void Speedup();
    /// The field as it is now: the own tree's from the profile, another's as it was given.
    TolResourceProgress* LiveField();
    int MyCarsOn(const TolResourceProgress& field) const;

    Inject<Library> _library;
    Inject<UiOrchestrator> _orchestrator;
    Inject<SignalBus> _signals;
    Inject<AlertController> _alerts;
    Inject<TolService> _tolService;
    Inject<TolCollectorService> _collectors;
    Inject<SocialService> _social;
    Inject<EventQueue> _events;

    int _assignedCars = 1;
    int _maxCars = 0;
    int _enemyCars = 0;
    bool _inProgress = false;
    bool _changingAssignedCars = false;
    std::optional<TolResourceProgress> _resourceProgress;
    bool _isVisiting = false;
    TolGetToWorkWindowViewData _state;
};
