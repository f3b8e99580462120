// The card dealer's bets, its energy counter and the road that opens when the player cannot pay a deal.
#include "assets/holders/AssetBundlePreloadService.h"
#include "commerce/actions/GameAction.h"
#include "commerce/offers/OfferCache.h"
#include "commerce/offers/SpecialOfferService.h"
#include "core/Saturating.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/Upgrades.h"
#include "economy/CurrenciesEvents.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/system/TimeSpan.h"
#include "game/cards/CardsController.h"
#include "game/engagement/ads/AdService.h"
#include "game/engagement/ads/buttons/AdController.h"
#include "game/engagement/outof/spins/OutOfSpinsController.h"
#include "game/engagement/outof/spins/OutOfSpinsSignals.h"
#include "game/engagement/outof/spinsoffer/OutOfSpinsOfferController.h"
#include "game/spinner/SpinBetService.h"
#include "game/spinner/SpinBetSignals.h"
#include "game/tutorial/scripted/Tutorial.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertService.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/settings/SpinSettings.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

#include <cmath>

namespace {

/// Six hex digits, as rich text wants a colour.
std::string HexOf(Color color) {
    // Clamping first keeps each channel within 0 to 255 and so at two digits: 0.5 becomes 128,
    // written 80, and 1.2 becomes FF.
    const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return Format("{:02X}{:02X}{:02X}", channel(color.R), channel(color.G), channel(color.B));
}

} // namespace

// Refreshes the whole view state and hands it over once, near the end. The check for upgrades and
// wallet also covers UpdateSpinBetView and WatchForNewBets, which use both without testing them,
// so those calls must stay below it.
void CardsController::OnUpdate() {
    UpdateAddOnInfoTimer();
    const auto upgrades = _data->Get<Upgrades>();
    const auto wallet = _data->Get<Currencies>();
    if (!upgrades || !wallet)
        return;
    _state.Visuals = CardsVisualHolderViewData(_assetLevels->ClampToReadyLevels(*upgrades).VillageLevel);
    // While frozen, the counter keeps its last shown numbers even if the wallet changes. The
    // struct is replaced as a whole, so Disabled has to be carried over by hand.
    if (!_freezeSpinAmount)
        _state.CardsEnergyData = {.Disabled = _state.CardsEnergyData.Disabled,
                                  .Spins = Saturating::Narrow<int>(wallet->Energy),
                                  .MaxSpins = _maxSpins};
    UpdateSpinBetView();
    WatchForNewBets();
    // The shake invites a tap, so it needs a deal the player can pay and start right now: enough
    // energy for the bet, the main screen, an idle dealer, no auto deal, no tutorial pointer and
    // no lock.
    const bool idleWithADeal = wallet->Energy >= Bet() && _mainMechanic->IsMainMechanicBlueprintTypeCurrentScreen() &&
                               !_tutorial->ViewData.HasTutorialPointer() && _tutorial->Active && !_autoSpin &&
                               _state.CardDealer.Status == CardDealerStatus::Idle && !_mutex->IsLocked();
    _state.CardDealer.NoShake = !idleWithADeal;
    _state.CardsAutoDealData.Locked = !_tutorial->IsTaskCompleted("AutoDealTask");
    _state.CardsAutoDealData.Activated = _autoSpin;
    UpdateRefillTimer();
    UpdateEventPanel();
    if (!_victimChangeFreezed)
        UpdateVictim(false);
    _state.WinBetData.Win = Bet();
    SetState(_state);
    // Cleared only after SetState, so that a request to reinitialize is still set in the state
    // handed over; clearing it earlier would lose the request.
    _state.EventData.Reinitialize = false;
}

void CardsController::UpdateRefillTimer() {
    const auto wallet = _data->Get<Currencies>();
    const TimeSpan left =
        wallet && wallet->Energy < _maxSpins ? wallet->TimeTillNextEnergy(_spinsRefillInterval) : TimeSpan{};
    // An empty text, not the zero time, hides the timer. With full energy or no wallet, RefillText
    // gets a zero TimeSpan and decides what that reads as.
    const std::string text = RefillText(left);
    _state.TimeTillNextEnergyData = {.Disabled = text.empty(), .TimeTill = text};
}

void CardsController::WatchForNewBets() {
    // Returning before the amount is recorded keeps a gain made without focus. If energy goes from
    // 10 to 60 meanwhile, the next focused update still compares 60 with 10 and tries to show the
    // new bet.
    if (!HasFocus())
        return;
    const auto wallet = _data->Get<Currencies>();
    if (wallet->Energy > _lastEnergyAmount)
        _bets->TryToShowNewBetAvailableInfo(SpinnerType::Regular);
    _lastEnergyAmount = wallet->Energy;
}

bool CardsController::Busy() const {
    return _mutex->IsLocked() || AutoSpin() || _state.CardDealer.Status != CardDealerStatus::Idle;
}

// Fills the bet panel from three positions: the selected bet, the highest unlocked bet and the
// highest normal one. It edits `_state` in place, and OnUpdate hands the result over.
void CardsController::UpdateSpinBetView() {
    const auto wallet = _data->Get<Currencies>();
    const auto stats = _data->Get<GameStats>();
    const auto upgrades = _data->Get<Upgrades>();
    const bool busy = Busy();
    const int index = wallet->SpinBetIndex;
    const int value = _currenciesEvents->GetSpinBetValue(index);
    const int unlocked = _bets->GetUnlockedBetIndex(SpinnerType::Regular);
    const int next = _bets->GetNextBetUnlockSpinAmount(unlocked);
    const int maxNormal = _bets->MaxNormalUnlockBets;
    const std::string colour = HexOf(_spinSettings->UnclockSpinsColor);

    SpinBetGroupViewData& panel = _state.CardsBetData;
    panel.RowCount = 1;
    panel.SelectedBetTitle = Localize("BetPanelTitle", value);
    // With bet 1 selected and 3 unlocked, the title names the value of bet 3. A selection above
    // the unlocked bet names its own value, and an equal one clears the title and with it the
    // background.
    if (index > unlocked)
        panel.MaxBetTitle = Localize("MaximumBet", Format("<color=#{}>x{}</color>", colour, value));
    else if (index < unlocked)
        panel.MaxBetTitle = Localize(
            "MaximumBet", Format("<color=#{}>x{}</color>", colour, _currenciesEvents->GetSpinBetValue(unlocked)));
    else
        panel.MaxBetTitle.clear();
    panel.EnableBackground = !panel.MaxBetTitle.empty();
    panel.UnlockAtTitle = unlocked < maxNormal && index < unlocked
                              ? Localize("HigherBetsUnlocked")
                              : Localize("HigherBetsUnlockedAt", Format("<color=#{}>{}</color>", colour, next));
    panel.LockedState = unlocked < maxNormal;
    // Holds back only the minus button, until the player has run out of spins once, left village
    // level 0 or bought a special offer.
    const bool played = (stats && stats->TotalTimesOutOfSpins > 0) || upgrades->VillageLevel > 0 ||
                        (stats && stats->TotalSpecialOfferPurchases > 0);
    panel.DecreaseButtonData = {.Index = 0,
                                .Title = "-",
                                .Selected = false,
                                .Clickable = !busy && index >= 1 && played,
                                .Locked = false,
                                .ButtonType = SpinnerBetButtonType::MinusButton};
    // With 3 of 5 unlocked and bet 3 selected, plus is locked and cannot be pressed. With all 5
    // unlocked and bet 5 selected, it cannot be pressed either but shows no lock.
    panel.IncreaseButtonData = {.Index = 0,
                                .Title = "+",
                                .Selected = false,
                                .Clickable = !busy && index < unlocked,
                                .Locked = unlocked < maxNormal && index == unlocked,
                                .ButtonType = SpinnerBetButtonType::PlusButton};
}

void CardsController::BetChanged() {
    _tutorial->HandleStateUpdate();
}

void CardsController::ShowBetInfoBubble(bool specialCase) {
    SpinnerBetAvailableBubbleViewData& bubble = *_state.CardsBetAvailableBubble;
    bubble.Title = Localize(specialCase ? "BetInfoBubbleSpecialTitle" : "BetInfoBubbleNormalTitle");
    bubble.SpecialCase = specialCase;
    bubble.AnimationState = AnimatorState::Play;
    // Raised last, so that listeners find the title and animation state already set.
    bubble.Dirtied.Invoke();
}

void CardsController::OnNewBetsAvailable(const ShowNewBetsAvailableInfoSignal& signal) {
    ShowBetInfoBubble(signal.SpecialCase);
}

bool CardsController::CheckForOutOfSpinsPopup(bool& withDelay) {
    withDelay = false;
    // The first call only marks the login phase as done and never opens anything, however little
    // energy there is.
    if (!_loginPhaseDone) {
        _loginPhaseDone = true;
        return false;
    }
    const auto wallet = _data->Get<Currencies>();
    if (!wallet)
        return false;
    const bool shortOfEnergy = HasFocus() && wallet->Energy < Bet();
    const int unlocked = _bets->GetUnlockedBetIndex(SpinnerType::Regular);
    if (!shortOfEnergy || _ads->InProcess() || !_needOutOfSpinCheck)
        return false;
    // Spends the check, so further calls return false until the flag is set again.
    _needOutOfSpinCheck = false;
    _signals->Fire(OutOfSpinsSignal{});
    LowerBetTo(unlocked);
    ShouldShowFbPopups(withDelay);
    return true;
}

bool CardsController::ShouldShowFbPopups(bool& withDelay) {
    withDelay = false;
    const auto stats = _data->Get<GameStats>();
    // Despite its name, this method counts the event and opens the popup itself. Without stats the
    // count is taken as 1, so the player gets only the alert. The raised total also frees the
    // minus button in UpdateSpinBetView.
    const int times = stats ? ++stats->TotalTimesOutOfSpins : 1;
    _signals->Fire(OutOfSpinsIncreasedSignal{times});
    if (times == 1) {
        // The first time only warns.
        _alerts->ShowOutOfSpinsAlert();
        return true;
    }
    // Only an offer can be delayed; the first-time alert leaves `withDelay` false.
    withDelay = _checkForOutOfSpinsDelay && _coinAmount > 0;
    // Showing the offer again spends one of its activations and starts its time anew.
    _outOfSpins = OpenOutOfSpins(ReopenOutOfSpinsOffer(), withDelay);
    return true;
}

void CardsController::AdClicked(const std::string& type) {
    if (_mutex->IsLocked())
        return;
    DealerReady(false);
    // The ad comes before the check, as CheckForOutOfSpinsPopup holds back while an ad is in
    // process. The delay it reports is not used here.
    _adController->AdClicked(type);
    bool withDelay = false;
    CheckForOutOfSpinsPopup(withDelay);
}
