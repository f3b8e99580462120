/*
 * Labels a balance change with two strings: a reason, and an optional detail such as an id, a
 * level or an enum's name. Callers build the label through the static factories, which keep the
 * spelling of each reason in one place. The label then travels inside the currency signals, where
 * it can be compared as a whole or tested for a paid source. Nothing checks the strings, so a
 * hand-written reason matches a factory's only if it is spelled exactly the same.
 */
#pragma once

#include "engine/base/Enum.h"

#include <string>

/// Why a balance changes. Listeners and telemetry tell rewards, prices, purchases and refills apart by it.
struct CurrencyOperationContext {
    using Self = CurrencyOperationContext;

    // These reasons are named constants because factories write them and other code can compare
    // against them. The first three also decide CheckIfSourcePayToWin, so a factory for a paid
    // source must use the constant and not a literal of its own.
    static constexpr const char* InAppPurchase = "in_app_purchase";
    static constexpr const char* IapPurchaseMultiplication = "iap_purchase_multiplication";
    static constexpr const char* AdRewardContext = "ad_reward";
    static constexpr const char* FreeTierOfferContext = "free_tiered_offer";
    static constexpr const char* SpinRewardContext = "spin_reward";
    static constexpr const char* SOCIAL_EVENT_DAILY_REWARD = "social_event_daily_reward";

    // The separators and letter case differ from reason to reason, as in "create-team",
    // "team_gift_reward" and "buildingRepair". Comparison is by exact text, so evening them out
    // would change the value that listeners receive.
    std::string Context;
    /// Refines the reason: a level, a product, a kind of chest.
    std::string SubContext;

    // Both strings take part. BuildingRepair(3) and BuildingRepair(4) are unequal though they
    // share a reason; to match a reason whatever its detail, compare Context alone.
    bool operator==(const Self&) const = default;
    // The space before SubContext is written even when there is no detail, so Shop() gives
    // "CurrencyOperationContext: shop " with a trailing space.
    std::string ToString() const { return "CurrencyOperationContext: " + Context + " " + SubContext; }
    /// True for what was bought, or paid for by watching an advertisement.
    bool CheckIfSourcePayToWin() const {
        // Context is a std::string, so this compares text and not pointers. SubContext is ignored:
        // the answer is the same for every product id. A free tiered offer has its own constant
        // but is not in this list, so it yields false.
        return Context == InAppPurchase || Context == IapPurchaseMultiplication || Context == AdRewardContext;
    }

    // Giving one value initialises Context and leaves SubContext empty. The factories without a
    // parameter work this way, so two calls of the same one compare equal.
    static Self SpinReward() { return {SpinRewardContext}; }
    // The leading :: is needed. Inside the struct a plain ToString would find the member function,
    // which takes no argument, and the lookup would stop there. The detail is the enumerator's
    // name, so renaming an enumerator can change the label.
    static Self Achievement(NamedEnum auto type) { return {"collect_achievement", ::ToString(type)}; }
    static Self PurchaseChest(NamedEnum auto type) { return {"purchase_chest", ::ToString(type)}; }
    static Self OpenChest(NamedEnum auto type) { return {"open_chest", ::ToString(type)}; }
    static Self FinishPuzzle(int puzzleOrder) { return {"finish_puzzle", std::to_string(puzzleOrder)}; }
    // Numbers are stored as decimal text: rank 3 gives "tournament_reward" with the detail "3". A
    // listener that needs the number has to parse it back.
    static Self TournamentReward(int rank) { return {"tournament_reward", std::to_string(rank)}; }
    static Self PairtileLevelComplete(int level) { return {"pairtile_level_completed", std::to_string(level)}; }
    // The reason reads "match" where the factory says merge. Search for the string as well as the
    // factory name when tracing a label.
    static Self PairtileMerge() { return {"pairtile_match"}; }
    static Self TolExchangeGoldBar(int barId) { return {"tol_exchange_gold_bar", std::to_string(barId)}; }
    static Self TolTrade(int tradeIndex) { return {"tol_trade", std::to_string(tradeIndex)}; }
    static Self SurpriseBalloonFree() { return {"surprise-balloon-free"}; }
    static Self BuildingRepair(int buildingId) { return {"buildingRepair", std::to_string(buildingId)}; }
    // Not interchangeable with CollectBuildingEarning: for the same building that one gives
    // "collect_building_earnings", and the two compare unequal.
    static Self BuildingIncome(int buildingId) { return {"buildingIncome", std::to_string(buildingId)}; }
    static Self BuildingUpgrade(int buildingId) { return {"buildingUpgrade", std::to_string(buildingId)}; }
    static Self BuildCompleteLocation(int level) { return {"buildCompleteLocation", std::to_string(level)}; }
    static Self NotificationReward() { return {"notification_reward"}; }
    // Uses the shared constant, which makes CheckIfSourcePayToWin true for this label.
    static Self AdReward() { return {AdRewardContext}; }
    static Self Attack(int enemyLevel) { return {"attack", std::to_string(enemyLevel)}; }
    static Self Raid(int enemyLevel) { return {"raid", std::to_string(enemyLevel)}; }
    // The detail is the word "True" or "False" with a capital, not 1 or 0, and a comparison must
    // use that spelling.
    static Self DailySpin(bool premium) { return {"daily_spin", premium ? "True" : "False"}; }
    static Self PremiumSpin() { return {"premium_spin"}; }
    static Self GiftReceived() { return {"gift_received"}; }
    static Self FacebookLogin() { return {"facebook_login"}; }
    // The detail is a number of invites, not a friend's id. Accepted and sent invites have
    // separate reasons, so equal counts do not make the labels equal.
    static Self FriendInviteAcceptedReward(int inviteCount) {
        return {"friend_invite_accepted_reward", std::to_string(inviteCount)};
    }
    static Self FriendInviteSendReward(int inviteCount) {
        return {"friend_invite_send_reward", std::to_string(inviteCount)};
    }
    static Self BotFriendInviteReward() { return {"bot_friend_invite_reward"}; }
    static Self CollectBuildingEarning(int buildingId) {
        return {"collect_building_earnings", std::to_string(buildingId)};
    }
    // The id is taken by value and moved into SubContext, so a caller that passes a temporary pays
    // for no copy. The product can be told from SubContext while the reason stays the same for all
    // products.
    static Self Iap(std::string productId) { return {InAppPurchase, std::move(productId)}; }
    // Kept apart from Iap by its reason, so the extra amount can be told from the purchase itself
    // even when both carry the same product id. Both count as pay to win.
    static Self IapMultiplication(std::string productId) { return {IapPurchaseMultiplication, std::move(productId)}; }
    static Self EventReward(NamedEnum auto type) { return {"event_reward", ::ToString(type)}; }
    static Self UnitDamaged(int unitId) { return {"unit_damaged", std::to_string(unitId)}; }
    static Self CompanionActivated() { return {"mr_max_activated"}; }
    static Self SpinCountReward(int totalSpins) { return {"spin_count_reward", std::to_string(totalSpins)}; }
    static Self LevelupBonus(int level) { return {"spin_count_reward", std::to_string(level)}; }
    static Self SpinCost() { return {"spin_cost"}; }
    static Self SpinDonation() { return {"spin_donation"}; }
    static Self TimedEnergyIncrement() { return {"timed_energy_increment"}; }
    static Self TimedRollsIncrement() { return {"timed_rolls_increment"}; }
    static Self ReturningReward() { return {"returning_reward"}; }
    static Self GotRaided() { return {"got_raided"}; }
    static Self GotShared() { return {"got_shared"}; }
    static Self GotSharedWith() { return {"got_shared_with"}; }
    // Carries the puzzle level as detail, unlike the two button reasons further down, which carry
    // none.
    static Self UsedGoldenPuzzlePiece(int puzzleLevel) { return {"used_golden_piece", std::to_string(puzzleLevel)}; }
    static Self UsedInAttack() { return {"used_in_attack"}; }
    static Self TolOrderReward(int index) { return {"tol_order_reward", std::to_string(index)}; }
    static Self TolExchangeRefresh(int index) { return {"tol_exchange_refresh", std::to_string(index)}; }
    static Self TolRefreshTornado() { return {"tol_refresh_tornado"}; }
    static Self TolCarSpeedup() { return {"tol_car_speedup"}; }
    static Self TolActivateCarBoost() { return {"tol_activate_car_boost"}; }
    static Self TolDeliveryReward() { return {"tol_delivery_reward"}; }
    static Self TolResourceCollected() { return {"tol_resource_collected"}; }
    static Self TolExchangeForChest() { return {"tol_exchange_for_chest"}; }
    static Self UIPlayerContextWindow() { return {"ui_player_context_bubble"}; }
    static Self VillageNewsMarkAsWanted() { return {"ui_village_news_mark_wanted"}; }
    static Self UITolGetMoreCars() { return {"ui_tol_get_more_cars"}; }
    static Self Shop() { return {"shop"}; }
    static Self OutOfSpins() { return {"out_of_spins"}; }
    static Self Exchange() { return {"exchange"}; }
    static Self ButtonGetMoreGoldenPieces() { return {"button_get_more_golden"}; }
    // The reason says "puzzle_piece", while ButtonUseGoldenPiece says "golden_piece". That one
    // word is all that separates the two labels.
    static Self ButtonUseGoldenPieceOnItem() { return {"button_use_puzzle_piece"}; }
    static Self ButtonUseGoldenPiece() { return {"button_use_golden_piece"}; }
    static Self ClickedOnHeader() { return {"clicked_on_header"}; }
    static Self Auto() { return {"auto"}; }
    static Self FreeTieredOffer() { return {FreeTierOfferContext}; }
    // Both strings are empty, which equals a default-constructed context.
    static Self None() { return {}; }
    static Self SpecialOffer() { return {}; }
    static Self PiggyBankUI() { return {"piggy_bank_ui"}; }
    static Self SurpriseBalloon() { return {"surprise_balloon_ui"}; }
    // A separate reason from EventReward, so the same enum value gives two unequal labels.
    static Self BonusEventReward(NamedEnum auto type) { return {"bonus_event_reward", ::ToString(type)}; }
    static Self PyramidFreeReward() { return {"pyramid_free_reward"}; }
    static Self PyramidMissionReward(int rewardId) { return {"pyramid_mission", std::to_string(rewardId)}; }
    static Self DailyMissionReward(int rewardId) { return {"daily_mission", std::to_string(rewardId)}; }
    // The detail is how many units were restored; UnitDamaged, by contrast, stores a unit's id.
    static Self RestoreUnits(int unitsFixed) { return {"restore_damaged_units", std::to_string(unitsFixed)}; }
    static Self SocialEventDailyReward() { return {SOCIAL_EVENT_DAILY_REWARD}; }
    static Self JoinTeamReward() { return {"join_team_reward"}; }
    static Self CreateTeam() { return {"create-team"}; }
    static Self VipLevel() { return {"vip-experience"}; }
    static Self VipLevelUp(int level) { return {"vip_level_up", std::to_string(level)}; }
    static Self TournamentBuyIn() { return {"tournament_buy_in"}; }
    static Self OutOfGems() { return {"out_of_gems"}; }
    static Self PlayerExperience() { return {"player-experience"}; }
    // The type is free text from the caller and is stored unchanged, with no enum to limit it. The
    // same holds for BuildingEvent.
    static Self TradeShopPurchase(std::string type) { return {"trade-shop-purchase", std::move(type)}; }
    static Self BuildingEvent(std::string type) { return {"build_event_building", std::move(type)}; }
    static Self BingoCall() { return {"bingo_call"}; }
    static Self Roll() { return {"boardgame_roll"}; }
    static Self BingoReset() { return {"bingo_reset"}; }
    static Self BingoToolbox() { return {"bingo_toolbox"}; }
    static Self BingoChest() { return {"bingo_legendary_chest"}; }
    static Self BingoSpareItemPayout() { return {"bingo_spare_item_payout"}; }
    static Self BuySubtask() { return {"alt_building_subtask_buy"}; }
    static Self FixSubtaskDecoration() { return {"alt_building_subtask_fix"}; }
    static Self SubtaskCompleted() { return {"alt_building_subtask_completed"}; }
    // Not the same label as ChapterComplete, which has the reason "chapter_complete_reward" and
    // adds the level.
    static Self FinishChapter() { return {"alt_building_chapter_rewards"}; }
    static Self ChapterComplete(int level) { return {"chapter_complete_reward", std::to_string(level)}; }
    static Self AltTaskBonusReward(int index) { return {"alt_task_bonus_reward", std::to_string(index)}; }
    static Self SpecialGiftEvent() { return {"special_gift_event_reward"}; }
    static Self SpecialEnergyEvent() { return {"special_energy_event_reward"}; }
    static Self TutorialReward() { return {"TutorialReward"}; }
    static Self TeamChestEventRewards() { return {"team_chest_event_rewards"}; }
    static Self TeamGiftReward() { return {"team_gift_reward"}; }
    static Self TokenSpin() { return {"token_spin"}; }
    static Self BoardGameCardReward() { return {"boardgame_card_reward"}; }
    static Self BoardGameHomeCrossed() { return {"boardgame_home_crossed"}; }
    // This reason and the next begin with "board_game_", while the card, home and roll reasons
    // begin with "boardgame_". A filter on one prefix misses the others.
    static Self BoardGameProgressReward() { return {"board_game_progress_reward"}; }
    static Self BoardGameCompensationForInactiveOrder() { return {"board_game_compensation_for_inactive_order"}; }
    static Self SuperUndoPowerup() { return {"super_undo_powerup"}; }
    static Self UndoPowerup() { return {"undo_powerup"}; }
    static Self MagnifierPowerup() { return {"magnifier_powerup"}; }
    static Self WildCardPowerup() { return {"wild_card_powerup"}; }
    static Self LevelWin() { return {"level_win"}; }
    static Self LifeLost() { return {"life_lost"}; }
};
