#pragma once

#include "game/tutorial/window/AltTutorialWindow.h"
#include "ui/windows/WiredController.h"

#include <optional>

class AlertController;
class AltTutorial;
class ConnectionService;
class CurrenciesEvents;
class Library;
class PlayerCurrencyService;
class StoryService;
class UiOrchestrator;
struct TutorialStep;

/// Draws the step that `AltTutorial` says is due, over every screen. It asks again only after a signal that may have
/// changed the answer.
class AltTutorialController final : public WiredController<AltTutorialViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::AltTutorial; }
    void OnUpdate() override;
    bool CanAutomate(IAutomationStrategy& strategy) override;
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    template <class... Signals>
    void CheckAfter();

    void UpdateState();
    void StopDrawing();
    Async<> DrawTutorialStep(const TutorialStep* step);
    void HideAllParts();
    void SetParts(const TutorialStep& step);
    void SetPopup(const TutorialStep& step);
    void SetPointer(const TutorialStep& step);
    void SetGrayoutHighlight(const TutorialStep& step);
    void SetHighlight(const TutorialStep& step);
    void SetInputBlock(const TutorialStep& step);
    void PlayStory(const TutorialStep& step);
    void OpenPopup(const TutorialStep& step);

    void SetNameChange(const TutorialStep& step);
    void OnNameInputChanged(const std::string& text);
    void OnTutorialNameChangePressed();
    bool IsNameOk() const { return !_name.empty(); }
    /// Ready to go into a text that has tags.
    std::string PlayerName() const;

    void SetTutorialReward(const TutorialStep& step);
    void OnTutorialRewardClaim(const AltTutorialRewardViewData& reward);

    Inject<AltTutorial> _tutorial;
    Inject<class IEventQueries> _events;
    Inject<Library> _library;
    Inject<StoryService> _storyService;
    Inject<UiOrchestrator> _orchestrator;
    Inject<AlertController> _alerts;
    Inject<PlayerCurrencyService> _currency;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<ConnectionService> _connection;

    AltTutorialViewData _state;
    /// Holds the subscriptions while the window is open.
    std::optional<Owner> _listener;
    const TutorialStep* _lastDrawnStep = nullptr;
    const TutorialStep* _currentlyBeingDrawn = nullptr;
    Async<> _drawingInProgress;
    bool _check = false;
    std::string _name;
    /// The last change was cut short, so a key pressed at the limit is not warned about again.
    bool _nameWasCut = false;
};
