/*
 * Ties the popup's text, window and controller together: the controller builds the view data, and
 * the window passes its text on to the child that shows it.
 */
#pragma once

#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

class ConfigManifestService;
class BoardGameEventService;
class CurrenciesEvents;
class Library;
class MainMechanicService;
class SpinBetService;
class UiOrchestrator;

struct SpinBetUnlockedInfoViewData {
    SimpleUiTextViewData BetValueData;

    // Compares the text data, so SimpleUiTextViewData must itself be comparable.
    bool operator==(const SpinBetUnlockedInfoViewData&) const = default;
};

// Naming the controller with "class" in the base list declares it here, as its definition comes
// further down.
class SpinBetUnlockedInfoWindow final
    : public WiredWindow<class SpinBetUnlockedInfoController, SpinBetUnlockedInfoViewData> {
    void SetState(const ViewData& state) override { _betValue->SetState(state.BetValueData); }

    Child<SimpleUiText> _betValue{"BetValue"};
};

/// The popup that a bigger bet has been unlocked. Closing it selects that bet, and the main mechanic checks its popups
/// and spins on.
class SpinBetUnlockedInfoController final : public WiredController<SpinBetUnlockedInfoViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::SpinBetUnlockedInfo; }
    // Keeps the index of the latest opening even after the close, and is 0 before the first.
    int MaxBetIndex() const { return _maxBetIndex; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    Inject<UiOrchestrator> _orchestrator;
    Inject<MainMechanicService> _mainMechanic;
    Inject<SpinBetService> _bets;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<Library> _data;
    Inject<SignalBus> _signals;
    Inject<BoardGameEventService> _boardGame;
    Inject<ConfigManifestService> _manifest;
    // Set in OnOpen and read again in OnClose, so the bet selected is the one shown, even if the
    // maximum changes in between.
    int _maxBetIndex = 0;
};
