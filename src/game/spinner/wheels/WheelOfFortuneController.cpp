/*
 * Runs one turn of the prize wheel, from the spin button to the saved multiplier, as a state
 * machine held in _wheelState. A press picks the sector and sets Ready; OnUpdate copies the fields
 * into the view data, and the wheel's view answers Ready by starting the turn. The view's reports
 * of Spinning, Done, Show and Finish come back through WheelSpinStateUpdate, while OnCollect
 * supplies Collect. The saved index and multiplier change in OnCollect and not before, so a turn
 * that is not collected leaves them as they were.
 */
#include "game/spinner/wheels/WheelOfFortuneController.h"

#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "data/profile/WheelOfFortuneSpin.h"
#include "engine/base/Log.h"
#include "ui/audio/AudioController.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(WheelOfFortuneController);
// Neither back nor a tap outside closes the window, so a turn is not cut short that way.
REGISTER_WINDOW_KIND(WheelOfFortune, {.PopupRank = 12, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_SERVICE(WheelOfFortuneControllerSettings);

std::string WheelOfFortuneController::RewardToString(int64_t reward) {
    return "x" + NumberExtensions::PrettyString(reward);
}

// Each binding makes a new component, but the turn's state lives in the controller, so a window
// bound again shows the same state.
void WheelOfFortuneController::OnWindowBound() {
    _wheelComponent = std::make_unique<WheelViewComponent>();
    _wheelComponent->OnSpinPressed = [this] { OnSpinPressed(); };
    _wheelComponent->OnCollectPressed = [this] { OnCollect(); };
    _wheelComponent->OnWheelStateUpdated = [this](const WheelSpinEventData& data) { WheelSpinStateUpdate(data); };
    _wheelComponent->OnBuyPressed = [this] { OnBuyPressed(); };
    _wheelComponent->Subscribe(Window->EventDispatcher());
    On("CLOSE", &WheelOfFortuneController::Dismiss);
}

// Puts a new record into the profile when it has none, so what OnCollect writes to the result
// lands in the profile. Null means that there is no profile, and the callers then do nothing.
std::shared_ptr<WheelOfFortuneSpin> WheelOfFortuneController::SavedSpin() const {
    const auto profile = _profile->GetProfileData();
    if (!profile)
        return nullptr;
    if (!profile->LastSpin)
        profile->LastSpin = std::make_shared<WheelOfFortuneSpin>();
    return profile->LastSpin;
}

std::optional<int> WheelOfFortuneController::SectorOf(int row, const WheelOfFortuneSpin& spin) const {
    const int rows = _data->Count<WheelOfFortuneResult>();
    const auto& multipliers = _wofSettings->Multipliers;
    if (rows == 0 || multipliers.empty())
        return std::nullopt;
    // The double remainder keeps negative and too large numbers in range: with 5 rows, row 5 gives
    // 0 and row -1 gives 4. The sector is wrapped the same way by the number of multipliers.
    const auto result = _data->Get<WheelOfFortuneResult>(((row % rows) + rows) % rows, false);
    const int sector = spin.IsBuyer() ? result->BuyerIndex : result->CheapIndex;
    const int count = static_cast<int>(multipliers.size());
    return ((sector % count) + count) % count;
}

void WheelOfFortuneController::OnSpinPressed() {
    const auto spin = SavedSpin();
    if (_startedSpin || _wheelState != WheelSpinState::Idle || !spin)
        return;
    // Without rows or sectors there is nothing to land on: the wheel stays where it is.
    const auto sector = SectorOf(spin->RewardIndex + 1, *spin);
    if (!sector) {
        Log::Warning("The wheel of fortune has no results or no multipliers");
        return;
    }
    _wheelState = WheelSpinState::Ready;
    // At 45 degrees a sector, sector 3 gives 135.
    _wheelAngle = _wofSettings->DegreesPerSector() * static_cast<float>(*sector);
    _canCollect = true;
    _reward = _wofSettings->Multipliers[*sector];
    _startedSpin = true;
}

void WheelOfFortuneController::OnCollect() {
    const auto spin = SavedSpin();
    if (!_canCollect || _wheelState != WheelSpinState::Show || !spin)
        return;
    // This class has not moved the index since the press, so this is the row that the wheel was
    // sent to. It has to be looked up before the increment below.
    const auto sector = SectorOf(spin->RewardIndex + 1, *spin);
    if (!sector)
        return;
    ++spin->RewardIndex;
    spin->SpinTime = ServerTime::Now();
    spin->Multiplier = _wofSettings->Multipliers[*sector];
    spin->PurchasesMade = 0;
    WheelSpinStateUpdate({WheelSpinState::Collect});
}

void WheelOfFortuneController::OnBuyPressed() {
    Log::Info("The wheel of fortune's buy button does nothing");
}

void WheelOfFortuneController::WheelSpinStateUpdate(const WheelSpinEventData& data) {
    _wheelState = data.WheelState;
    switch (data.WheelState) {
        using enum WheelSpinState;
    case Spinning: _audioController->PlaySound("SlotSpin", 0.2f); break;
    case Done:
        _audioController->StopSound("SlotSpin");
        _audioController->PlaySound("SlotStops");
        _audioController->PlaySound("FortuneSpinAward");
        break;
    case Collect: _audioController->PlaySound("CollectSimple"); break;
    case Finish:
        _canCollect = false;
        // Replaces the Finish stored above. _startedSpin stays set, so the spin button remains
        // disabled even though the state is Idle again.
        _wheelState = Idle;
        Dismiss();
        break;
    default: break;
    }
}

void WheelOfFortuneController::OnUpdate() {
    if (!_wheelComponent)
        return;
    WheelViewComponentData& state = _wheelComponent->ViewData;
    std::vector<std::string> labels;
    for (const int multiplier : _wofSettings->Multipliers)
        labels.push_back(RewardToString(multiplier));
    _wheelComponent->UpdateSectors(labels, _settings->FieldTextColor, _settings->FieldTextOutline);
    using enum WheelSpinState;
    state.DailyData = {_wheelAngle, _wheelState, false};
    state.SpinButtonData.Disabled = _wheelState != Idle || _startedSpin;
    state.LockedButtonHintData = {"", true};
    state.ConsumedHintTimerData = {"", true};
    state.BuyButtonData.Disabled = true;
    state.PriceGroupViewData = {.Disabled = true};
    state.CollectButtonData.Disabled = !(_canCollect && _wheelState == Show);
    state.ConfettiData.Play = _wheelState == Done;
    // The prize stays blank until the wheel has stopped, so the label does not give the result
    // away during the turn.
    const bool shown = _wheelState == Done || _wheelState == Show || _wheelState == Collect;
    state.RewardData = {shown ? RewardToString(_reward) : "", _wheelState};
    state.HintData.Disabled = _wheelState != Spinning;
    SetState(state);
}
