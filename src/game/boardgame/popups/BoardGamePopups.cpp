/*
 * Drives the board game's small popups, which mostly share one pattern: Open unpacks the
 * parameters into members, OnOpen builds the view data from them, and OnClose starts whatever
 * comes next. Follow-up callbacks are taken out of their member before they run, because a button
 * press and the closing it causes can both reach them. A large prize or chest without usable
 * parameters dismisses itself on opening. The chest adds a countdown, an opened state and a
 * delayed close on top of this.
 */
#include "game/boardgame/popups/BoardGamePopups.h"

#include "assets/holders/CataloguedSpriteAtlasRefHolder.h"
#include "core/extensions/NumberExtensions.h"
#include "core/threading/AsyncProcessor.h"
#include "data/configs/ConfigManifestService.h"
#include "economy/CurrencyTweens.h"
#include "economy/rewards/RewardService.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "events/core/rewards/EventRewardRows.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/BoardTranslators.h"
#include "game/boardgame/scene/BoardSceneController.h"
#include "game/boardgame/window/BoardGameController.h"
#include "net/telemetry/EventQueue.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/InfoMsngrService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(BoardGameRewardController);
REGISTER_SERVICE(BoardGameAllBoardsCompleteController);
REGISTER_SERVICE(BoardGameLockedController);
REGISTER_SERVICE(BoardGameHypeController);
REGISTER_SERVICE(BoardLargePrizeController);
REGISTER_SERVICE(BoardChestClaimController);
REGISTER_WINDOW_KIND(BoardGameReward, {.SubPopup = true, .HighlightsHeader = true});
REGISTER_WINDOW_KIND(BoardGameAllBoardsComplete, {.SubPopup = true, .HighlightsHeader = true});
REGISTER_WINDOW_KIND(BoardGameLocked, {.PopupRank = 40});
REGISTER_WINDOW_KIND(BoardGameHype, {.PopupRank = 41});
REGISTER_WINDOW_KIND(BoardLargePrize, {.SubPopup = true, .BackCloses = false});
REGISTER_WINDOW_KIND(BoardChestClaim, {.SubPopup = true, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(BoardGameRewardWindow);
REGISTER_COMPONENT(BoardGameAllBoardsCompleteWindow);
REGISTER_COMPONENT(BoardGameLockedWindow);
REGISTER_COMPONENT(BoardGameHypeWindow);
REGISTER_COMPONENT(BoardLargePrizeWindow);
REGISTER_COMPONENT(BoardChestClaimWindow);

void BoardGameRewardController::Open(const std::any& parameters) {
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing.
    // The copy is made before the base class opens the window, since OnOpen reads the level from
    // it.
    if (const auto* given = std::any_cast<BoardGameRewardParameters>(&parameters))
        _rewardParameters = *given;
    WiredControllerBase::Open(parameters);
}

void BoardGameRewardController::OnOpen() {
    const std::vector<PlayerCurrency> rewards = _service->GetChapterRewards(_rewardParameters.Level);
    if (!rewards.empty()) {
        // Each reward adds its type, a colon, its count and a semicolon with a space, so counts of
        // 50 and 3 give a text like "TypeA:50; TypeB:3; ", with the trailing separator kept.
        std::string text;
        for (const PlayerCurrency& reward : rewards)
            text += Format("{}:{}; ", ToString(reward.Type), reward.Count);
        _events->Enqueue("board-game-completed",
                         Json::Object({{"MapCompleted", _rewardParameters.Level}, {"Rewards", text}}));
        _state = {Localize("BoardCompleted"), Localize("BoardCompletedSubtitle"), {}};
        for (const PlayerCurrency& reward : rewards)
            _state.LocationRewards.push_back(_service->GetRewardEntry(reward, true));
    }
    SetState(_state);
}

void BoardGameRewardController::CloseAndGoOn() {
    Dismiss();
    GoOn();
}

void BoardGameRewardController::GoOn() {
    // Once only: the closing that follows the button's comes here again.
    if (const auto done = std::exchange(_rewardParameters.OnDone, nullptr))
        done();
}

void BoardGameRewardWindow::SetState(const ViewData& state) {
    _title->SetText(state.Title);
    _subtitle->SetText(state.Subtitle);
    _rewards->SetState(state.LocationRewards);
}

void BoardGameAllBoardsCompleteController::OnOpen() {
    SetState({Localize("BoardGameAllBoardsCompleteTitle"), Localize("BoardGameAllBoardsCompleteSubtitle")});
}

// However the news goes, by its button or the back key, outside the group the board goes with it: there is no board
// left to play.
void BoardGameAllBoardsCompleteController::OnClose() {
    if (!_manifest->InGroup(ConfigManifestService::BOARD_GAME)) {
        _orchestrator->Close<BoardGameController>();
        _orchestrator->Close<BoardSceneController>();
    }
}

void BoardGameLockedController::OnOpen() {
    // The number of spins is read once, on opening; the text does not follow it while the notice
    // stays open.
    SetState({Localize("BoardGameLockedTitle"),
              Localize("BoardGameLockedSpinsSubtitle", _service->GetHowManySpinsNeedsToBeDoneToUnlock())});
}

void BoardGameHypeController::Open(const std::any& parameters) {
    const auto* spinner = std::any_cast<bool>(&parameters);
    // True only when a bool holding true was passed; no parameter or one of another type gives
    // false. It is set on each opening, so an earlier value cannot steer this closing.
    _fromSpinner = spinner && *spinner;
    WiredControllerBase::Open(parameters);
}

void BoardGameHypeController::OnOpen() {
    _mainMechanic->SetAutoSpinState(false);
    // The cache may be null; the notice is then still shown, but nothing records that it was.
    if (BoardGameEventCache* cache = _service->Cache())
        cache->HypeWasShown = true;
    SetState({Localize("BoardGameHypeTitle"), Localize("BoardGameHypeDescription")});
}

void BoardGameHypeController::OnClose() {
    // Opened from the spinner, the notice has interrupted spinning, which OnOpen switched to
    // manual, so control goes back to the main mechanic; otherwise only the queue of further
    // popups is checked.
    if (_fromSpinner)
        _mainMechanic->CheckPopupsAndTryAutoSpin();
    else
        _infoMessenger->CheckAdditionalPopups();
}

void BoardLargePrizeController::Open(const std::any& parameters) {
    const auto* info = std::any_cast<std::shared_ptr<BoardLargePrizeInfo>>(&parameters);
    // A parameter of another type clears the info, so a prize from an earlier opening cannot show
    // again; OnOpen then dismisses the popup.
    _info = info ? *info : nullptr;
    WiredControllerBase::Open(parameters);
}

void BoardLargePrizeController::OnOpen() {
    if (!_info)
        return Dismiss();
    SetState({"+" + NumberExtensions::PrettyString(_info->PrizeAmount)});
}

void BoardLargePrizeController::CloseAndGoOn() {
    Dismiss();
    GoOn();
}

void BoardLargePrizeController::GoOn() {
    // Emptying the member first makes a second call do nothing, while the local pointer keeps the
    // callback alive as it runs, even if it opens this popup again with a new prize.
    if (const auto info = std::exchange(_info, nullptr); info && info->Callback)
        info->Callback();
}

void BoardLargePrizeWindow::SetState(const ViewData& state) {
    _amountText->SetText(state.Amount);
}

void BoardChestClaimController::Open(const std::any& parameters) {
    const auto* data = std::any_cast<std::shared_ptr<BoardChestClaimData>>(&parameters);
    // Three things must hold: the parameter has the right type, the pointer is not null and there
    // is at least one reward. Failing any of them leaves null, on which OnOpen dismisses and
    // OnUpdate does nothing.
    _data = data && *data && !(*data)->Rewards.empty() ? *data : nullptr;
    _openedOnce = false;
    _autoOpenTimer = AutoOpenSeconds;
    WiredControllerBase::Open(parameters);
}

void BoardChestClaimController::OnWindowBound() {
    On("BONUS_PRIZE_OPEN", &BoardChestClaimController::OpenPrize);
    On("CLOSE", &BoardChestClaimController::CloseOnce);
}

void BoardChestClaimController::OnOpen() {
    _done = false;
    if (!_data)
        return Dismiss();
    _state = {RewardService::CreateRewardViewDatas(_data->Rewards, true), false, _data->ImageID};
    SetState(_state);
}

void BoardChestClaimController::OnUpdate() {
    if (_openedOnce || !_data)
        return;
    // Counts down by frame time: from 2 seconds with frames of 0.5 it goes 1.5, 1, 0.5, 0, and the
    // fourth update opens the chest.
    _autoOpenTimer -= Time::Delta();
    if (_autoOpenTimer <= 0)
        OpenPrize();
}

void BoardChestClaimController::OpenPrize() {
    // The tap and the timer both come here and the first one wins; the flag also stops the
    // countdown in OnUpdate.
    if (std::exchange(_openedOnce, true))
        return;
    _state.Claim = true;
    SetState(_state);
}

void BoardChestClaimController::CloseOnce() {
    // The popup stays up for another 0.75 seconds after the first press, and this flag swallows
    // further presses so that only one delayed close is scheduled. OnOpen clears it for the next
    // chest.
    if (std::exchange(_done, true))
        return;
    _state.Claim = false;
    SetState(_state);
    _async->Delay(TimeSpan::FromSeconds(0.75), this, &BoardChestClaimController::CloseNow);
}

void BoardChestClaimController::CloseNow() {
    Dismiss();
}

void BoardChestClaimController::OnClose() {
    // The data is taken out before the callback runs, so a callback that opens another chest does
    // not have its new data wiped here. A callback also skips the unfreezing of coins and hard
    // currency below, which happens only without one.
    const auto data = std::exchange(_data, nullptr);
    if (data && data->Callback)
        return data->Callback();
    _currencyTweens->FreezeCoins(false);
    _currencyTweens->FreezeDisplayValue(CurrencyType::HardCurrency, false);
    _infoMessenger->CheckAdditionalPopups();
}

void BoardChestClaimWindow::SetState(const ViewData& state) {
    _rewards->SetState(state.RewardData);
    _closed->SetActive(!state.Claim);
    _opened->SetActive(state.Claim);
    // Each state change loads the picture again, so a load still under way is dropped first;
    // otherwise a late result could replace the newer picture.
    _loading.Cancel();
    _loading = ShowChest(BoardItemTranslator::Instance().Translate({state.ImageId, BoardTileItemType::Chest}));
}

// The name is taken by value because the coroutine may still need it after the caller's temporary
// is gone. No name, or a load that yields no sprite, hides the picture instead of leaving an old
// one visible.
Async<> BoardChestClaimWindow::ShowChest(std::optional<StringHash> name) {
    SpritePtr sprite =
        name ? co_await CataloguedSpriteAtlasRefHolder::LoadSprite({BoardItemBundle, name->Value()}) : nullptr;
    _chest->Object().SetActive(sprite != nullptr);
    if (sprite)
        _chest->SetSprite(std::move(sprite));
}
