#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/base/Math.h"
#include "events/core/EventRewardImages.h"
#include "shell/kinds/TournamentEnums.h"

#include <cstdint>
#include <string>
#include <vector>

/// Points per action once the player has entered, and entry items before.
struct TournamentPointValue {
    TournamentActionType Action = TournamentActionType::None;
    int Points = 0;
    int MagicItems = 0;
};

/// A span of tournament time, 0 to 1, in which an opponent's points stand still.
struct Timeouts {
    double From = 0;
    double To = 0;
};

struct UserTimeout {
    /// The tournament time after which the opponent heads for its own target; 0 is never.
    double EndTargetBy = 0;
    std::vector<::Timeouts> Timeouts;
};

/// A kind of simulated opponent, which takes `OpponentCount` consecutive places of the list.
struct OpponentTierClass {
    int OpponentCount = 0;
    TournamentUserType UserType = TournamentUserType::RegularMiddle;
    /// Seconds between two moves of one opponent.
    int UpdateTime = 120;
    int IdlePointsHour = 0;
    /// By tournament time: the least speed towards the target, in points a second.
    AnimationCurve PointsPerSecond;
    /// By tournament time: a factor of the target.
    AnimationCurve TargetValue;
    /// By the place inside the kind: a factor of the target while more than an hour remains.
    AnimationCurve UserVariation;
    /// By the place inside the kind.
    std::vector<UserTimeout> UserTimeouts;

    bool GetEndTargetTime(int id, double& endTime) const;
    bool HasTimeout(int id, double tournamentTime) const;
};

struct FirstPlacePoints {
    int Max = 0;
    int Points = 0;
};

/// How the simulated first place keeps ahead of the player.
struct FirstPlaceSettings {
    /// The first range whose `Max` is above the player's points gives the base target.
    std::vector<FirstPlacePoints> PointRanges;
    /// Points an hour once the player has spent the energy of the first place.
    int FirstPlaceIdlePoints = 0;
    float MaxPointRandom = 1;
    float MinPointRandom = 1;
    float AddVariationPercentage = 0;
    int UpdateToTargetInSeconds = 0;
    int UpdateInterval = 0;
    int UpdateDelay = 0;
};

/// Read by nothing.
struct OpponentBarelyAliveTier {
    TournamentUserType UserType = TournamentUserType::FirstPlace;
    AnimationCurve Curve;
};

/// The rules of one tournament module.
struct TournamentDataSettings {
    struct MinMax {
        int Min = 0;
        int Max = 0;

        bool operator==(const MinMax&) const = default;
    };

    /// By tournament time: the points per energy that the opponents assume until the player has spun 51 times.
    AnimationCurve PointsByEnergyRatio;
    /// Entry items needed; also the least points of an opponent below the player.
    int MagicItemsRequired = 10;
    // Carried along when copied.
    int DefaultIdlePointGainInHour = 0;
    int DefaultProgresivePointConvertRateSeconds = 0;
    float ProgresivePointIngamePart = 0;
    ::TournamentType TournamentType = TournamentType::Default;
    /// For a tournament whose `Setup` is 1.
    ::FirstPlaceSettings FirstPlaceSettings;
    /// For every other `Setup`.
    ::FirstPlaceSettings FirstPlaceSettings2;
    std::vector<TournamentPointValue> PointValues;
    std::vector<OpponentTierClass> OpponentTiers;

    const ::FirstPlaceSettings& GetFirstPlaceSettings(int setupId) const;
    /// The 1-based range that the player's points fall in, with its points; 0 without ranges.
    static int GetFirstPlacePoints(const ::FirstPlaceSettings& settings, int64_t myPoints, int& opponentPoints);
    /// An empty row for a kind that has none.
    OpponentTierClass GetOpponentTier(TournamentUserType userType) const;
    static TournamentDataSettings FromSettings(const TournamentDataSettings& others);
};

struct TournamentBadgeTheme {
    Color BackgroundColor;
    std::string BadgeTitle;
    SpriteSheetAddress LockedIconPath;
    SpriteSheetAddress BackgroundPath;
    SpriteSheetAddress BadgeIconPath;
    SpriteSheetAddress PlaceIconPath;
};

/// The look of one theme.
struct TournamentVisuals {
    /// A text key.
    std::string Title;
    TournamentBadgeTheme Badge;
    SpriteSheetAddress BackgroundTopPath;
    SpriteSheetAddress BackgroundBotPath;
    SpriteSheetAddress BaseBackgroundPath;
    SpriteSheetAddress PointsIconPath;
    SpriteSheetAddress KeyIconPath;
    SpriteSheetAddress BoardPath;
    SpriteSheetAddress HeaderPath;
    SpriteSheetAddress MainLogoPath;
    SpriteSheetAddress RibbonPath;
    SpriteSheetAddress BarPath;
    SpriteSheetAddress ProgressBarPath;
    SpriteSheetAddress InfoHeaderPath;
    SpriteSheetAddress EntryBackgroundPath;
    SpriteSheetAddress EntryRoundPath;
    SpriteSheetAddress BonusEventIconPath;
    SpriteSheetAddress BonusBarHeader;
    SpriteSheetAddress BonusBarBg;
    std::string ParticleMaterialPointsPath;
    std::string ParticleMaterialKeyPath;
    /// Inline sprites of texts: the entry item before the player has entered, the point after.
    std::string MagicItemIconName;
    std::string PointIconName;
};

struct TournamentVariations {
    TournamentThemeType Type = TournamentThemeType::Regular;
    TournamentVisuals Visuals;
};

struct TournamentSettingsModule {
    int ModuleId = 0;
    int RewardId = 0;
    TournamentDataSettings DataSettings;
};

/// The classic tournaments' rules and looks. Holds at least one theme and one module.
struct TournamentSettings {
    TournamentSettings();

    std::vector<TournamentVariations> Themess;
    std::vector<TournamentSettingsModule> Settings;
    EventRewardImages RewardVisuals;
    /// The least seconds between two moves of the opponents.
    int MinimumRecalculateTimeSec = 120;

    /// One module serves every tournament: the first, whatever the id.
    const TournamentDataSettings& GetSettings(int moduleId) const;
    /// The first theme's for a theme without visuals.
    const TournamentVisuals& GetTheme(TournamentThemeType type) const;
    /// The points of one action, or with `magicItems` its entry items.
    int64_t GetPoints(int moduleId, TournamentActionType actionType, bool magicItems, int64_t coinAmount,
                      int spinBet) const;
    static int64_t GetDefaultPoints(const TournamentDataSettings& dataSettings, TournamentActionType actionType,
                                    int64_t coinAmount);
};
