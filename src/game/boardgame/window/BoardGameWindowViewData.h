#pragma once

#include "commerce/offers/badges/OfferBadgeViews.h"
#include "data/currency/CurrencyType.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/system/DateTime.h"
#include "events/core/rewards/EventRewardRowData.h"
#include "events/panels/EventPanelViewData.h"
#include "ui/views/ViewContracts.h"
#include "ui/widgets/ButtonViews.h"

#include <memory>
#include <string>
#include <vector>

struct UserFrameViewData;

NAMED_ENUM(BoardGameRollTextState, None = 0, Max = 1, LessThanMax = 2, AutoRoll = 3, Min = 4);
NAMED_ENUM(CardRewardAnimType, None = 0, Appear = 1, Disappear = 2);
NAMED_ENUM(ProgressItemAnim, None = 0, Enter = 1, Move = 2, Add = 3, AddAndExit = 4);

struct BoardGameRollDisplayViewData {
    std::string RollAmount;
    Event<> Dirtied;
};

/// When the next rolls come, or that a hold rolls by itself.
struct BoardGameRollTextViewData {
    DateTime RollGainTime;
    int RefillAmount = 0;
    BoardGameRollTextState TextState = BoardGameRollTextState::None;
    bool MaxRolls = false;
    Event<> Dirtied;
};

/// The bar of the board's completed orders.
struct BoardGameOrdersDisplayViewData {
    float BarFill = 0;
    std::string Text;
    Event<> Dirtied;
};

/// One order of the board.
struct BoardProgressItemViewData {
    int Id = 0;
    int CollectibleId = 0;
    int Amount = 0;
    int RequiredAmount = 0;
    /// This item reports the end of its add.
    bool OnlyOne = false;
    ProgressItemAnim AnimType = ProgressItemAnim::None;
    /// What a move reports at its end.
    bool AllDone = false;
    bool Disabled = false;

    /// `AllDone` is not compared.
    bool operator==(const BoardProgressItemViewData& other) const {
        return Id == other.Id && CollectibleId == other.CollectibleId && Amount == other.Amount &&
               RequiredAmount == other.RequiredAmount && OnlyOne == other.OnlyOne && AnimType == other.AnimType &&
               Disabled == other.Disabled;
    }
};

struct BoardProgressViewData {
    int Current = 0;
    int Max = 0;
    bool Disabled = false;

    bool operator==(const BoardProgressViewData&) const = default;
};

/// The board's open orders, and the count of those done.
struct BoardProgressPanelViewData {
    std::vector<BoardProgressItemViewData> Items;
    BoardProgressViewData ProgressData;
    bool Disabled = false;
    Event<> Dirtied;
};

struct BoardGameCardCurrencyViewData {
    bool Jackpot = false;
    CurrencyType Type = CurrencyType::None;

    bool operator==(const BoardGameCardCurrencyViewData&) const = default;
};

/// The card that a card tile pays, with its story.
struct BoardGameCardRewardViewData {
    CardRewardAnimType AnimType = CardRewardAnimType::None;
    std::vector<EventPanelCustomRewardViewData> RewardsData;
    BoardGameCardCurrencyViewData WonPrize;
    SimpleUiButtonViewData CollectButtonData{.EventId = "COLLECT_CARD"};
    std::string Story;
    Event<> Dirtied;
    bool Disabled = true;
};

/// What completing the board pays.
struct BoardGameRewardPreviewViewData {
    std::string Title;
    std::vector<EventSimpleRewardEntryViewData> Rewards;
    bool Disabled = false;
    Event<> Dirtied;
};

struct BoardGameLoadingViewData {
    bool Disabled = true;
    Event<> Dirtied;
};

NAMED_ENUM(RollBetButtonType, BetButton = 0, PlusButton = 1, MinusButton = 2);
NAMED_ENUM(RollBetBubbleState, None = 0, Play = 1, End = 2, ForceEnd = 3);

/// A button of the bet panel; a press sends "SPIN BET UPDATE" with it.
struct RollBetButtonViewData {
    int Index = 0;
    std::string Title;
    bool Selected = false;
    bool Clickable = false;
    bool Locked = false;
    RollBetButtonType ButtonType = RollBetButtonType::BetButton;
    bool Disabled = false;

    bool operator==(const RollBetButtonViewData&) const = default;
};

/// The bet that a roll costs in the board's section, with the mark of the highest bet and the super bet's offer.
struct BoardRollBetViewData {
    bool Disabled = true;
    std::string SelectedBetTitle;
    std::string MaxBetTitle;
    std::string UnlockAtTitle;
    bool LockedState = false;
    bool SuperBetPanel = false;
    bool MaxBet = false;
    int SuperBetAnimationTimeout = 0;
    RollBetButtonViewData DecreaseButtonData;
    RollBetButtonViewData IncreaseButtonData;
    Event<> Dirtied;
};

/// The bubble that announces a newly unlocked super bet.
struct RollBetInfoBubbleViewData {
    std::string Title;
    RollBetBubbleState AnimationState = RollBetBubbleState::None;
    Event<> Dirtied;
};

/// The player whom a raid would rob, with the loot at the current bet.
struct BoardGameVictimViewData {
    /// The victim's picture with their VIP frame and avatar badge.
    std::shared_ptr<UserFrameViewData> UserFrameData;
    std::string UserId;
    std::string Name;
    int Level = 0;
    int64_t Coins = 0;
    bool Disabled = true;
    Event<> Dirtied;
};

struct BoardGameWindowViewData {
    SimpleUiButtonViewData RollButtonData{.EventId = "ROLL_DICE"};
    std::shared_ptr<ObjectViewData> RollPointerData = Hidden();
    std::shared_ptr<BoardGameRollDisplayViewData> RollDisplayData = std::make_shared<BoardGameRollDisplayViewData>();
    std::shared_ptr<BoardGameRollDisplayViewData> AutoRollDisplayData =
        std::make_shared<BoardGameRollDisplayViewData>();
    std::shared_ptr<BoardProgressPanelViewData> LevelProgressData = std::make_shared<BoardProgressPanelViewData>();
    std::shared_ptr<BoardGameCardRewardViewData> CardRewardPopup = std::make_shared<BoardGameCardRewardViewData>();
    SimpleUiButtonViewData MapButtonData{.EventId = "OPEN_BOARD_MAP"};
    std::shared_ptr<BoardGameLoadingViewData> BoardGameLoadingViewData = std::make_shared<::BoardGameLoadingViewData>();
    std::shared_ptr<BoardGameOrdersDisplayViewData> OrdersDisplayViewData =
        std::make_shared<::BoardGameOrdersDisplayViewData>();
    std::shared_ptr<ObjectViewData> DisableFooter = std::make_shared<ObjectViewData>();
    std::shared_ptr<ObjectViewData> DisableHeader = std::make_shared<ObjectViewData>();
    std::shared_ptr<ObjectViewData> DisableAutoButton = Hidden();
    std::shared_ptr<BoardGameRewardPreviewViewData> BoardGameRewardPreviewViewData =
        std::make_shared<::BoardGameRewardPreviewViewData>();
    std::shared_ptr<BoardGameRollTextViewData> RollTextView = std::make_shared<BoardGameRollTextViewData>();
    /// The offer of rolls beside the roll button, once the rolls have run out.
    SpecialOfferButtonViewData SpecialOfferButtonViewData;
    std::shared_ptr<ObjectViewData> DisableOutOfRoll = std::make_shared<ObjectViewData>();
    /// The section's footer, above the main screen's, with the bet panel. The main footer is hidden whenever this one
    /// shows, so the window gives both the same roll records.
    std::shared_ptr<ObjectViewData> AltFooter = Hidden();
    std::shared_ptr<BoardRollBetViewData> RollBetView = std::make_shared<BoardRollBetViewData>();
    std::shared_ptr<RollBetInfoBubbleViewData> RollBetInfoBubble = std::make_shared<RollBetInfoBubbleViewData>();
    std::shared_ptr<BoardGameVictimViewData> VictimData = std::make_shared<BoardGameVictimViewData>();
    /// In the board's section, the timed event that has progress; the tiered panel is never filled on the board.
    SpinnerSimpleEventPanelViewData SpinnerSimpleEventData;
    SpinnerTieredEventPanelViewData SpinnerTieredEventData{.TieredEventData =
                                                               std::make_shared<TieredEventPanelAnimationViewData>()};
    bool BoardGameGroup = false;

    bool operator==(const BoardGameWindowViewData&) const = default;

    static std::shared_ptr<ObjectViewData> Hidden() {
        auto data = std::make_shared<ObjectViewData>();
        data->Disabled = true;
        return data;
    }
};
