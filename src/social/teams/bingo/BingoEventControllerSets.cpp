/*
 * Moves what was earned through three stages: team numbers onto the card, a full card into an
 * item, and a full set into its reward. Numbers earned by the team either wait in a panel for a
 * press or are handed out one at a time by TryGiftingOnlineNumbers, and both ways end in
 * CallANumber. CompletePressed shows the coming item and CompleteClaimPressed gives it; if that
 * fills the set, an animation leads to the toolbox panel and ClaimToolboxPressed. Each claim
 * checks the service again instead of relying on the panel being visible. The remaining handlers
 * let the player ask teammates for an item or give one away.
 */
#include "social/teams/bingo/BingoEventController.h"

#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/BuildingEventCache.h"
#include "data/records/BingoEventRecords.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "events/core/EventService.h"
#include "net/telemetry/EventQueue.h"
#include "social/teams/TeamsService.h"
#include "social/teams/bingo/BingoSignals.h"
#include "social/teams/bingo/DirectMessageSelectGiftController.h"
#include "social/teams/section/TeamsController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/IPopupQueue.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiBlueprintData.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>
#include <cctype>
#include <cmath>

// The numbers that the team earned, completed cards and full sets.

namespace {

// Only a count of exactly 1 takes the singular, so 0 reads as a plural. The lambda takes unsigned
// char because std::tolower is undefined for negative values, which a signed char holds for bytes
// beyond ASCII.
std::string ItemWord(int count) {
    std::string word = Localize(count == 1 ? "BingoItem" : "BingoItems");
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word;
}

} // namespace

// TryGiftingOnlineNumbers holds back while this is true. The completed-card panel and the trade
// panel are not counted here.
bool BingoEventController::AnyPanelShown() const {
    return !_state.EarnedOfflineData->Disabled || !_state.EarnedOnlineData->Disabled ||
           !_state.ToolboxClaimMicropopupData->Disabled || !_state.NeedsUpdateData->Disabled;
}

// The reward texts are filled in whether or not the toolbox panel will be shown. Offline numbers
// go first, and their count already includes the online ones, so the online panel is tried only
// when the offline one stays closed.
void BingoEventController::PreparePanels() {
    auto& reward = *_state.ToolboxClaimMicropopupData;
    reward.CoinsReward = NumberExtensions::PrettyString(_bingo->CollectionCoins(), 1000);
    // Without a building event cache the theme falls back to 0, so the key ends in "Theme0".
    const auto building = _library->Get<BuildingEventCache>();
    reward.Subtitle =
        Localize("BingoCollectionCompletedSubTitleTheme" + std::to_string(building ? building->Theme : 0));
    if (!TrySetEarnedOfflineView())
        TrySetEarnedOnlineView();
}

// Shared by both earned panels. The entries are rebuilt from nothing, and null givers are skipped,
// so there can be fewer faces than the count named in the texts.
void BingoEventController::FillEarnedPanel(BingoEventEarnedOfflineViewData& panel, int count,
                                           std::vector<std::shared_ptr<UserData>>& givers) {
    panel.PiecesEarnedTitle = Localize("BingoWhileAway", count, ItemWord(count));
    panel.PiecesEarnedSubtitle = Format("{0} {1} {2}!", count, Localize("BingoNewItems"), ItemWord(count));
    panel.Entries.clear();
    for (const auto& user : givers)
        if (user)
            panel.Entries.push_back(_userFrames->Of(user));
    panel.SetShown(true);
}

bool BingoEventController::TrySetEarnedOfflineView() {
    int offline = 0;
    if (_needsUpdate || !_bingo->GetBingoNumbersEarnedOffline(offline))
        return false;
    const auto cache = _bingo->Cache();
    // The offer is the smallest of three numbers: all that was earned, the cells still open, and
    // the most that may be offered. With 7 offline and 2 online earned but only 4 cells open, the
    // count is 4, provided the offer limit is not lower still.
    const int count = static_cast<int>(std::min<int64_t>({offline + cache->NumbersEarnedOnline,
                                                          BingoEventService::NumberedCells - cache->NumNumbersHit,
                                                          BingoEventService::MaxNumbersOffered}));
    // New givers are drawn only when the kept list is too short, otherwise each reopening would
    // show other faces for the same numbers.
    if (static_cast<int>(_offlineGifters.size()) < count)
        _bingo->GetRandomTop5GiftersForChips(count, _offlineGifters);
    FillEarnedPanel(*_state.EarnedOfflineData, count, _offlineGifters);
    return true;
}

bool BingoEventController::TrySetEarnedOnlineView() {
    int count = 0;
    if (!_bingo->GetBingoNumbersEarnedOnline(count))
        return false;
    // Notes in the cache how many numbers the panel is offering; CollectOnlineEarned sets this
    // back to 0.
    _bingo->Cache()->NumbersEarnedOnlineButNotCollected = count;
    if (static_cast<int>(_onlineGifters.size()) < count)
        _bingo->GetRandomGiftersForChips(count, _onlineGifters);
    FillEarnedPanel(*_state.EarnedOnlineData, count, _onlineGifters);
    return true;
}

// The count is worked out again from the cache under the same three limits as the panel, so it
// fits the card as it is at the moment of the press.
void BingoEventController::CollectOfflineEarned() {
    const auto cache = _bingo->Cache();
    if (!cache)
        return;
    const int count = static_cast<int>(std::min<int64_t>({cache->NumbersEarnedOffline + cache->NumbersEarnedOnline,
                                                          BingoEventService::NumberedCells - cache->NumNumbersHit,
                                                          BingoEventService::MaxNumbersOffered}));
    _events->Enqueue("bingo-event-offline-items", Json::Object({{"ItemsEarned", count}}));
    CallANumber(count, true, true);
    // Both counters are cleared because the count was taken from their sum. What the limits cut
    // off goes too: with 9 earned and room for 4, four are called and the other 5 are not kept
    // here.
    cache->NumbersEarnedOffline = 0;
    cache->NumbersEarnedOnline = 0;
    _state.EarnedOfflineData->SetShown(false);
    _offlineGifters.clear();
    // Comes after the counters are zero and the panel is hidden, so the tab is rebuilt from the
    // collected state and the same numbers are not offered twice. The signal follows last, for
    // listeners that read the cache.
    OnOpen();
    _signal->Fire<BingoNumbersClaimed>();
}

void BingoEventController::CollectOnlineEarned() {
    const auto cache = _bingo->Cache();
    if (!cache)
        return;
    // Starts at 0 because the return value of the next call is not looked at.
    int count = 0;
    _bingo->GetBingoNumbersEarnedOnline(count);
    _events->Enqueue("bingo-event-online-items", Json::Object({{"ItemsEarned", count}}));
    CallANumber(count, true, false);
    cache->NumbersEarnedOnline = 0;
    cache->NumbersEarnedOnlineButNotCollected = 0;
    _state.EarnedOnlineData->SetShown(false);
    _onlineGifters.clear();
    OnOpen();
    _signal->Fire<BingoNumbersClaimed>();
}

// Hands out at most one waiting number per call and spaces the gifts by an interval that depends
// on how many are waiting. When a check fails the counter is untouched, so the number stays for a
// later call.
void BingoEventController::TryGiftingOnlineNumbers() {
    // Outside the teams' section nothing is gifted, and nothing else need be asked.
    if (_bingo->Paused || _blueprints->CurrentActiveSection != UiBlueprintType::Teams)
        return;
    const auto cache = _bingo->Cache();
    if (!cache || cache->NumbersEarnedOnline == 0 || _bingo->IsGameFinished() || AnyPanelShown() ||
        _popups->HasAnyPopupUp())
        return;
    const BingoEventAddOnData* addOn = _bingo->AddOn();
    // A value of 0 in the add-on data counts as not set, here and for the coefficient below, and
    // the service's own constant is used instead.
    const int base = addOn && addOn->OnlineGiftingBaseIntervalSeconds != 0
                         ? addOn->OnlineGiftingBaseIntervalSeconds
                         : BingoEventService::ONLINE_GIFTING_BASE_INTERVAL_SECONDS;
    const DateTime now = ServerTime::Now();
    // An elapsed time exactly equal to the interval still waits.
    if (_lastOnlineGiftingOccurence != DateTime::MinValue() &&
        now - _lastOnlineGiftingOccurence <= TimeSpan::FromSeconds(base * _onlineGiftingSpeedup))
        return;
    const float coef = addOn && addOn->OnlineGiftingSpeedupCoef != 0 ? addOn->OnlineGiftingSpeedupCoef
                                                                     : BingoEventService::ONLINE_GIFTING_SPEEDUP_COEF;
    // Worked out before the decrement, so the number about to be given still counts. With a
    // coefficient of 0.5 and 4 waiting, the factor is 1 / 2, and a base of 60 seconds becomes a
    // wait of 30. For the last number the count is 1 and the factor 1; after the decrement it
    // would be 0 and could not be divided by.
    _onlineGiftingSpeedup = 1.0f / std::pow(static_cast<float>(cache->NumbersEarnedOnline), coef);
    --cache->NumbersEarnedOnline;
    CallANumber(1, true, false);
    _lastOnlineGiftingOccurence = now;
}

void BingoEventController::CompletePressed() {
    // The button shows only on a full card; a press that comes anyway finds nothing to claim.
    if (_mutex->IsLocked() || !_bingo->IsGameFinished())
        return;
    // Drops the call animations still waiting, so they do not play on behind the panel. The item
    // itself is given only in CompleteClaimPressed.
    _animationQueue.clear();
    const int id = _bingo->GetNextGiftableItemId(true);
    SetTokenAmount();
    _state.CompletedMicropopupData->ItemId = _bingo->GetBingoItemById(id).ID;
    _state.CompletedMicropopupData->SetShown(true);
    SetState(_state);
}

void BingoEventController::CompleteClaimPressed() {
    // Only a full card is claimed, whatever the panel says.
    if (_mutex->IsLocked() || !_bingo->IsGameFinished())
        return;
    _state.GameData->BoardCompletedAnimation->SetShown(false);
    const auto cache = _bingo->Cache();
    // Read before the next game is generated, so the event reports the tokens played on the
    // finished card.
    const int tokens = cache->CurrencyPlayed;
    _bingo->TryGenerateGameAndPlayableSequence(true);
    const BingoItem item = _bingo->GetBingoItemById(_bingo->GetNextGiftableItemId(false));
    _events->Enqueue("bingo-event-board-completed",
                     Json::Object({{"TokensUsed", tokens}, {"PrizeID", item.ID}, {"PrizeName", item.Name}}));
    _bingo->GiftBingoItem(item);
    RefreshBoard();
    // Asked after the item is given, since that very item may be the one that completes the set.
    const bool fullSet = _bingo->IsFullItemSetAvailable();
    if (fullSet) {
        _state.MetagameData->PlayAnim = true;
        _state.MetagameData->AfterPlayAnimCallback = [this] { AfterToolboxCreatedAnimation(); };
    }
    _state.CompletedMicropopupData->SetShown(false);
    SetGameState();
    SetTokenAmount();
    // The new item is animated on its own only when the set is not complete. With a full set the
    // toolbox animation plays instead, and its callback redraws the collection.
    SetMetagameState(!fullSet && !_bingo->IgnoreAnim() ? item.ID : -1);
    SetState(_state);
    _state.MetagameData->Dirtied.Invoke();
    // Cleared only after the last refresh has gone out with it; left set, any later refresh of the
    // collection would carry the flag again.
    _state.MetagameData->PlayAnim = false;
    // After a full set automatic calling stays off, because the toolbox panel is about to ask for
    // the player's attention.
    if (_autoCallWasOnBeforeBoardComplete && !fullSet)
        SwitchAutocall(true);
}

void BingoEventController::SetMetagameData() {
    auto& metagame = *_state.MetagameData;
    metagame.BuildingEventActive = _eventService->IsEventActive(TlEventType::Building);
    metagame.RewardText = Localize("BingoMetagameTitleTwoRewards");
    metagame.CoinRewardText = NumberExtensions::PrettyString(_bingo->CollectionCoins(), 1000);
}

// Rebuilds the collection from the item group named in the cache. If there is no cache or the
// settings do not know the group, the tab asks for an update and the old entries are left alone.
void BingoEventController::SetMetagameState(int animateId) {
    const auto cache = _bingo->Cache();
    std::vector<BingoItem> group;
    if (!cache || !_settings->GetItemGroupById(cache->ItemGroupId, group))
        return SetNeedsUpdate();
    auto& collectibles = _state.MetagameData->CollectibleRender->Collectibles;
    collectibles.clear();
    for (const BingoItem& item : group) {
        auto view = std::make_shared<BingoCollectibleViewData>();
        const int owned = _bingo->GetItemCountById(item.ID);
        view->ID = item.ID;
        view->Count = Format("x{0}", owned);
        view->Enabled = owned > 0;
        // With animateId 7, only item 7 is animated. The test for a negative value keeps -1 from
        // ever matching an ID.
        view->Animate = animateId >= 0 && item.ID == animateId;
        collectibles.push_back(std::move(view));
    }
    _state.MetagameData->CollectibleRender->Dirtied.Invoke();
    _state.MetagameData->Dirtied.Invoke();
}

// Sets the panel either way, so it also closes one that is open when the event has ended or the
// set is no longer full.
void BingoEventController::TryToShowToolboxClaimPopup() {
    const bool shown = _eventService->IsEventActive(TlEventType::Bingo) && _bingo->IsFullItemSetAvailable();
    _state.ToolboxClaimMicropopupData->BuildingEventActive = _eventService->IsEventActive(TlEventType::Building);
    _state.ToolboxClaimMicropopupData->SetShown(shown);
}

// Runs as the callback that CompleteClaimPressed sets for a full set. It shows the panel without
// counting the set again; ClaimToolboxPressed does that on the press.
void BingoEventController::AfterToolboxCreatedAnimation() {
    SetMetagameState(-1);
    _state.MetagameData->PlayAnim = false;
    _state.ToolboxClaimMicropopupData->BuildingEventActive = _eventService->IsEventActive(TlEventType::Building);
    _state.ToolboxClaimMicropopupData->SetShown(true);
}

void BingoEventController::ClaimToolboxPressed() {
    // The set is counted again here: a panel left over from before pays nothing.
    if (!_bingo->IsFullItemSetAvailable()) {
        _state.ToolboxClaimMicropopupData->SetShown(false);
        return;
    }
    _bingo->ClaimFullItemSet();
    _state.ToolboxClaimMicropopupData->SetShown(false);
    // The trade panel shows a count taken when it was opened, which may not hold after the claim.
    HideTrade();
    OnOpen();
}

void BingoEventController::OnCollectiblePressed(const std::shared_ptr<BingoCollectibleViewData>& item) {
    BingoItem known;
    if (!item || !_settings->GetItemWithoutGroupId(item->ID, known)) {
        Log::Error("Couldn't find item by id {0}", item ? item->ID : 0);
        return;
    }
    auto& trade = *_state.CollectibleTradeData;
    const int owned = _bingo->GetItemCountById(known.ID);
    trade.ID = known.ID;
    // One copy is enough to offer a gift, so a player can give away their only one; asking is
    // offered at 0.
    trade.Type = owned >= 1 ? TradeType::Gift : TradeType::Ask;
    trade.CollectibleName = known.LocalizedName();
    trade.Count = Format("x{0}", owned);
    trade.SetShown(true);
}

void BingoEventController::OnCollectibleAsk(const std::shared_ptr<BingoCollectibleTradeViewData>& item) {
    BingoItem asked;
    if (!item || !_settings->GetItemWithoutGroupId(item->ID, asked))
        return;
    const auto cache = _bingo->Cache();
    std::vector<BingoItem> group;
    if (cache)
        _settings->GetItemGroupById(cache->ItemGroupId, group);
    // Finds the first item of the group held more than once, to offer in return. With counts 1, 0
    // and 2 and the second item asked for, the third is offered. Without a cache the group is
    // empty and the plain message is sent.
    const auto spare = std::ranges::find_if(
        group, [&](const BingoItem& candidate) { return _bingo->GetItemCountById(candidate.ID) > 1; });
    const std::string message = spare == group.end() ? Localize("BingoCollectibleAskMessage", asked.LocalizedName())
                                                     : Localize("BingoCollectibleAskMessageWithSpare",
                                                                asked.LocalizedName(), spare->LocalizedName());
    // The chat opens only once the message was sent; the trade panel closes whatever the outcome.
    _teams->SendChatMessage(message, [this](bool success, int64_t) {
        if (success)
            _teamsController->SwitchTab(TeamsTabType::Chat, true);
    });
    HideTrade();
}

void BingoEventController::OnCollectibleGift(const std::shared_ptr<BingoCollectibleTradeViewData>& item) {
    BingoItem known;
    // Counts the item again, as the last copy may have gone since the panel opened. In that case
    // the panel just closes.
    if (item && _settings->GetItemWithoutGroupId(item->ID, known) && _bingo->GetItemCountById(known.ID) > 0)
        _orchestrator->Open<DirectMessageSelectGiftController>(known);
    HideTrade();
}

void BingoEventController::HideTrade() {
    _state.CollectibleTradeData->SetShown(false);
}
