// What the landing tile pays, the orders of the board, and what follows when the token has stopped.
#include "core/extensions/RandomExtensions.h"
#include "core/math/Rounding.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "data/configs/DynamicConfig.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "engine/system/Random.h"
#include "events/core/EventService.h"
#include "events/core/EventSettings.h"
#include "events/core/rewards/EventRewardRowData.h"
#include "events/playroom/BoardGameAddOns.h"
#include "events/playroom/BoardGameEventSettings.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/BoardGameSignals.h"
#include "game/boardgame/popups/BoardGamePopupArguments.h"
#include "game/boardgame/scene/BoardSceneController.h"
#include "game/boardgame/window/BoardGameController.h"
#include "net/telemetry/EventQueue.h"
#include "shell/popups/EconomyInfoPopups.h"
#include "social/friends/badges/AvatarBadgeService.h"
#include "ui/anim/CoinAnimationSignals.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

namespace {

/// The telemetry's form of paid rewards: {"Type": ..., "Rewards": [...]}.
Json Collected(std::string_view type, const std::vector<PlayerCurrency>& rewards) {
    Json list = Json::Array();
    for (const PlayerCurrency& reward : rewards)
        list.Add(ToJson(reward));
    return Json::Object({{"Type", type}, {"Rewards", std::move(list)}});
}

bool IsToolbox(CurrencyType type) {
    return type == CurrencyType::ToolBoxRegular || type == CurrencyType::ToolBoxSpecial;
}

} // namespace

void BoardGameEventService::Deposit(const PlayerCurrency& reward, const CurrencyOperationContext& context) {
    _currency->TryDeposit(reward, context);
}

// Pays for the current tile before its animation plays. It has to run before PlayerMovementDone,
// which reads the _addedCollectibleId set here through GiveCollectible, and before
// ItemCollectAnimDone, which empties the tile and works out the shown amounts from the counters
// raised here.
void BoardGameEventService::RedeemTileRewards() {
    BoardPieceViewData* tile = CurrentTile();
    BoardGameEventCache* cache = Cache();
    if (!tile || !cache)
        return;
    // The large prize, cards and blank tiles return early and so leave the threshold as it is.
    if (tile->Data.PieceType == BoardTileKind::LargePrize)
        return GiveLargePrize(tile->ItemId);
    // A card pays nothing yet: its rewards go out through GiveCardReward.
    if (tile->Data.PieceType == BoardTileKind::Card) {
        _boardGameController->FreezeRollDisplay(true);
        _boardGameController->PrepareLandedOnCard();
        return;
    }
    if (tile->ItemId == 0) {
        Log::Error("Will Land on Blank");
        return;
    }
    switch (tile->ItemType) {
        using enum BoardTileItemType;
    case Collectible: GiveCollectible(tile->ItemId, false); break;
    case ItemPack: GiveItemPack(tile->ItemId); break;
    case Gift: GiveGift(); break;
    // The chest on the tile, which need not be the next one by count.
    case Chest: GiveChest(tile->ItemId - 1); break;
    default: break;
    }
    // Attack and raid tiles get here too, through the default case, and use up one of the budget
    // that TryAdjustThreshold refills.
    --cache->Threshold;
}

// Adds one collectible to the visible order that wants it, or pays coins if none does. The debug
// flag leaves out the telemetry, but progress and coins are still given.
void BoardGameEventService::GiveCollectible(int collectibleId, bool debug) {
    BoardGameEventCache* cache = Cache();
    if (!cache || !GetLevelProgressConfig(cache->Level))
        return;
    const std::vector<BoardProgressItem> visible = GetCurrentProgressItems(VisibleOrders);
    const auto order = std::ranges::find(visible, collectibleId, &BoardProgressItem::CollectibleId);
    // _addedCollectibleId is not set on this path, which is how PlayerMovementDone knows to let
    // the item disappear instead of showing it as collected.
    if (order == visible.end()) {
        const PlayerCurrency reward = _adjustment->AdjustCoinAmountWithCoef(PlayerCurrency::Coins(1'000'000));
        if (!debug)
            _eventQueue->Enqueue("board-game-collectible",
                                 Json::Object({{"Type", "Collectible"},
                                               {"OrderId", collectibleId},
                                               {"Reward", Format("{}:{}", ToString(reward.Type), reward.Count)}}));
        Deposit(reward, CurrencyOperationContext::BoardGameCompensationForInactiveOrder());
        return;
    }
    auto& items = cache->Progress.Items;
    // Progress is kept per order id, and an order has no entry until its first item. The new entry
    // starts at 0 and the increment below makes it 1.
    auto entry = std::ranges::find(items, order->Id, &BoardProgressItem::Id);
    if (entry == items.end())
        entry = items.insert(items.end(), {order->Id, collectibleId, 0});
    ++entry->Amount;
    _addedCollectibleId = entry->CollectibleId;
    if (debug)
        return;
    _eventQueue->Enqueue(
        "board-game-collectible",
        Json::Object({{"Type", "Collectible"}, {"OrderId", order->Id}, {"OrderCollectibleId", order->CollectibleId}}));
    // The order was unfinished when it was taken from the visible list, so this reports it just
    // once, on the item that completes it. The completed count in the progress text already
    // includes it.
    int collected = 0;
    if (IsLevelOrderCompleted(*order, collected))
        _eventQueue->Enqueue(
            "board-game-order-completed",
            Json::Object({{"OrderId", order->Id},
                          {"OrderCollectibleId", order->CollectibleId},
                          {"Progress", Format("{}/{}", GetLevelCompletedOrderCount(), GetLevelMaxOrderCount())}}));
}

// Returns the first unfinished orders of the level, up to count, in the board's order. With a
// count of 3 and the second of five orders done, these are the first, third and fourth. Amount in
// the result is what has been collected, not what is required.
std::vector<BoardProgressItem> BoardGameEventService::GetCurrentProgressItems(int count) const {
    std::vector<BoardProgressItem> items;
    const BoardGameEventCache* cache = Cache();
    const BoardProgressData* board = cache ? GetLevelProgressConfig(cache->Level) : nullptr;
    if (!board)
        return items;
    for (const BoardProgressItem& order : board->Requirements) {
        if (static_cast<int>(items.size()) >= count)
            break;
        if (int collected = 0; !IsLevelOrderCompleted(order, collected))
            items.push_back({order.Id, order.CollectibleId, collected});
    }
    return items;
}

// Sets currentAmount to the collected number, or 0 if there is no progress entry; without an entry
// the order counts as unfinished.
bool BoardGameEventService::IsLevelOrderCompleted(const BoardProgressItem& order, int& currentAmount) const {
    currentAmount = 0;
    const BoardGameEventCache* cache = Cache();
    if (!cache)
        return false;
    const auto& items = cache->Progress.Items;
    const auto entry = std::ranges::find(items, order.Id, &BoardProgressItem::Id);
    if (entry == items.end())
        return false;
    currentAmount = entry->Amount;
    // The requirement is looked up by id because order.Amount may hold the collected number:
    // GiveCollectible passes an entry from GetCurrentProgressItems. When the third of 3 items
    // comes in, that entry still says 2, while the board says 3.
    return currentAmount >= GetOrderItemRequiredAmount(order);
}

int BoardGameEventService::GetLevelCompletedOrderCount() const {
    const BoardGameEventCache* cache = Cache();
    const BoardProgressData* board = cache ? GetLevelProgressConfig(cache->Level) : nullptr;
    if (!board)
        return 0;
    return static_cast<int>(std::ranges::count_if(board->Requirements, [this](const BoardProgressItem& order) {
        int collected = 0;
        return IsLevelOrderCompleted(order, collected);
    }));
}

// Without a board this is -1 while GetLevelCompletedOrderCount is 0, so the two are not equal and
// a board that could not be found does not look finished.
int BoardGameEventService::GetLevelMaxOrderCount() const {
    const BoardGameEventCache* cache = Cache();
    const BoardProgressData* board = cache ? GetLevelProgressConfig(cache->Level) : nullptr;
    return board ? static_cast<int>(board->Requirements.size()) : -1;
}

// An order that is not on the current level's board requires 0, so IsLevelOrderCompleted takes it
// as done once it has a progress entry.
int BoardGameEventService::GetOrderItemRequiredAmount(const BoardProgressItem& order) const {
    const BoardGameEventCache* cache = Cache();
    const BoardProgressData* board = cache ? GetLevelProgressConfig(cache->Level) : nullptr;
    if (!board)
        return 0;
    const auto found = std::ranges::find(board->Requirements, order.Id, &BoardProgressItem::Id);
    return found != board->Requirements.end() ? found->Amount : 0;
}

// Looks in the dynamic config first and then in the library's table, pack by pack, so the config
// may override some packs and leave the rest to the table. The result is a copy that callers may
// change.
std::optional<BoardGamePackData> BoardGameEventService::GetPackData(int packId) const {
    if (const auto config = _library->Get<DynamicConfig>())
        if (const auto& income = config->Get(DynamicConfigKeys::BoardGameIncome))
            for (const BoardGamePackData& pack : income->ItemPackDatas)
                if (pack.ID == packId)
                    return pack;
    for (const auto& row : _library->GetAll<BoardGamePackData>())
        if (row->ID == packId)
            return *row;
    return std::nullopt;
}

// Gives the factor for a coin pack by how many were collected before it. On failure coeff is 1 and
// the result false.
bool BoardGameEventService::GetItemCoinPackCoeff(int index, float& coeff) const {
    coeff = 1;
    if (_itemCoinPackCoeffConfig.empty() || index < 0)
        return false;
    // Packs beyond the end of the table use its last row. With rows of 100, 80 and 50, index 0
    // gives 1.0, index 1 gives 0.8 and index 7 gives 0.5.
    const auto at = std::min<size_t>(index, _itemCoinPackCoeffConfig.size() - 1);
    coeff = static_cast<float>(_itemCoinPackCoeffConfig[at].Coeff) / 100.f;
    return true;
}

// Works out the coins of a pack: the adjusted amount times the pack's factor, then rounded, then
// times the bet. It returns nothing if there is no cache or no factor table.
std::optional<int64_t> BoardGameEventService::PackCoins(const PlayerCurrency& coins, int packsCollected) const {
    float coeff = 1;
    if (!Cache() || !GetItemCoinPackCoeff(packsCollected, coeff))
        return std::nullopt;
    const int64_t adjusted = _adjustment->AdjustCoinAmountWithCoef(coins).Count;
    const int64_t value = RoundToLong(coeff * static_cast<float>(adjusted));
    const int64_t rounded = RandomExtensions::RoundLargeNumber(value, 2);
    // The bet is applied after rounding, so a bet of 3 pays exactly three times what a bet of 1
    // pays.
    return _boardGameSection ? rounded * BetValue() : rounded;
}

// Coins that PackCoins cannot value keep the count from the pack data here; the overload below
// leaves such a reward out. An unknown pack gives an empty list.
std::vector<PlayerCurrency> BoardGameEventService::GetItemPackReward(int itemId, int packsCollected,
                                                                     bool& isMysteryBox) const {
    isMysteryBox = false;
    std::vector<PlayerCurrency> rewards;
    const auto pack = GetPackData(itemId);
    if (!pack)
        return rewards;
    isMysteryBox = pack->IsMystery;
    rewards = pack->Rewards;
    for (PlayerCurrency& reward : rewards)
        if (reward.Type == CurrencyType::Coins)
            if (const auto coins = PackCoins(reward, packsCollected))
                reward.Count = *coins;
    return rewards;
}

std::vector<PlayerCurrency> BoardGameEventService::GetItemPackReward(const BoardGamePackData& pack,
                                                                     int packsCollected) const {
    std::vector<PlayerCurrency> rewards;
    for (const PlayerCurrency& reward : pack.Rewards)
        if (reward.Type != CurrencyType::Coins)
            rewards.push_back(reward);
        else if (const auto coins = PackCoins(reward, packsCollected))
            rewards.push_back(PlayerCurrency::Coins(*coins));
    return rewards;
}

// Amounts are worked out before the counter moves, so the first coin pack uses index 0.
// ItemCollectAnimDone has to step back by one to arrive at the same amounts.
void BoardGameEventService::GiveItemPack(int itemId) {
    BoardGameEventCache* cache = Cache();
    if (!cache)
        return;
    bool mystery = false;
    const std::vector<PlayerCurrency> rewards = GetItemPackReward(itemId, cache->CoinPacksCollected, mystery);
    for (const PlayerCurrency& reward : rewards) {
        if (reward.Type == CurrencyType::Coins)
            ++cache->CoinPacksCollected;
        Deposit(reward, CurrencyOperationContext::BoardGameProgressReward());
    }
    _eventQueue->Enqueue(mystery ? "mystery-box-claim" : "board-game-collectible",
                         Collected(mystery ? "BoardItemPack" : "ItemPack", rewards));
}

// With add-on data, an index outside its list gives no gifts; the default reward is for when there
// is no add-on data at all. The bet is already included, so callers must not apply it again.
std::vector<PlayerCurrency> BoardGameEventService::GetGifts(int giftIndex) const {
    std::vector<PlayerCurrency> gifts;
    if (const auto* addOn =
            _eventService->GetAdditionalDataTyped<BoardGameGiftEventAddOnData>(TlEventType::BoardGameGiftEvent)) {
        if (giftIndex >= 0 && giftIndex < static_cast<int>(addOn->Gifts.size()))
            gifts = addOn->Gifts[giftIndex].Rewards;
    } else {
        gifts = _settings->DefaultGiftEventReward;
    }
    if (_boardGameSection)
        for (PlayerCurrency& gift : gifts)
            if (gift.Type == CurrencyType::Coins)
                gift.Count *= BetValue();
    return gifts;
}

void BoardGameEventService::GiveGift() {
    BoardGameEventCache* cache = Cache();
    if (!cache)
        return;
    // Gifts are paid in the add-on's order by the number claimed so far, whichever tile they lie
    // on. The counter then points one past the paid gift, hence the minus one in
    // ItemCollectAnimDone.
    const std::vector<PlayerCurrency> gifts = GetGifts(cache->GiftRewardsClaimed++);
    for (const PlayerCurrency& gift : gifts)
        Deposit(gift, CurrencyOperationContext::BoardGameProgressReward());
    _eventQueue->Enqueue("board-game-collectible", Collected("Gift", gifts));
}

// Returns the configured amounts, with neither adjustment nor bet. GiveChest and
// ItemCollectAnimDone each apply both, and a change to one has to be made in the other, or the
// popup will show something other than what was paid.
std::vector<PlayerCurrency> BoardGameEventService::GetChests(int chestIndex) const {
    if (const auto* addOn =
            _eventService->GetAdditionalDataTyped<BoardGameChestEventAddOnData>(TlEventType::BoardGameChestEvent))
        return chestIndex >= 0 && chestIndex < static_cast<int>(addOn->Chests.size())
                   ? addOn->Chests[chestIndex].Rewards
                   : std::vector<PlayerCurrency>{};
    return _boardGameSection ? _settings->DefaultBoardSetupChestEventReward : _settings->DefaultChestEventReward;
}

int BoardGameEventService::GetChestImageId(int chestIndex) const {
    const auto* addOn =
        _eventService->GetAdditionalDataTyped<BoardGameChestEventAddOnData>(TlEventType::BoardGameChestEvent);
    return addOn && chestIndex >= 0 && chestIndex < static_cast<int>(addOn->Chests.size())
               ? addOn->Chests[chestIndex].ImageId
               : 1;
}

void BoardGameEventService::GiveChest(int chestIndex) {
    BoardGameEventCache* cache = Cache();
    if (!cache)
        return;
    ++cache->ChestRewardsClaimed;
    std::vector<PlayerCurrency> chests = GetChests(chestIndex);
    _adjustment->AdjustPlayerCurrencyList(chests);
    for (PlayerCurrency chest : chests) {
        if (_boardGameSection && chest.Type == CurrencyType::Coins)
            chest.Count *= BetValue();
        Deposit(chest, CurrencyOperationContext::BoardGameProgressReward());
    }
    _eventQueue->Enqueue("board-game-collectible", Collected("Chest", chests));
}

// Takes the one-based item id that CalculateBoardItems gives a chest; ids outside the list are
// ignored.
void BoardGameEventService::SetChestAppearTime(int pieceItemId) {
    BoardGameEventCache* cache = Cache();
    if (!cache || pieceItemId < 1 || pieceItemId > static_cast<int>(cache->ChestAppearTime.size()))
        return;
    // The time is written once, so showing the chest again does not restart its time.
    if (int64_t& appeared = cache->ChestAppearTime[pieceItemId - 1]; appeared == 0)
        appeared = ServerTime::Now().ToUnixTimestamp();
}

// A chest that has not appeared yet gives 0, while an id outside the list gives no value.
std::optional<int64_t> BoardGameEventService::GetChestAppearTime(int pieceItemId) const {
    const BoardGameEventCache* cache = Cache();
    if (!cache || pieceItemId < 1 || pieceItemId > static_cast<int>(cache->ChestAppearTime.size()))
        return std::nullopt;
    return cache->ChestAppearTime[pieceItemId - 1];
}

// Starts the disappearing of a chest whose time is up. The tile has to be the service's own
// element and not a copy, since it is compared by address.
void BoardGameEventService::ChestExpired(BoardPieceViewData& tile) {
    // A chest on the token's current tile is left alone, because RedeemTileRewards and
    // ItemCollectAnimDone still need it.
    if (CurrentTile() == &tile)
        return;
    tile.AnimationType = BoardPieceAnimation::Disappear;
    tile.ChestEndTime = {};
    _boardSceneController->HideChestInfo(tile);
    tile.Dirtied.Invoke();
}

// Pays each reward of the pack, adjusted, with coins multiplied by the bet in the section. An
// unknown pack pays nothing.
void BoardGameEventService::GiveLargePrize(int itemId) {
    const auto pack = GetPackData(itemId);
    if (!pack)
        return;
    for (PlayerCurrency reward : pack->Rewards) {
        reward = _adjustment->AdjustCoinAmountWithCoef(reward);
        if (_boardGameSection && reward.Type == CurrencyType::Coins)
            reward.Count *= BetValue();
        Deposit(reward, CurrencyOperationContext::BoardGameProgressReward());
    }
}

// Finds a card in the dynamic config or, failing that, in the library's table. If an id occurs
// twice the first entry wins, as the loops test for a card already found.
std::optional<BoardGameCardData> BoardGameEventService::GetBoardGameCardDataById(int id) {
    std::optional<BoardGameCardData> card;
    if (const auto config = _library->Get<DynamicConfig>())
        if (const auto& income = config->Get(DynamicConfigKeys::BoardGameIncome))
            for (const BoardGameCardData& entry : income->BoardGameCardConfig)
                if (!card && entry.ID == id)
                    card = entry;
    if (!card)
        for (const auto& row : _library->GetAll<BoardGameCardData>())
            if (!card && row->ID == id)
                card = *row;
    if (!card) {
        Log::Error("No CardData with ID = {}", id);
        return std::nullopt;
    }
    // Without the building event, toolboxes become gold chests; in the copy, so the table keeps its toolboxes.
    if (!IsEventActive(TlEventType::Building))
        for (PlayerCurrency& reward : card->Rewards)
            if (IsToolbox(reward.Type))
                reward = PlayerCurrency(CurrencyType::ChestGold, 1);
    return card;
}

// Returns the adjusted rewards without paying them. GiveCardReward deposits what it is given
// unchanged, so it should be handed this list rather than the card's own.
std::vector<PlayerCurrency> BoardGameEventService::GetCardReward(int id) {
    std::vector<PlayerCurrency> rewards;
    if (const auto card = GetBoardGameCardDataById(id))
        for (const PlayerCurrency& reward : card->Rewards)
            rewards.push_back(_adjustment->AdjustCoinAmountWithCoef(reward));
    return rewards;
}

// Picks a text from the first row that fits. For a jackpot just the Jackpot flag counts and the
// type is ignored; otherwise the row's type has to match.
std::string BoardGameEventService::GetCardStory(CurrencyType type, bool jackpot) const {
    for (const BoardGameCardStoryData& story : _boardGameCardStoryDatas) {
        if (jackpot ? !story.Jackpot : story.Type != type)
            continue;
        // A fitting row without texts ends the search, so the default text is used even if a later
        // row fits as well.
        if (story.Story.empty())
            break;
        return Localize(story.Story[_listRandom->Next(static_cast<int>(story.Story.size()))]);
    }
    return Localize("CardStoryDefault");
}

void BoardGameEventService::GiveCardReward(const std::vector<PlayerCurrency>& rewards) {
    for (const PlayerCurrency& reward : rewards)
        Deposit(reward, CurrencyOperationContext::BoardGameCardReward());
}

void BoardGameEventService::SetLandedOnCard() {
    _boardGameController->SetLandedOnCard();
}

// Decides what the tile shows once the token has stopped. Cards play their own animation, blank
// tiles end the roll at once, and other items start a tile animation that ItemCollectAnimDone
// follows up.
void BoardGameEventService::PlayerMovementDone() {
    BoardPieceViewData* tile = CurrentTile();
    if (!tile || GetCurrentBoardPieceIndex() >= static_cast<int>(_boardPieceViews.size()))
        return AfterAllDone();
    if (tile->Data.PieceType == BoardTileKind::Card)
        return _boardSceneController->PlayCardAnimation();
    // A blank tile starts no item animation, so the board refresh and the end of the roll have to
    // happen here.
    if (tile->ItemId == 0) {
        _addedCollectibleId = -1;
        UpdateBoardItems();
        return AfterAllDone();
    }
    using enum BoardTileItemType;
    BoardPieceAnimation animation = BoardPieceAnimation::Collect;
    if (tile->ItemType == Raid || tile->ItemType == Attack) {
        SetUpAttackOrRaid(*tile);
        animation = BoardPieceAnimation::Disappear;
    } else if (tile->ItemType == Collectible && tile->ItemId != _addedCollectibleId) {
        animation = BoardPieceAnimation::Disappear;
    }
    tile->AnimationType = animation;
    _boardSceneController->HideChestInfo(*tile);
    tile->Dirtied.Invoke();
    // Without this reset, a later collectible with the same id that was paid in coins would still
    // be shown as collected.
    _addedCollectibleId = -1;
}

// Shows what the tile paid and then empties it; the payment itself was made in RedeemTileRewards.
// The result is false if there is no current tile or cache, and true otherwise.
bool BoardGameEventService::ItemCollectAnimDone(BoardPieceAnimation animationType) {
    BoardPieceViewData* tile = CurrentTile();
    const BoardGameEventCache* cache = Cache();
    if (!tile || !cache)
        return false;
    using enum BoardTileItemType;
    // A collected item fires the signal and does not end the roll here. A collectible that merely
    // disappeared takes the other branch, which opens no popup and ends the roll at once.
    if (tile->ItemType == Collectible && animationType == BoardPieceAnimation::Collect) {
        _signal->Fire(BoardGameProgressItemUpdatedSignal{tile->ItemId});
        _currencyTweens->FreezeCoins(false);
    } else {
        // Popups receive this callback, so the roll ends when they call it; without a popup it is
        // called directly below.
        auto done = [this] {
            _currencyTweens->FreezeCoins(false);
            AfterAllDone();
        };
        bool popup = true;
        if (tile->ItemType == ItemPack) {
            const auto pack = GetPackData(tile->ItemId);
            // GiveItemPack has already counted this pack's coins, so one less gives the index it
            // was paid at: for the first coin pack the counter is now 1 and the index 0. A pack
            // without coins does not use the index.
            const auto rewards =
                pack ? GetItemPackReward(*pack, cache->CoinPacksCollected - 1) : std::vector<PlayerCurrency>{};
            if (pack && pack->IsMystery) {
                _orchestrator->Open<MysteryBoxClaimController>(
                    MysteryBoxClaimController::MysteryBoxClaimData{rewards, done});
            } else {
                popup = false;
                for (const PlayerCurrency& reward : rewards)
                    if (reward.Type == CurrencyType::Coins)
                        _signal->Fire(StartCoinAnimationSignal{.SortingOrder = 1500});
            }
        } else if (tile->ItemType == Gift) {
            _orchestrator->Open<MysteryBoxClaimController>(
                MysteryBoxClaimController::MysteryBoxClaimData{GetGifts(cache->GiftRewardsClaimed - 1), done});
        } else if (tile->ItemType == Chest) {
            // These steps mirror GiveChest, adjustment first and then the bet, so that the popup
            // shows the paid amounts.
            std::vector<PlayerCurrency> rewards = GetChests(tile->ItemId - 1);
            _adjustment->AdjustPlayerCurrencyList(rewards);
            if (_boardGameSection)
                for (PlayerCurrency& reward : rewards)
                    if (reward.Type == CurrencyType::Coins)
                        reward.Count *= BetValue();
            _orchestrator->Open(
                UiBlueprintType::BoardChestClaim,
                std::make_shared<BoardChestClaimData>(BoardChestClaimData{rewards, done, tile->ImageId}));
        } else if (tile->ItemType == LargePrize) {
            // The popup shows one number, taken from the pack's first reward, although
            // GiveLargePrize pays them all. An unknown or empty pack shows 0.
            const auto pack = GetPackData(tile->ItemId);
            const int64_t first =
                pack && !pack->Rewards.empty() ? _adjustment->AdjustCoinAmountWithCoef(pack->Rewards.front()).Count : 0;
            _orchestrator->Open(UiBlueprintType::BoardLargePrize,
                                std::make_shared<BoardLargePrizeInfo>(
                                    BoardLargePrizeInfo{first * (_boardGameSection ? BetValue() : 1), done}));
        } else {
            popup = false;
        }
        if (!popup)
            done();
    }
    // This has to be read before the tile is emptied, as ItemType is None afterwards.
    const bool collected = tile->ItemType == Collectible && animationType == BoardPieceAnimation::Collect;
    // The large prize stays on its tile and can be won again on a later landing. For other tiles,
    // an ItemId of 0 is what RedeemTileRewards and PlayerMovementDone take as blank.
    if (tile->ItemType != LargePrize) {
        tile->ItemId = 0;
        tile->ItemType = None;
    }
    tile->AnimationType = BoardPieceAnimation::Idle;
    tile->ChestEndTime = {};
    tile->Dirtied.Invoke();
    if (!collected)
        UpdateBoardItems();
    return true;
}

EventSimpleRewardEntryViewData BoardGameEventService::GetRewardEntry(const PlayerCurrency& currency,
                                                                     bool fullItemNames) const {
    const Localization& texts = Localization::Instance();
    EventSimpleRewardEntryViewData entry{.Value = fullItemNames ? texts.GetLocalizedText(currency)
                                                                : texts.GetShortestLocalizedAmount(currency),
                                         .Icon = _eventSettings->ConvertRewardToAdress(currency.Type)};
    // An avatar badge shows its own picture if its id is known; otherwise the icon for the
    // currency type stays.
    if (AvatarBadgeInfo badge;
        currency.Type == CurrencyType::AvatarBadge && _avatarBadges->GetAvatarBadgeInfoByID(currency.ID, badge))
        entry.Icon = badge.AvatarBadgePath;
    return entry;
}
