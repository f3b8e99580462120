#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the footer's badges ask of the features behind its buttons. Each feature answers its own part.

/// What a feature's signal changes in the footer: each feature files its signals under these
/// (`REGISTER_FEATURE_SIGNAL`, shell/signals/FeatureSignals.h), and the footer reads those badges again.
enum class FooterTopic {
    /// The slot machine's automatic spinning: the spin button and the playroom.
    AutoSpin,
    /// The team's chat and direct messages.
    TeamNews,
    /// The bingo numbers earned or collected.
    BingoNumbers,
    /// The bingo's call, which moves the team token's animation.
    BingoCall,
    /// The trade shop's restock, and its having been seen.
    TradeShopRestock,
    TradeShopRestockSeen,
    /// What the playroom's rooms hold.
    Playroom,
    /// The player joined a team.
    TeamJoined,
};

/// The task section's button. The tasks answer it.
class ITaskSectionNews {
public:
    struct News {
        bool Unseen = false;
        int Count = 0;
    };

    virtual ~ITaskSectionNews() = default;
    /// Of the newest unlocked chapter; nothing before one unlocks.
    virtual std::optional<News> LatestChapterNews() const = 0;
    /// A task can be bought now, or the last unlocked chapter is finished.
    virtual bool HasTaskWork() const = 0;
};

/// The teams button. The teams answer it.
class ITeamSectionNews {
public:
    virtual ~ITeamSectionNews() = default;
    virtual bool IsTeamsUnlocked() const = 0;
    virtual bool HasTeam() const = 0;
    virtual void GetFooterNotifications(bool& hasChatNotification, bool& hasDmNotification,
                                        std::string& teamTokenNotification) const = 0;
    virtual bool CanClaimTeamGift(int64_t& secondsLeft) const = 0;
    /// The team has earned bingo numbers for the player, while away or online, that wait to be collected.
    virtual bool HasBingoNumbersEarned() const = 0;
};

/// The things for bucks in the trade shop. The trade shop answers it.
class ITradeShopStock {
public:
    virtual ~ITradeShopStock() = default;
    virtual int PurchasableForBucks() const = 0;
};

/// The playroom's button counts what its rooms hold. Each of these is answered by that room's feature.
class IAchievementNews {
public:
    virtual ~IAchievementNews() = default;
    virtual int UnclaimedAchievements() const = 0;
};

class IPuzzleNews {
public:
    virtual ~IPuzzleNews() = default;
    virtual int UnseenPuzzlePieces() const = 0;
};

class IDailySpinLock {
public:
    virtual ~IDailySpinLock() = default;
    /// The player's level does not yet unlock the daily spin.
    virtual bool LevelLocked() const = 0;
};

class IDailyMissionNews {
public:
    virtual ~IDailyMissionNews() = default;
    /// Missions wait to be claimed, and the player has spun often enough to be shown so.
    virtual bool HasCheckToShow(int totalSpins) const = 0;
};

/// The board game's rolls, while its event runs and is not locked. The board game answers it.
class IBoardGameNews {
public:
    virtual ~IBoardGameNews() = default;
    /// The rolls have filled up to their maximum.
    virtual bool RollsAtMaximum() const = 0;
    virtual bool HasRollsToPlay() const = 0;
};
