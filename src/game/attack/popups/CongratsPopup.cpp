/*
 * Drives the popup that shows the result of an attack or a raid. Prepare stores the result before
 * the opening, OnOpen shows the main block at once, and OnUpdate adds the ladder and the invite
 * line in a second pass shortly after. Both passes write into the shared _viewData and hand it
 * whole to the window, whose child views copy it to labels. A claim waits for an interstitial if
 * one is available, runs the stored callback or the default payment, and then dismisses the popup.
 */
#include "game/attack/popups/CongratsPopup.h"

#include "core/extensions/NumberExtensions.h"
#include "core/extensions/StringExtensions.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/profile/FriendConnection.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/RewardTarget.h"
#include "economy/rewards/RewardService.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/async/Time.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "game/engagement/ads/AdService.h"
#include "net/telemetry/EventQueue.h"
#include "social/friends/info/InfoPanelController.h"
#include "social/friends/invites/InviteFriendsService.h"
#include "social/friends/social/SocialService.h"
#include "social/friends/views/UserFrames.h"
#include "ui/anim/CoinAnimationSignals.h"
#include "ui/automation/AutomationActions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_COMPONENT(AttackCongratsView);
REGISTER_COMPONENT(RaidCongratsView);
REGISTER_COMPONENT(AttackCongratsFacebookView);
REGISTER_COMPONENT(AttackConfettiView);

void AttackCongratsView::Render() {
    // The offset is relative to the default position: a shield gives 553 - 530 = 23, and a victory
    // sets it back to 0, so a view that is rendered again for the other outcome does not keep the
    // old height.
    _title->SetText(StringExtensions::ToUpper(State.Title));
    // The shield's title sits a little higher than the victory's.
    _title->Object().SetAnimatedOffset({0, State.Shielded ? TitleShieldPos - TitleDefaultPos : 0});
    _title->SetColor(State.Shielded ? _loseColor : _winColor);
    _subtitle->SetText(State.Subtitle);
    _coins->SetText(State.Amount);
}

void RaidCongratsView::Render() {
    _title->SetText(StringExtensions::ToUpper(State.Title));
    _title->SetColor(_winColor);
    // The outline is the title style's own unless the template sets one.
    if (!_winOutlineColor)
        _winOutlineColor = _title->OutlineColor();
    // The title's own outline has to be read before this first overwrite; afterwards the stored
    // value is used, so the dereference finds a value on each render.
    _title->SetOutlineColor(*_winOutlineColor);
    _subtitle->SetText(State.Subtitle);
    _coins->SetText(State.Amount);
}

void AttackCongratsFacebookView::Render() {
    _text->SetText(State.Title);
}

void AttackConfettiView::Render() {
    _confetti->SetActive(State.Animate);
    for (ParticleSystem* particles : _confetti->GetComponentsInChildren<ParticleSystem>()) {
        if (State.Animate)
            particles->Play();
        else
            particles->Pause();
    }
}

// With a bonus of 25 an attack gets "+25", while a raid gets "+25", the upper-cased word for
// "Free" and then either the word for rolls or the energy sprite, depending on boardGame. Without
// a bonus neither flag matters.
std::string InviteShareText(InviteFriendsService& invites, const RewardService& rewards, const Library& library,
                            bool raid, bool boardGame) {
    const std::string word =
        raid ? (boardGame ? StringExtensions::ToUpper(Localize("Rolls")) : "<sprite name=\"Energy\">") : "";
    if (invites.ShowBonus()) {
        const int64_t energy = invites.GetSuperInviteEnergyAmount();
        return raid ? "+" + std::to_string(energy) + " " + StringExtensions::ToUpper(Localize("Free")) + " " + word
                    : "+" + std::to_string(energy);
    }
    // The reward is looked up by the current number of friend connections. When that count has no
    // reward items, the line stays empty.
    const int friends = static_cast<int>(FriendConnectionsExtensions::GetSafe(library.Get<FriendConnections>()).size());
    const auto items = rewards.GetRewardItems(RewardTarget::InviteFriends(friends));
    return items ? rewards.GetSingleRewardText(*items, true) : "";
}

// Has to run before the window opens, because OnOpen builds the main block from these fields. An
// empty onClaim is valid and selects the default payment in OnClaim.
void CongratsControllerBase::Prepare(bool shielded, std::string info, int64_t amount, std::function<void()> onClaim) {
    _shielded = shielded;
    _info = std::move(info);
    _amount = amount;
    _onClaim = std::move(onClaim);
}

void CongratsControllerBase::OnWindowBound() {
    // The invite caption does not depend on the result, so it is set once per binding; SetMainView
    // and SetFooterView leave it alone.
    _viewData.FacebookView.Title = Localize("Invite");
    On(AttackCongratsView::EventButtonPressed, &CongratsControllerBase::Claim);
    On(AttackCongratsFacebookView::EventButtonPressed, &CongratsControllerBase::Share);
    On(SmallLeaderboardEntry::EventClicked, &CongratsControllerBase::OnElementClicked);
}

void CongratsControllerBase::OnOpen() {
    _orchestrator->Close<InfoPanelController>();
    // The first SetState passes on whatever entries _viewData still holds, as only SetFooterView
    // rebuilds them. With the focus off, the ladder does not move to the player until the new list
    // is there.
    _viewData.FocusPlayer = false;
    SetMainView();
    SetState(_viewData);
    _updateStates = true;
    // Delays the ladder and invite line: a popup opened at 10.0 s builds them in the first update
    // after 10.3 s.
    TimeNextUpdate = Time::Now() + StateUpdateDeltaTime;
    // The raid's own event, "raid-congrats", is sent by AltRaidController just before it opens
    // this popup.
    if (!IsRaid())
        _events->Enqueue("attack-congrats-open");
}

// Does its work once per opening: the flag is cleared at the end, and only OnOpen sets it again.
void CongratsControllerBase::OnUpdate() {
    if (!_updateStates || Time::Now() <= TimeNextUpdate)
        return;
    SetMainView();
    SetFooterView();
    _viewData.FocusPlayer = true;
    SetState(_viewData);
    _updateStates = false;
}

void CongratsControllerBase::SetMainView() {
    _viewData.CongratsView = {.Title = Localize(_shielded ? "Shield" : "Victory"),
                              .Subtitle = _info,
                              .Amount = NumberExtensions::PrettyString(_amount, 1000),
                              .Shielded = _shielded};
    _viewData.ConfettiView.Animate = !_shielded;
}

void CongratsControllerBase::SetFooterView() {
    _viewData.EntryData.clear();
    // The list is emptied first so that entries do not pile up over several openings. The result
    // decides which of the window's two share blocks is visible.
    _viewData.FriendsListActive =
        GetViewDatas(_viewData.EntryData, _social->AllRelationships(), *_library, *_frames,
                     static_cast<int>(_wallet->GetCount(CurrencyType::Tickets)), _viewData.UserPosition);
    const bool boardGame = _groups->InGroup(ConfigManifestService::BOARD_GAME);
    _viewData.InvIcon.Group =
        boardGame ? AbGroupSwapViewData::GroupType::BoardGameSection : AbGroupSwapViewData::GroupType::None;
    _viewData.ShareTextData = {.Text = InviteShareText(*_invites, *_rewards, *_library, IsRaid(), boardGame)};
}

// The claim is the ad's continuation, so the payment and the dismissal wait until the ad service
// calls back.
void CongratsControllerBase::Claim() {
    if (_ads->IsInterstitialAdAvailable())
        _ads->ShowInterstitialVideo([this] { OnClaim(); });
    else
        OnClaim();
}

void CongratsControllerBase::OnClaim() {
    // The attack's coins fly before the attack screen hands back; the raid's once the raid is over.
    if (!IsRaid())
        FlyCoins();
    // For a raid the coins were already deposited in PayLoot, so a callback means that nothing is
    // paid here. Without one, 2000 coins are deposited and the same 2000 are counted for the
    // achievement.
    if (_onClaim) {
        _onClaim();
    } else {
        _wallet->TryDeposit(PlayerCurrency::Coins(CoinsWithoutCallback), CurrencyOperationContext::Attack(-1));
        _signal->Fire(IncrementAchievementSignal{AchievementType::Coins, CoinsWithoutCallback});
    }
    if (IsRaid()) {
        if (const auto stats = _library->Get<GameStats>())
            stats->RaidStarted = false;
        FlyCoins();
    }
    Dismiss();
}

void CongratsControllerBase::FlyCoins() {
    _signal->Fire(StartCoinAnimationSignal{.UnitIndex = -1, .SortingOrder = 1500});
}

void CongratsControllerBase::Share() {
    _invites->OpenController(BlueprintType());
}

void CongratsControllerBase::OnElementClicked(const std::shared_ptr<SmallLeaderboardEntryViewData>& entry) {
    const auto me = _library->Get<MeUserData>();
    // A click on an empty entry or on the player's own entry opens nothing. If the own profile is
    // not in the library, the second check is skipped.
    if (!entry || !entry->User || (me && entry->User->UserId() == me->UserId()))
        return;
    _orchestrator->Open<InfoPanelController>(
        InfoPanelController::LeaderboardPlayerTarget(entry->ScreenPosition, entry->User, 2));
}

// Gives no action while closed and idles while the claim object is missing or the opening
// animation runs. A window without an Animator counts as ready.
std::unique_ptr<IAutomationAction> CongratsControllerBase::Automate(IAutomationStrategy&) {
    if (!IsOpen())
        return nullptr;
    // The claim is pressed once the popup has finished opening.
    const auto* animator = Window->Object().GetComponent<Animator>();
    SceneObject* claim = Window->Object().Find("Claim");
    if (claim && (!animator || animator->IsInState("Open")))
        return std::make_unique<PressOnProp>(*claim);
    return std::make_unique<IdleAction>();
}
