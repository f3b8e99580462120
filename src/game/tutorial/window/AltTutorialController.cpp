/*
 * Shows the tutorial step that is due and carries out what its buttons ask for. While the window
 * is open, signals raise _check, and the next OnUpdate lets UpdateState ask _tutorial for the due
 * step. DrawTutorialStep waits out the step's delay, then rebuilds _state through SetParts and
 * reveals the wrapper. Parts carry the step's key as ButtonId, with which the press handlers
 * complete the step; TutorialStepCompleted then raises _check again.
 */
#include "game/tutorial/window/AltTutorialController.h"

#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrenciesEvents.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/signals/TutorialSignals.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/text/RichText.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/story/StoryService.h"
#include "game/tutorial/AltTutorial.h"
#include "game/tutorial/TutorialStep.h"
#include "net/hub/ConnectionService.h"
#include "shell/alerts/AlertController.h"
#include "shell/events/IEventQueries.h"
#include "shell/signals/UserSignals.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

struct AltPlayroomLockedSignal;
struct BoardGameOutOfDiceSignal;
struct BoardGameStateChangedSignal;
struct DailySpinSignal;
struct LoadCompletedSignal;
struct OnSectionScrollBeginSignal;
struct RollSignal;
struct ScreenChangedSignal;
struct SpinBetChanged;
struct SpinnerReelStateChangedSignal;

REGISTER_SERVICE(AltTutorialController);
REGISTER_WINDOW_KIND(AltTutorial, {.ScreenPiece = true});

namespace {

constexpr size_t MaxPlayerNameLength = 10;

// Both the text of the reward popup and the deposit take their amount from here, so the player is
// paid what was shown. A step without task data gives 25.
int TutorialRewardOf(const TutorialStep& step) {
    constexpr int DefaultReward = 25;
    return IsPresent(step.TaskData) ? step.TaskData.Target : DefaultReward;
}

/// Never parts a letter from an accent that was typed after it.
std::string_view ShortenPlayerName(std::string_view name) {
    // Tries ever shorter prefixes until the character after the cut is no combining accent. If ten
    // letters are followed by an accent, the cut at 10 is refused and the one at 9 accepted,
    // dropping the tenth letter with its accent. The caller passes only names over the limit, so
    // something follows each cut.
    for (size_t length = MaxPlayerNameLength; length > 0; --length) {
        const std::string_view kept = Utf8::Prefix(name, length);
        std::string_view rest = name.substr(kept.size());
        if (const char32_t next = Utf8::Take(rest); next < U'\u0300' || next > U'\u036F')
            return kept;
    }
    // Reached only when an accent follows every cut that was tried.
    return {};
}

AltTutorialSortedViewData ShownAt(const TutorialSortedRect& rect) {
    return {
        .Disabled = false, .Position = rect.Layout(), .SortingLayer = rect.SortingLayer, .Order = rect.SortingOrder};
}

} // namespace

void AltTutorialController::OnWindowBound() {
    const auto complete = [this](const auto& view) { _tutorial->TryCompleteTutorial(view.ButtonId, true); };
    On<AltTutorialPopupViewData>("POPUP_BUTTON", complete);
    On<AltTutorialAutoSpinViewData>("AUTO_SPIN_POPUP_BUTTON", complete);
    On("CONFIRM_NAMECHANGE", &AltTutorialController::OnTutorialNameChangePressed);
    On(AltTutorialNameSelectViewData::EventInputChanged, &AltTutorialController::OnNameInputChanged);
    On("TutorialRewardClaim", &AltTutorialController::OnTutorialRewardClaim);
}

// Subscribes to each listed signal with a handler that only raises the flag. Several signals
// between two updates thus cost a single UpdateState.
template <class... Signals>
void AltTutorialController::CheckAfter() {
    (_signal->Subscribe<Signals>(&*_listener, [this] { _check = true; }), ...);
}

// The listener must exist before the subscriptions, which are all tied to it. The wrapper starts
// hidden, and the raised flag makes the first update look for a step without waiting for a signal.
void AltTutorialController::OnOpen() {
    _listener.emplace();
    CheckAfter<OnSectionScrollBeginSignal, ScreenChangedSignal, TutorialStepCompleted, SpinnerReelStateChangedSignal,
               DecorationChooserStateChangedSignal, TaskControllerAnimationStateChangedSignal,
               DecorAnimationStateChangedSignal, TaskBonusBarAnimationStateChangedSignal, StoryQueueChanged,
               LoadCompletedSignal, DailySpinSignal, BoardGameOutOfDiceSignal, AltPlayroomLockedSignal, RollSignal,
               BoardGameStateChangedSignal, SpinBetChanged>();
    _signal->Subscribe<CurrencyChanged>(&*_listener, [this](const CurrencyChanged& change) {
        const CurrencyType type = change.Operation.Currency.Type;
        // Only these two currencies cause a check; the |= keeps a flag that something else has
        // already raised.
        _check |= type == CurrencyType::Tickets || type == CurrencyType::Energy;
    });
    _state.TutorialWrapper->SetShown(false);
    SetState(_state);
    _check = true;
}

void AltTutorialController::OnClose() {
    _listener.reset();
    StopDrawing();
}

void AltTutorialController::OnUpdate() {
    // The flag is lowered before the work, so a signal fired during UpdateState brings another
    // check on the next update.
    if (std::exchange(_check, false))
        UpdateState();
}

void AltTutorialController::UpdateState() {
    const DueTutorialStep due = _tutorial->GetTutorialStepByPriority();
    // _lastDrawnStep is left alone here. If the same step becomes due again, its parts are still
    // in place and only the wrapper has to be shown.
    if (!due.Step || due.Invisible) {
        StopDrawing();
        return _state.TutorialWrapper->SetShown(false);
    }
    // Every arrival at the building screen resets its tab, which would leave the hole over nothing.
    if (due.Type == AltTutorialType::Linear)
        _tutorial->ForceBuildingTab();
    // _currentlyBeingDrawn is set only while a step waits out its delay, so a check in that time
    // does not restart the wait. A different step cancels it and takes over.
    if (due.Step != _currentlyBeingDrawn) {
        StopDrawing();
        _drawingInProgress = DrawTutorialStep(due.Step);
    }
}

void AltTutorialController::StopDrawing() {
    // A cancelled wait never reaches the line that clears _currentlyBeingDrawn, so it is cleared
    // here.
    _drawingInProgress.Cancel();
    _currentlyBeingDrawn = nullptr;
}

// The wrapper stays hidden during the delay. Without a delay the step is drawn straight away.
Async<> AltTutorialController::DrawTutorialStep(const TutorialStep* step) {
    if (step->Delay > 0) {
        _currentlyBeingDrawn = step;
        _state.TutorialWrapper->SetShown(false);
        co_await Delay(step->Delay);
        _currentlyBeingDrawn = nullptr;
    }
    // The parts are built once for each change of step; a repeated check would otherwise start a
    // story or open a window again. The step is recorded before SetParts runs, which lets
    // PlayStory undo the record.
    if (std::exchange(_lastDrawnStep, step) != step) {
        HideAllParts();
        SetParts(*step);
        SetState(_state);
    }
    _state.TutorialWrapper->SetShown(true);
}

void AltTutorialController::HideAllParts() {
    // The wrapper and the name dialog are carried over as the same objects, while all other parts
    // fall back to their hidden defaults. The dialog therefore has to be hidden separately.
    _state = {.TutorialWrapper = _state.TutorialWrapper, .NameSelectData = _state.NameSelectData};
    _state.NameSelectData->SetShown(false);
}

// An ordinary step, of type None, combines whichever parts its data contains. The other types have
// one fixed action, and two of them add the shade.
void AltTutorialController::SetParts(const TutorialStep& step) {
    switch (step.Type) {
    case TutorialStepType::None:
        SetPopup(step);
        SetPointer(step);
        SetGrayoutHighlight(step);
        SetHighlight(step);
        return SetInputBlock(step);
    case TutorialStepType::AutoSpin: _state.AutoSpinPopupData = {.Disabled = false, .ButtonId = step.StepKey}; return;
    case TutorialStepType::Story: return PlayStory(step);
    case TutorialStepType::NameChange: return SetNameChange(step);
    case TutorialStepType::OpenPopup: return OpenPopup(step);
    case TutorialStepType::TutorialReward: SetTutorialReward(step); return SetGrayoutHighlight(step);
    case TutorialStepType::StoryHighlight: PlayStory(step); return SetGrayoutHighlight(step);
    }
}

void AltTutorialController::SetPopup(const TutorialStep& step) {
    const TutorialInfo& info = step.Info;
    if (!IsPresent(info))
        return;
    // Empty texts skip Localize and stay empty. The subtitle receives the player's name as an
    // argument.
    _state.TutorialPopupData = {.Disabled = false,
                                .ButtonId = step.StepKey,
                                .Title = info.Title.empty() ? "" : Localize(info.Title),
                                .Subtitle = info.Subtitle.empty() ? "" : Localize(info.Subtitle, PlayerName()),
                                .HaveButton = info.HaveButton,
                                .Position = info.Layout(),
                                .CharacterId = info.CharacterId};
}

void AltTutorialController::SetPointer(const TutorialStep& step) {
    const TutorialPointer& pointer = step.Pointer;
    if (!IsPresent(pointer))
        return;
    // A copy is changed, so the step's own data keeps its Y for when the building event is over.
    TutorialPointer placed = pointer;
    if (_events->IsEventActive(TlEventType::Building))
        if (const TutorialCustomTarget* target =
                _tutorial->TryGetCustomTarget("BuildEventY", AltTutorialType::Conditional))
            placed.Y = static_cast<float>(target->Target);
    (pointer.Safe ? _state.PointerSafeData : _state.PointerData) = {
        .Disabled = false, .Position = placed.Layout(placed.Rotation), .Animation = placed.Animation};
}

void AltTutorialController::SetGrayoutHighlight(const TutorialStep& step) {
    const TutorialGrayoutHighlight& grayout = step.GrayoutHighlight;
    if (!IsPresent(grayout))
        return;
    // Both cut-outs get the same layout, but at most one is enabled: the one whose type matches.
    // Without a cut-out both are disabled and the plain shade remains.
    const auto cutOut = [&](HighlightType type) {
        return AltTutorialScalableItemViewData{.Disabled = !grayout.HasCutOut() || grayout.HighlightType != type,
                                               .Position = grayout.Layout(grayout.Rotation)};
    };
    (grayout.Safe ? _state.GrayHighlightSafeData
                  : _state.GrayHighlightData) = {.Disabled = false,
                                                 .SortingLayer = grayout.SortingLayer,
                                                 .Order = grayout.SortingOrder,
                                                 .SoftHighlight = cutOut(HighlightType::Soft),
                                                 .HardHighlight = cutOut(HighlightType::Hard)};
}

void AltTutorialController::SetHighlight(const TutorialStep& step) {
    if (IsPresent(step.Highlight))
        _state.HighlightData = ShownAt(step.Highlight);
}

void AltTutorialController::SetInputBlock(const TutorialStep& step) {
    if (IsPresent(step.InputBlocker))
        (step.InputBlocker.Safe ? _state.BlockInputSafeData : _state.BlockInputData) = ShownAt(step.InputBlocker);
}

void AltTutorialController::PlayStory(const TutorialStep& step) {
    // Forgetting the step makes the next check draw it again. StoryQueueChanged is among the
    // signals that raise that check.
    if (_storyService->StoryInProgress())
        _lastDrawnStep = nullptr; // So that it has its turn when the other story is over.
    else if (IsPresent(step.StoryData))
        _storyService->TryShowStory(step.StoryData.Key, step.StoryData.StoryType);
}

// The step's task data names the window in Target and its argument in SubTarget. If there is no
// window or it is already open, nothing happens, and no listener is set either.
void AltTutorialController::OpenPopup(const TutorialStep& step) {
    const auto window = static_cast<UiBlueprintType>(step.TaskData.Target);
    if (window == UiBlueprintType::None || _orchestrator->IsControllerOpen(window))
        return;
    _orchestrator->Open(window, step.TaskData.SubTarget);
    _tutorial->SetListener(step.StepKey, TutorialListenerType::Popup);
}

// The field starts with the name last typed, and the button's validity is worked out from it. The
// rest of the interface is hidden until OnTutorialNameChangePressed brings it back.
void AltTutorialController::SetNameChange(const TutorialStep& step) {
    AltTutorialNameSelectViewData& dialog = *_state.NameSelectData;
    dialog.ButtonId = step.StepKey;
    dialog.InputFieldData.Text = _name;
    dialog.ValidName = IsNameOk();
    _signal->Fire(HideUiSignal{.Hide = true});
    dialog.SetShown(true);
}

// Keeps _name as the trimmed text and cuts it to ten characters when it is longer. Typing a
// twelfth letter, for example, writes the shortened text back to the field and raises Dirty to
// mark the change.
void AltTutorialController::OnNameInputChanged(const std::string& text) {
    AltTutorialNameSelectViewData& dialog = *_state.NameSelectData;
    _name = Strings::Trim(text);
    const bool cut = Utf8::Length(_name) > MaxPlayerNameLength;
    if (cut) {
        dialog.InputFieldData.Text = ShortenPlayerName(_name);
        ++dialog.InputFieldData.Dirty;
        // Trimmed again because the cut may end in a space: nine letters, a space and more text
        // shorten to the nine letters and the space, of which _name keeps nine letters.
        _name = Strings::Trim(dialog.InputFieldData.Text);
        // The alert appears only if the previous change was not cut, so it does not repeat while
        // the player goes on typing.
        if (!_nameWasCut)
            _alerts->ShowAlert(Localize("PlayerNameMaxLenIsX", MaxPlayerNameLength), AlertType::Error);
    }
    _nameWasCut = cut;
    dialog.ValidName = IsNameOk();
    dialog.SetShown(true);
}

void AltTutorialController::OnTutorialNameChangePressed() {
    // Checked again on the press, and a refused name leaves the dialog open and the step
    // incomplete.
    if (!IsNameOk())
        return _alerts->ShowAlert(Localize("PlayerNameTooShort"), AlertType::Error);
    // The name is stored before the signal and the reconnection, since both are there to spread
    // it. Without user data nothing is stored, but the step still completes and the interface
    // returns.
    if (const auto me = _library->Get<MeUserData>())
        me->CustomName = _name;
    _signal->Fire<UserDataUpdatedSignal>();
    // So that the hub learns the name.
    _connection->Reconnect();
    _tutorial->TryCompleteTutorial(_state.NameSelectData->ButtonId, true);
    _signal->Fire(HideUiSignal{.Hide = false});
}

// The name is free text from the player and ends up inside formatted text, so it is escaped to
// keep its characters from being read as markup. Without user data the name is empty.
std::string AltTutorialController::PlayerName() const {
    const auto me = _library->Get<MeUserData>();
    return me ? RichText::Escape(me->GetName()) : "";
}

void AltTutorialController::SetTutorialReward(const TutorialStep& step) {
    const int reward = TutorialRewardOf(step);
    // The amount is written with a plus sign and followed by the noun form that fits the number,
    // so 25 starts the text with "+25".
    _state.RewardPopupData = {.Disabled = false,
                              .TutorialGiftText = Localize("TutorialGiftText", PlayerName()),
                              .RewardAmount =
                                  Format("+{} {}", reward, Localization::Instance().NameAfter(reward, "Spin", "Spins")),
                              .ButtonId = step.StepKey};
}

void AltTutorialController::OnTutorialRewardClaim(const AltTutorialRewardViewData& reward) {
    // Only the click that completes the step pays.
    const TutorialStep* step = _tutorial->GetCurrentStep();
    // The step is fetched before it is completed, so the amount below belongs to the step that was
    // current at the click. A second click whose completion fails ends here, before the deposit.
    if (!step || !_tutorial->TryCompleteTutorial(reward.ButtonId, true))
        return;
    const PlayerCurrency lives{CurrencyType::Energy, TutorialRewardOf(*step)};
    _currency->TryDeposit(lives, CurrencyOperationContext::TutorialReward());
    _currenciesEvents->PlayClaimAnimation(lives, false);
}

// Steps whose key starts with "BoardGame" are left out. An ordinary step qualifies only with a
// button or an input blocker; a bare hint does not hold the automation up.
bool AltTutorialController::CanAutomate(IAutomationStrategy& strategy) {
    const TutorialStep* step = _tutorial->GetCurrentStep();
    return IsOpen() && step && !step->StepKey.starts_with("BoardGame") &&
           (step->Type != TutorialStepType::None || step->Info.HaveButton || IsPresent(step->InputBlocker));
}

std::unique_ptr<IAutomationAction> AltTutorialController::Automate(IAutomationStrategy& strategy) {
    const TutorialStep* step = _tutorial->GetCurrentStep();
    // With no current step there is no action, and the caller gets null.
    return step ? WindowAs<AltTutorialWindow>().GetActionFor(step->Type) : nullptr;
}
