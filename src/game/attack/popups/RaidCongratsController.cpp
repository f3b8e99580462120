#include "game/attack/popups/RaidCongratsController.h"

#include "core/extensions/NumberExtensions.h"
#include "core/extensions/StringExtensions.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "game/attack/RaidService.h"
#include "game/engagement/ads/AdService.h"
#include "social/friends/info/InfoPanelController.h"
#include "social/friends/invites/InviteFriendsService.h"
#include "social/friends/social/SocialService.h"
#include "ui/anim/CoinAnimationSignals.h"
#include "ui/automation/AutomationActions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(RaidCongratsController);
REGISTER_WINDOW_KIND(RaidCongrats, {.ScreenPiece = true, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(RaidCongratsView);
REGISTER_COMPONENT(RaidCongratsWindow);

void RaidCongratsView::Render() {
    _title->SetText(StringExtensions::ToUpper(State.Title));
    _title->SetColor(_winColor);
    _subtitle->SetText(State.Subtitle);
    _coins->SetText(State.Amount);
}

void RaidCongratsWindow::SetState(const ViewData& state) {
    _congrats->SetState(state.CongratsView);
    SetLadder(state);
}

void RaidCongratsController::OpenWithCallback(std::string attackInfo, int64_t attackAmount,
                                              std::function<void()> onClaim) {
    _info = std::move(attackInfo);
    _amount = attackAmount;
    _onClaim = std::move(onClaim);
    _orchestrator->Open<RaidCongratsController>();
    _raids->SetLargeVictim(false);
    _raids->SetNonConfigVictim(false);
}

void RaidCongratsController::OnWindowBound() {
    _viewData.FacebookView.Title = Localize("Invite");
    On(AttackCongratsView::EventButtonPressed, &RaidCongratsController::Claim);
    On(AttackCongratsFacebookView::EventButtonPressed, &RaidCongratsController::Share);
    On(SmallLeaderboardEntry::EventClicked, &RaidCongratsController::OnElementClicked);
}

void RaidCongratsController::OnOpen() {
    _orchestrator->Close<InfoPanelController>();
    _viewData.FocusPlayer = false;
    SetMainView();
    SetState(_viewData);
    _updateStates = true;
    TimeNextUpdate = Time::Now() + StateUpdateDeltaTime;
}

void RaidCongratsController::OnUpdate() {
    if (!_updateStates || Time::Now() <= TimeNextUpdate)
        return;
    SetMainView();
    SetFooterView();
    _viewData.FocusPlayer = true;
    SetState(_viewData);
    _updateStates = false;
}

void RaidCongratsController::SetMainView() {
    _viewData.CongratsView = {
        .Title = Localize("Victory"), .Subtitle = _info, .Amount = NumberExtensions::PrettyString(_amount, 1000)};
    _viewData.ConfettiView.Animate = true;
}

void RaidCongratsController::SetFooterView() {
    _viewData.EntryData.clear();
    _viewData.FriendsListActive =
        GetLeaderboardViewDatas(_viewData.EntryData, _social->AllRelationships(), *_library, *_frames,
                                static_cast<int>(_wallet->GetCount(CurrencyType::Tickets)), _viewData.UserPosition);
    _viewData.ShareTextData = {.Text = InviteShareText(*_invites, *_rewards, *_library, true,
                                                       _groups->InGroup(ConfigManifestService::BOARD_GAME))};
}

void RaidCongratsController::Claim() {
    if (_ads->IsInterstitialAdAvailable())
        _ads->ShowInterstitialVideo([this] { OnClaim(); });
    else
        OnClaim();
}

void RaidCongratsController::OnClaim() {
    if (_onClaim) {
        _onClaim();
    } else {
        _wallet->TryDeposit(PlayerCurrency::Coins(CoinsWithoutCallback), CurrencyOperationContext::Attack(-1));
        _signal->Fire(IncrementAchievementSignal{AchievementType::Coins, CoinsWithoutCallback});
    }
    if (const auto stats = _library->Get<GameStats>())
        stats->RaidStarted = false;
    _signal->Fire(StartCoinAnimationSignal{.UnitIndex = -1, .SortingOrder = 1500});
    Dismiss();
}

void RaidCongratsController::Share() {
    _invites->OpenController(BlueprintType());
}

void RaidCongratsController::OnElementClicked(const std::shared_ptr<SmallLeaderboardEntryViewData>& entry) {
    const auto me = _library->Get<MeUserData>();
    if (!entry || !entry->User || (me && entry->User->UserId() == me->UserId()))
        return;
    _orchestrator->Open<InfoPanelController>(
        InfoPanelController::LeaderboardPlayerTarget(entry->ScreenPosition, entry->User, 2));
}

std::unique_ptr<IAutomationAction> RaidCongratsController::Automate(IAutomationStrategy&) {
    if (!IsOpen())
        return nullptr;
    const auto* animator = Window->Object().GetComponent<Animator>();
    SceneObject* claim = Window->Object().Find("Claim");
    if (claim && (!animator || animator->IsInState("Open")))
        return std::make_unique<PressOnProp>(*claim);
    return std::make_unique<IdleAction>();
}
