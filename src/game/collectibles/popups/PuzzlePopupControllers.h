/*
 * Declares the controllers behind three popups, each a WiredController over the view data that its
 * window takes. Each names its popup through BlueprintType, gets its services through Inject
 * members and keeps what it shows in _state. Their handlers are private and are reached through
 * events bound in OnWindowBound.
 */
#pragma once

#include "game/collectibles/popups/PuzzlePopupWindows.h"
#include "ui/windows/WiredController.h"

class AllScreenAnimationsController;
class CollectiblesDataService;
class EventService;
class InfoMsngrService;
class Library;
class MainMechanicService;
class UiOrchestrator;
struct GameSettingsSettings;

/// The pieces that a friend's gift brought, opened once they are in the album.
class PuzzleClaimController final : public WiredController<PuzzleClaimViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PuzzleClaim; }
    void Open(const std::any& parameters) override;

private:
    void OnWindowBound() override { On("CLOSE", &PuzzleClaimController::CloseView); }
    void OnOpen() override;
    void OnClose() override;
    void CloseView();

    Inject<Library> _library;
    Inject<CollectiblesDataService> _collectiblesData;
    Inject<UiOrchestrator> _orchestrator;
    Inject<InfoMsngrService> _infoMessenger;
    Inject<AllScreenAnimationsController> _screenAnimations;

    // Written by Open once the parameter has proved to be of this type, and read by OnOpen.
    PuzzleReceiveData _viewInfoData;
    // OnClose reads AnimationData.ClaimAmount from here, so it must not be cleared before then.
    PuzzleClaimViewData _state;
};

/// The information popup of the puzzle event. As shipped no event runs, so it closes as it opens.
class PuzzleEventController final : public WiredController<PuzzleEventViewDataSet> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PuzzleEvent; }
    void OnUpdate() override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void ClosePopup();
    void SetViews();
    std::string EndsIn() const;

    Inject<UiOrchestrator> _orchestrator;
    Inject<EventService> _eventService;
    Inject<GameSettingsSettings> _gameSettings;
    Inject<MainMechanicService> _mainMechanic;

    PuzzleEventViewDataSet _state;
};

/// Three pages about the album. It opens again on the page last shown.
class PuzzleInfoController final : public WiredController<PuzzleInfoViewDataSet> {
public:
    // These two names must equal those that PuzzleInfoViewDataSet gives its buttons, or presses
    // would reach no handler.
    static constexpr const char* EventPreviousSectionClicked = "PREVIOUS_SECTION";
    static constexpr const char* EventNextSectionClicked = "NEXT_SECTION";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PuzzleInfo; }
    int SectionIndex() const { return _sectionIndex; }

private:
    void OnWindowBound() override;
    void OnOpen() override { SetViewData(); }
    void OnClose() override {}
    void SetViewData();
    void OnPreviousSection();
    void OnNextSection();
    void ClosePopup();

    Inject<UiOrchestrator> _orchestrator;

    // Stays within 0 to 2: the handlers test the range before they step.
    int _sectionIndex = 0;
    PuzzleInfoViewDataSet _state;
};
