/*
 * Carries out sends and claims of gifts and keeps the limits on sending. A send or claim is
 * applied on the device at once and put in a queue for the server; the queues are restored after
 * loads and flushed when the app pauses. The GiftsCache holds who was sent what in the current
 * period, and CheckCache must run before its lists are counted. A claim stays known from the
 * moment it is queued until a load that began after its delivery completes, so that a gift is not
 * offered twice.
 */
#include "social/friends/gifts/GiftsService.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/FriendRecords.h"
#include "data/records/SharePuzzleData.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "net/profile/DataLoader.h"
#include "net/requests/Api.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertController.h"
#include "social/friends/album/IFriendsAlbum.h"
#include "social/friends/gifts/GiftQueue.h"
#include "ui/localization/Localization.h"

REGISTER_SERVICE(GiftsService);
REGISTER_SERVICE(GiftsServiceSettings);

void GiftsService::Initialize() {
    _signal->Subscribe<ApplicationPausingSignal>(this, &GiftsService::OnAppPausing);
    _signal->Subscribe<LoadCompletedSignal>(this, &GiftsService::OnLoadCompleted);
    // Marks the claims that were delivered before this load began. Claim A is delivered, the load
    // starts, then B is delivered: A is marked and dropped when the load completes, while B stays,
    // because the answer may have been made without it.
    _signal->Subscribe<LoadingFromServerFull>(this, [this] {
        for (DeliveredClaim& claim : _delivered)
            claim.BeforeLoad = true;
    });
    _claimQueue->Delivered = [this](const std::vector<GiftItem>& claims) { OnClaimsDelivered(claims); };
    // Each queue gets its address and its list in the cache before Restore, which needs to know
    // where the waiting items are kept.
    _sendQueue->Address = Api::SendGift;
    _sendQueue->Saved = &GiftsCache::WaitingSends;
    _claimQueue->Address = Api::ClaimGift;
    _claimQueue->Saved = &GiftsCache::WaitingClaims;
    _claimQueue->Restore();
    _sendQueue->Restore();
}

void GiftsService::OnClaimsDelivered(const std::vector<GiftItem>& claims) {
    for (const GiftItem& claim : claims)
        _delivered.push_back({claim});
}

// A load from the cache says nothing about what the server knows, so it leaves the delivered
// claims alone. The queues are restored after both kinds.
void GiftsService::OnLoadCompleted(const LoadCompletedSignal& signal) {
    if (signal.Type != LoadingType::Cache)
        std::erase_if(_delivered, [](const DeliveredClaim& claim) { return claim.BeforeLoad; });
    _claimQueue->Restore();
    _sendQueue->Restore();
}

// Acts only on the way into the background, where waiting requests might otherwise not get out
// before the app is stopped; the return is ignored.
void GiftsService::OnAppPausing(const ApplicationPausingSignal& signal) {
    if (!signal.Pausing)
        return;
    _claimQueue->Flush();
    _sendQueue->Flush();
}

// Checks no limit itself, so callers ask CanSentGift and WasGiftSent first. GiftSentSignal is
// fired last, when the log, the queue and the cache already hold the send, so a listener reads the
// new state.
void GiftsService::SendGift(GiftType type, const std::string& userId, const std::string& facebookId,
                            std::optional<GiftPiecesList> pieces) {
    const GiftPiecesList sent = pieces.value_or(GiftPiecesList{});
    if (const auto log = _library->Get<SentGiftList>())
        log->Gifts.push_back(std::make_shared<SentGiftList::SentGift>(
            SentGiftList::SentGift{facebookId, userId, type, ServerTime::Now(), sent}));
    _sendQueue->Add(std::make_shared<GiftPutRequestInfo>(GiftPutRequestInfo{userId, facebookId, type, sent}));
    _signal->Fire(IncrementAchievementSignal{AchievementType::SendGifts, 1});
    if (const auto cache = _library->Get<GiftsCache>())
        GiftSent(*cache, type, userId);

    if (type == GiftType::Puzzle) {
        Json pieceList = Json::Array();
        for (const GiftPuzzleData& piece : sent.Pieces)
            pieceList.Add(ToJson(piece));
        _events->Enqueue("puzzle-piece_shared", Json::Object({{"name", userId}, {"pieces", std::move(pieceList)}}));
    } else {
        _events->Enqueue("GiftsSend", ToString(type));
        _alerts->ShowAlert(Localize("GiftSent"), AlertType::Normal);
    }
    _signal->Fire<GiftSentSignal>();
}

// One entry is added per send, without a check for duplicates. Coins, Energy and Puzzle share
// LastTime, and a later super gift moves LastSuperTime: with an interval of 2 days and sends on
// the 1st and the 2nd, the wait counts from the 2nd.
void GiftsService::GiftSent(GiftsCache& cache, GiftType type, const std::string& userId) {
    if (std::vector<std::string>* list = cache.ListOf(type))
        list->push_back(userId);
    if (type == GiftType::SuperGift)
        cache.LastSuperTime = ServerTime::Now();
    else
        cache.LastTime = ServerTime::Now();
}

void GiftsService::ClaimGift(GiftPutRequestInfo info) {
    _claimQueue->Add(std::make_shared<GiftPutRequestInfo>(std::move(info)));
}

// Used both for the amount on a row and for the payment, so the two follow the same rule. Coin
// rewards go through ReduceCoinAmount, energy is paid as set, and a puzzle gift is worth 0 because
// its pieces are the gift.
int GiftsService::AmountOf(GiftType type) const {
    switch (type) {
    case GiftType::Coins: return static_cast<int>(_adjustment->ReduceCoinAmount(_settings->CoinReward));
    case GiftType::SuperGift: return static_cast<int>(_adjustment->ReduceCoinAmount(_settings->SuperGiftReward));
    case GiftType::Energy: return _settings->EnergyReward;
    case GiftType::Puzzle: return 0;
    }
    return 0;
}

// Needs a gift with a sender, as User is read without a check. The lambda fills in paid by
// reference, and the event and the return value rely on it having run when SaveInOneWrite returns.
GiftsService::Payout GiftsService::PayGift(const ReceivedGiftData& gift, GiftType type) {
    const int amount = AmountOf(type);
    Payout paid{.Rolls = _configManifest->InGroup(ConfigManifestService::BOARD_GAME)};
    // What the claim pays and the claim that waits for the server reach the device in one write.
    _dataLoader->SaveInOneWrite([&] {
        if (type == GiftType::Coins || type == GiftType::SuperGift) {
            paid.Coins = amount;
            _currency->TryDeposit(CurrencyType::Coins, amount, CurrencyOperationContext::GiftReceived());
            _signal->Fire(IncrementAchievementSignal{AchievementType::Coins, amount});
        } else if (type == GiftType::Energy) {
            paid.Energy = amount;
            _currency->TryDeposit(paid.Rolls ? CurrencyType::Rolls : CurrencyType::Energy, amount,
                                  CurrencyOperationContext::GiftReceived());
        }
        // ReceivedAt goes along because IsClaimWaiting tells gifts of one friend and type apart by
        // it.
        ClaimGift({gift.User->UserId(), gift.User->FbId, type, {}, gift.ReceivedAt});
    });
    _events->Enqueue("GiftsCollect",
                     Format("type = {} : coins = {} : energy = {} : user id = {} : fb id = {}", ToString(type),
                            paid.Coins, paid.Energy, gift.User->UserId(), gift.User->FbId));
    return paid;
}

void GiftsService::CountClaim() {
    _signal->Fire(IncrementAchievementSignal{AchievementType::ReceiveGifts, 1});
}

GiftsService::Payout GiftsService::Claim(ReceivedGiftData& gift, GiftType type) {
    // Set before anything is paid, so whatever looks at the gift during the payment already finds
    // it taken.
    gift.Consumed = true;
    if (type != GiftType::Puzzle)
        return PayGift(gift, type);
    // Each listed piece counts once. The payout stays empty since no currency changes hands.
    std::vector<SharePuzzleData> pieces;
    for (const GiftPuzzleData& piece : gift.PuzzleDatas)
        pieces.push_back({piece.Id, piece.Piece, 1});
    // The pieces and the claim that waits for the server reach the device in one write.
    _dataLoader->SaveInOneWrite(
        [&] { _album->ClaimPuzzles(gift.User->UserId(), gift.User->FbId, pieces, gift.ReceivedAt); });
    return {};
}

// Null means the cache in the library. Calendar days count, not hours: a coin gift sent at 23:50
// frees the limit at 00:00. With a super interval of 4320 minutes, a send on the 1st at 15:00 runs
// to the 4th, and the reset comes on the 5th.
void GiftsService::CheckCache(std::shared_ptr<GiftsCache> cache) {
    if (!cache)
        cache = _library->Get<GiftsCache>();
    if (!cache)
        return;
    // By dates, so that a period that runs into a new year ends when it should.
    const DateTime today = ServerTime::Now().Date();
    if (cache->LastTime.Date() < today)
        cache->ResetRegular();
    if (cache->LastSuperTime.AddMinutes(_settings->SupergiftSendIntervalMinutes).Date() < today)
        cache->ResetSuper();
}

int GiftsService::LimitOf(GiftType type) const {
    switch (type) {
    case GiftType::Coins: return _settings->CoinsMaxFriends;
    case GiftType::Energy: return _settings->EnergyMaxFriends;
    case GiftType::Puzzle: return _settings->PuzzlesMaxFriends;
    case GiftType::SuperGift: return _settings->SuperGiftMaxFriends;
    }
    return 0;
}

bool GiftsService::CanSentGift(GiftType type) {
    const auto cache = _library->Get<GiftsCache>();
    if (!cache)
        return false;
    // Ends an old period before the count, or yesterday's sends would still fill the limit. With a
    // limit of 5, four entries allow another send and five do not.
    CheckCache(cache);
    const std::vector<std::string>* list = cache->ListOf(type);
    return list && static_cast<int>(list->size()) < LimitOf(type);
}

// Only reads, and does not end an old period. A caller that needs today's answer calls CanSentGift
// first.
bool GiftsService::WasGiftSent(GiftType type, std::string_view userId) const {
    const auto cache = _library->Get<GiftsCache>();
    const std::vector<std::string>* list = cache ? cache->ListOf(type) : nullptr;
    return list && std::ranges::find(*list, userId) != list->end();
}

TimeSpan GiftsService::TimeTillNext(bool isSuper) const {
    const auto cache = _library->Get<GiftsCache>();
    if (!cache)
        return {};
    // The limits start again at the UTC midnight that ends the period, and the countdown runs to it.
    const DateTime now = ServerTime::Now();
    const DateTime last =
        isSuper ? cache->LastSuperTime.AddMinutes(_settings->SupergiftSendIntervalMinutes) : cache->LastTime;
    // A time before 1970 means there is no send to count from, so there is no wait.
    if (last < DateTime::UnixEpoch())
        return {};
    // Follows the same day rule as CheckCache, and the two must change together. After a regular
    // send at 20:00, the wait at 22:30 is 1 hour 30 minutes. A period that is over gives zero and
    // not a negative time.
    const TimeSpan left = last.Date().AddDays(1) - now;
    return left < TimeSpan() ? TimeSpan() : left;
}

bool GiftsService::IsClaimWaiting(const ReceivedGiftData& gift) const {
    const auto cache = _library->Get<GiftsCache>();
    if (!cache || !gift.User)
        return false;
    const auto names = [&](const GiftItem& claim) {
        return claim && claim->UserId == gift.User->UserId() && claim->Type == gift.Type &&
               claim->ReceivedAt == gift.ReceivedAt;
    };
    // Two places are searched because a delivered claim can have left the queue while the profile
    // on the device still lists the gift as unclaimed.
    return std::ranges::any_of(cache->WaitingClaims, names) ||
           std::ranges::any_of(_delivered, [&](const DeliveredClaim& claim) { return names(claim.Claim); });
}
