// The daily gift's part of PlayroomController.

#include "assets/game/SpriteSheetResourceLoader.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/text/CompositeFormat.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "data/configs/DynamicConfig.h"
#include "data/profile/FreeGiftData.h"
#include "data/settings/GameSettingsSettings.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/json/Json.h"
#include "events/core/EventSettings.h"
#include "game/playroom/FreeGiftConfigs.h"
#include "game/playroom/FreeGiftSettings.h"
#include "game/playroom/PlayroomController.h"
#include "net/Countdown.h"
#include "net/telemetry/EventQueue.h"
#include "ui/anim/CoinAnimationSignals.h"
#include "ui/localization/Localization.h"

namespace {

const CurrencyOperationContext DailyGiftContext{"free_gift", "daily"};

// Folds a missing profile and a missing gift record into one null, so callers need a single check.
std::shared_ptr<FreeGiftData> SavedGift(const std::shared_ptr<ProfileData>& profile) {
    return profile ? profile->FreeGiftData : nullptr;
}

} // namespace

// Remote configuration wins over the built-in defaults, but an empty remote list counts as not
// configured. Both the preview and the payout take their rows from here.
std::vector<ConfigWrapper::SimpleReward> PlayroomController::DailyRewards() const {
    const auto config = _library->Get<DynamicConfig>();
    if (config && !config->Get(DynamicConfigKeys::DailyGiftConfig).DailyGiftRewards.empty())
        return config->Get(DynamicConfigKeys::DailyGiftConfig).DailyGiftRewards;
    return _giftSettings->DefaultDailyRewards;
}

// Readiness is judged by server time, not the device clock. The star requirement is not part of
// this answer; callers check it separately.
bool PlayroomController::CanCollectDailyGift() const {
    const auto gift = SavedGift(_profile->GetProfileData());
    return gift && gift->IsDailyReady(ServerTime::Now());
}

// Empty without a gift record as well as while the gift is ready. The gift view hides the
// background of the countdown when this text is empty.
std::string PlayroomController::GetDailyTimeLeft() const {
    const auto gift = SavedGift(_profile->GetProfileData());
    if (!gift || gift->IsDailyReady(ServerTime::Now()))
        return {};
    return Localize("FreeGiftCollect", DateTimeExtensions::ToShortTimeString(Countdown::Left(gift->NextDailyGift())));
}

const std::vector<PlayroomGiftItemViewData>& PlayroomController::GetDailyGifts() {
    _giftViews.clear();
    const auto gift = SavedGift(_profile->GetProfileData());
    if (!gift)
        return _giftViews;
    const bool neverClaimed = gift->NeverClaimed();
    for (const ConfigWrapper::SimpleReward& row : DailyRewards()) {
        if (row.Type == CurrencyType::Energy && neverClaimed)
            continue;
        // The same adjustment is applied when the gift is paid, so the amounts shown match those
        // deposited as long as the adjustment has not changed in between.
        const PlayerCurrency amount = _adjustment->AdjustCoinAmountWithCoef(row);
        const auto icon = _sprites->GetOrLoadSync(_eventSettings->ConvertRewardToAdress(row.Type));
        // A reward whose sprite cannot be loaded keeps its place in the list with a null icon and
        // its amount.
        _giftViews.push_back({icon ? icon->Sprite : nullptr, NumberExtensions::PrettyString(amount.Count)});
    }
    return _giftViews;
}

// Unlocked covers the stars and Available covers the waiting time; they are kept apart because the
// view uses them separately. The badge needs both, so a ready gift below the star requirement
// shows none.
std::shared_ptr<PlayroomGiftViewData> PlayroomController::DailyGiftPart(int64_t tickets) {
    const int required = _gameSettings->UnlockDailyGift;
    const bool unlocked = tickets >= required;
    auto part = std::make_shared<PlayroomGiftViewData>();
    part->GiftType = FreeGiftType::Daily;
    part->GiftItems = GetDailyGifts();
    part->NotificationData = {"!", !(CanCollectDailyGift() && unlocked)};
    part->TimeLeft = GetDailyTimeLeft();
    part->Unlocked = unlocked;
    part->Available = CanCollectDailyGift();
    part->Title = Localize("DailyGift");
    part->InfoBubbleData = {WithStars("UnlockFreeGift", required), unlocked};
    part->BackgroundSpriteSheetAddress = {"playroom", "DailyGiftBanner"};
    return part;
}

// Checks the stars and the readiness again before paying, so a press on outdated view data pays
// nothing.
void PlayroomController::OnPlayroomGiftPressed(const std::shared_ptr<PlayroomGiftViewData>& pressed) {
    const auto gift = SavedGift(_profile->GetProfileData());
    if (!gift || Tickets() < _gameSettings->UnlockDailyGift || !CanCollectDailyGift())
        return;
    // The claim is recorded before the payout and before the countdown is read below, so the
    // button's new text is worked out from this claim.
    gift->DailyCollectTime = ServerTime::Now();

    const std::vector<ConfigWrapper::SimpleReward> rewards = DailyRewards();
    // Builds the telemetry text along with the payout: two rewards start it with "n=2 ", and every
    // reward then adds its type, its adjusted count and a semicolon.
    std::string prizes = CompositeFormat("n={0} ", rewards.size());
    for (const ConfigWrapper::SimpleReward& row : rewards) {
        const PlayerCurrency amount = _adjustment->AdjustCoinAmountWithCoef(row);
        _currency->TryDeposit(amount, DailyGiftContext);
        prizes += CompositeFormat("{0}: {1}; ", ToString(amount.Type), amount.Count);
        if (amount.Type == CurrencyType::Coins)
            _signal->Fire(StartCoinAnimationSignal{});
    }
    _events->Enqueue("daily_gift_claimed", Json::Object({{"prizes", prizes}}));

    // Edits the pressed view data in place and announces it, so the claimed state appears without
    // rebuilding the list or moving its focus.
    pressed->NotificationData.Disabled = true;
    pressed->Available = false;
    pressed->TimeLeft = GetDailyTimeLeft();
    pressed->Dirtied.Invoke();
}
