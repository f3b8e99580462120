#include "game/attack/popups/AttackCongratsController.h"

#include "core/extensions/NumberExtensions.h"
#include "core/extensions/StringExtensions.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/profile/FriendConnection.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/RewardTarget.h"
#include "economy/rewards/RewardService.h"
#include "economy/signals/IncrementAchievementSignal.h"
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
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(AttackCongratsController);
REGISTER_WINDOW_KIND(AttackCongrats, {.ScreenPiece = true, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(AttackCongratsView);
REGISTER_COMPONENT(AttackCongratsFacebookView);
REGISTER_COMPONENT(AttackConfettiView);
REGISTER_COMPONENT(AttackCongratsWindow);

void AttackCongratsView::Render() {
    _title->SetText(StringExtensions::ToUpper(State.Title));
    // The shield's title sits a little higher than the victory's.
    _title->Object().SetAnimatedOffset({0, State.Shielded ? TitleShieldPos - TitleDefaultPos : 0});
    _title->SetColor(State.Shielded ? _loseColor : _winColor);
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

void AttackCongratsWindow::SetState(const ViewData& state) {
    _congrats->SetState(state.CongratsView);
    _iconLoggedIn->SetState(state.InvIcon);
    _iconRegular->SetState(state.InvIcon);
    SetLadder(state);
}

std::string InviteShareText(InviteFriendsService& invites, const RewardService& rewards, const Library& library,
                            bool raid, bool boardGame) {
    const std::string word =
        raid ? (boardGame ? StringExtensions::ToUpper(Localize("Rolls")) : "<sprite name=\"Energy\">") : "";
    if (invites.ShowBonus()) {
        const int64_t energy = invites.GetSuperInviteEnergyAmount();
        return raid ? "+" + std::to_string(energy) + " " + StringExtensions::ToUpper(Localize("Free")) + " " + word
                    : "+" + std::to_string(energy);
    }
    const int friends = static_cast<int>(FriendConnectionsExtensions::GetSafe(library.Get<FriendConnections>()).size());
    const auto items = rewards.GetRewardItems(RewardTarget::InviteFriends(friends));
    return items ? rewards.GetSingleRewardText(*items, true) : "";
}

void AttackCongratsController::OpenWithCallback(bool shielded, std::string attackInfo, int64_t attackAmount,
                                                std::function<void()> onClaim) {
    _shielded = shielded;
    _info = std::move(attackInfo);
    _amount = attackAmount;
    _onClaim = std::move(onClaim);
    _orchestrator->Open<AttackCongratsController>();
}

void AttackCongratsController::OnWindowBound() {
    _viewData.FacebookView.Title = Localize("Invite");
    On(AttackCongratsView::EventButtonPressed, &AttackCongratsController::Claim);
    On(AttackCongratsFacebookView::EventButtonPressed, &AttackCongratsController::Share);
    On(SmallLeaderboardEntry::EventClicked, &AttackCongratsController::OnElementClicked);
}

void AttackCongratsController::OnOpen() {
    _orchestrator->Close<InfoPanelController>();
    _viewData.FocusPlayer = false;
    SetMainView();
    SetState(_viewData);
    _updateStates = true;
    TimeNextUpdate = Time::Now() + StateUpdateDeltaTime;
    _events->Enqueue("attack-congrats-open");
}

void AttackCongratsController::OnUpdate() {
    if (!_updateStates || Time::Now() <= TimeNextUpdate)
        return;
    SetMainView();
    SetFooterView();
    _viewData.FocusPlayer = true;
    SetState(_viewData);
    _updateStates = false;
}

void AttackCongratsController::SetMainView() {
    _viewData.CongratsView = {.Title = Localize(_shielded ? "Shield" : "Victory"),
                              .Subtitle = _info,
                              .Amount = NumberExtensions::PrettyString(_amount, 1000),
                              .Shielded = _shielded};
    _viewData.ConfettiView.Animate = !_shielded;
}

void AttackCongratsController::SetFooterView() {
    _viewData.EntryData.clear();
    _viewData.FriendsListActive =
        GetLeaderboardViewDatas(_viewData.EntryData, _social->AllRelationships(), *_library, *_frames,
                                static_cast<int>(_wallet->GetCount(CurrencyType::Tickets)), _viewData.UserPosition);
    const bool boardGame = _groups->InGroup(ConfigManifestService::BOARD_GAME);
    if (boardGame)
        _viewData.InvIcon.Group = AbGroupSwapViewData::GroupType::BoardGameSection;
    _viewData.ShareTextData = {.Text = InviteShareText(*_invites, *_rewards, *_library, false, boardGame)};
}

void AttackCongratsController::Claim() {
    if (_ads->IsInterstitialAdAvailable())
        _ads->ShowInterstitialVideo([this] { OnClaim(); });
    else
        OnClaim();
}

void AttackCongratsController::OnClaim() {
    _signal->Fire(StartCoinAnimationSignal{.UnitIndex = -1, .SortingOrder = 1500});
    if (_onClaim) {
        _onClaim();
    } else {
        _wallet->TryDeposit(PlayerCurrency::Coins(CoinsWithoutCallback), CurrencyOperationContext::Attack(-1));
        _signal->Fire(IncrementAchievementSignal{AchievementType::Coins, CoinsWithoutCallback});
    }
    Dismiss();
}

void AttackCongratsController::Share() {
    _invites->OpenController(BlueprintType());
}

void AttackCongratsController::OnElementClicked(const std::shared_ptr<SmallLeaderboardEntryViewData>& entry) {
    const auto me = _library->Get<MeUserData>();
    if (!entry || !entry->User || (me && entry->User->UserId() == me->UserId()))
        return;
    _orchestrator->Open<InfoPanelController>(
        InfoPanelController::LeaderboardPlayerTarget(entry->ScreenPosition, entry->User, 2));
}

std::unique_ptr<IAutomationAction> AttackCongratsController::Automate(IAutomationStrategy&) {
    if (!IsOpen())
        return nullptr;
    if (SceneObject* claim = Window->Object().Find("Claim"))
        return std::make_unique<PressOnProp>(*claim);
    return std::make_unique<IdleAction>();
}
