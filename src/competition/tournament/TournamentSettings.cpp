/*
 * Holds the rules and looks of the classic tournament as data built in code, and answers lookups
 * on them. The constructor takes one theme and one module from the helpers of the unnamed
 * namespace, and the lookups by theme and module count on that first element being there. Scoring
 * starts from the module: an action with a row in its point table is paid from that row, and one
 * without goes to a fixed fallback. The opponent lookups work on places inside a kind and on
 * tournament time from 0 to 1.
 */
#include "competition/tournament/TournamentSettings.h"

#include "engine/di/Service.h"

#include <algorithm>
#include <cmath>

REGISTER_SERVICE(TournamentSettings);

// Writes `endTime` in both outcomes, so the caller's old value never survives: an id without a row
// gives 0 and false. With the `sleepers` rows below, id 1 gives 0.9 and true, while id 0 has a row
// but still returns false, since its time is 0.
bool OpponentTierClass::GetEndTargetTime(int id, double& endTime) const {
    endTime = id >= 0 && id < std::ssize(UserTimeouts) ? UserTimeouts[id].EndTargetBy : 0;
    return std::abs(endTime) > 0.000001;
}

// Both ends of a span count as inside it. Kinds may have fewer rows than opponents, and the
// opponents past the last row simply have no timeouts.
bool OpponentTierClass::HasTimeout(int id, double tournamentTime) const {
    if (id < 0 || id >= std::ssize(UserTimeouts))
        return false;
    return std::ranges::any_of(UserTimeouts[id].Timeouts, [&](const ::Timeouts& span) {
        return span.From <= tournamentTime && tournamentTime <= span.To;
    });
}

const FirstPlaceSettings& TournamentDataSettings::GetFirstPlaceSettings(int setupId) const {
    return setupId == 1 ? FirstPlaceSettings : FirstPlaceSettings2;
}

// The ranges must be sorted by rising `Max`, because the first one above the points wins. A player
// exactly on a `Max` belongs to the next range: with the classic ranges, 100 points skip the first
// and give range 2 with 1200 points.
int TournamentDataSettings::GetFirstPlacePoints(const ::FirstPlaceSettings& settings, int64_t myPoints,
                                                int& opponentPoints) {
    for (size_t index = 0; index < settings.PointRanges.size(); ++index)
        if (settings.PointRanges[index].Max > myPoints) {
            opponentPoints = settings.PointRanges[index].Points;
            return static_cast<int>(index) + 1;
        }
    // Past the last `Max` the last range goes on serving: 6000 points give range 4 with 8000, the
    // same answer as 4000 points. The check for empty comes first because `back()` of an empty
    // vector is undefined.
    opponentPoints = settings.PointRanges.empty() ? 0 : settings.PointRanges.back().Points;
    return static_cast<int>(settings.PointRanges.size());
}

// Returns a copy, so a change to the result does not reach the settings.
OpponentTierClass TournamentDataSettings::GetOpponentTier(TournamentUserType userType) const {
    const auto found = std::ranges::find(OpponentTiers, userType, &OpponentTierClass::UserType);
    if (found != OpponentTiers.end())
        return *found;
    OpponentTierClass empty;
    // The default would be 120 seconds; the count of opponents is already 0 in an empty row.
    empty.UpdateTime = 0;
    return empty;
}

// Copies field by field. The energy curve and both first place settings keep their defaults in the
// result, and a field added to the struct stays at its default too unless it gets a line here.
TournamentDataSettings TournamentDataSettings::FromSettings(const TournamentDataSettings& others) {
    TournamentDataSettings copy;
    copy.MagicItemsRequired = others.MagicItemsRequired;
    copy.TournamentType = others.TournamentType;
    copy.PointValues = others.PointValues;
    copy.OpponentTiers = others.OpponentTiers;
    copy.DefaultIdlePointGainInHour = others.DefaultIdlePointGainInHour;
    copy.DefaultProgresivePointConvertRateSeconds = others.DefaultProgresivePointConvertRateSeconds;
    copy.ProgresivePointIngamePart = others.ProgresivePointIngamePart;
    return copy;
}

namespace {

// Turns single numbers into curves. Speed climbs from half to full over the tournament and the
// target from 40% to full, so a target of 1.2 starts at 0.48. The variation falls from 1.1 for the
// first place inside the kind to 0.9 for the last.
OpponentTierClass Tier(TournamentUserType type, int count, int idlePointsHour, float speed, float target,
                       std::vector<UserTimeout> timeouts = {}) {
    OpponentTierClass tier;
    tier.OpponentCount = count;
    tier.UserType = type;
    tier.IdlePointsHour = idlePointsHour;
    tier.PointsPerSecond = AnimationCurve::Linear(0, speed * 0.5f, 1, speed);
    tier.TargetValue = AnimationCurve::Linear(0, target * 0.4f, 1, target);
    tier.UserVariation = AnimationCurve::Linear(0, 1.1f, 1, 0.9f);
    tier.UserTimeouts = std::move(timeouts);
    return tier;
}

/// The module that every classic tournament plays: points from tasks, chapters, coin deposits, attacks and raids.
TournamentDataSettings ClassicModule() {
    using enum TournamentActionType;
    using enum TournamentUserType;
    TournamentDataSettings settings;
    settings.PointsByEnergyRatio = AnimationCurve::Linear(0, 6, 1, 10);
    settings.MagicItemsRequired = 10;
    settings.TournamentType = TournamentType::Default;
    // Each row is the action, its points and its entry items: a unit upgrade earns 10 points once
    // entered but 5 entry items before. Removing a row does not stop the action from scoring, it
    // sends it to GetDefaultPoints.
    settings.PointValues = {
        {Attack, 5, 5}, {DoubleAttack, 6, 6}, {Raid, 7, 7}, {UnitUpgrade, 10, 5}, {VillageLevelUp, 100, 10}};
    // Listed by rising `Max`, as GetFirstPlacePoints needs.
    const FirstPlaceSettings first{.PointRanges = {{100, 400}, {500, 1200}, {1500, 3000}, {5000, 8000}},
                                   .FirstPlaceIdlePoints = 60,
                                   .MaxPointRandom = 1.3f,
                                   .MinPointRandom = 1.1f,
                                   .AddVariationPercentage = 0.1f,
                                   .UpdateToTargetInSeconds = 7200,
                                   .UpdateInterval = 600,
                                   .UpdateDelay = 300};
    settings.FirstPlaceSettings = first;
    settings.FirstPlaceSettings2 = first;
    // The two setups differ in this value alone, 40 idle points against 60.
    settings.FirstPlaceSettings2.FirstPlaceIdlePoints = 40;
    // One row for each of the first three places of a kind. Only the second has an end target
    // time, 0.9; the 0 of the others means never.
    const std::vector<UserTimeout> sleepers = {{0, {{0.2, 0.3}}}, {0.9, {{0.5, 0.6}}}, {0, {{0.7, 0.8}}}};
    // The counts add up to 49 opponents. The kinds take consecutive places, so the order of the
    // rows matters as well as their numbers.
    settings.OpponentTiers = {Tier(FirstPlace, 1, 0, 0.02f, 1),
                              Tier(TopUpper, 2, 40, 0.02f, 1.2f),
                              Tier(TopLower, 3, 30, 0.015f, 1.1f),
                              Tier(RegularUpper, 8, 20, 0.01f, 1, sleepers),
                              Tier(RegularMiddle, 12, 15, 0.008f, 0.9f, sleepers),
                              Tier(RegularLower, 10, 10, 0.006f, 0.8f, sleepers),
                              Tier(BottomUpper, 6, 6, 0.004f, 0.6f),
                              Tier(BottomMiddle, 4, 4, 0.003f, 0.5f),
                              Tier(BottomLower, 3, 2, 0.002f, 0.3f)};
    return settings;
}

TournamentVisuals RegularTheme() {
    TournamentVisuals visuals;
    visuals.Title = "TournamentRegularTitle";
    visuals.Badge.BackgroundColor = Color::Hex(0x9d7bea);
    visuals.Badge.BadgeTitle = "TournamentBadgeTitle";
    visuals.MagicItemIconName = "TournamentKey";
    visuals.PointIconName = "TournamentPoint";
    return visuals;
}

/// The standings' prizes stand on the light plates of the places, so their amounts are written in the panel's plum.
EventRewardImages PrizeVisuals() {
    EventRewardImages visuals = EventRewardImages::Default();
    // Goes over pointers, so that the assignment changes the fields of `visuals` and not copies of
    // them.
    for (Color* color : {&visuals.CoinColor, &visuals.EnergyColor, &visuals.ExperienceColor, &visuals.ToolboxColor,
                         &visuals.TeamTokenColor})
        *color = Color::Hex(0x4a2c6e);
    return visuals;
}

} // namespace

// Puts one element in each list. GetSettings and GetTheme call `front()` without a check, so
// neither list may be emptied later.
TournamentSettings::TournamentSettings()
    : Themess{{TournamentThemeType::Regular, RegularTheme()}},
      Settings{{.ModuleId = 1, .RewardId = 1, .DataSettings = ClassicModule()}},
      RewardVisuals(PrizeVisuals()) {}

const TournamentDataSettings& TournamentSettings::GetSettings(int) const {
    return Settings.front().DataSettings;
}

const TournamentVisuals& TournamentSettings::GetTheme(TournamentThemeType type) const {
    const auto found = std::ranges::find(Themess, type, &TournamentVariations::Type);
    return found != Themess.end() ? found->Visuals : Themess.front().Visuals;
}

// A row in the point table decides first, and the tournament's type then decides how the row is
// read. In the classic module an upgrade at a bet of 2 gives 10 * 2 = 20 points, or 5 * 2 = 10
// entry items.
int64_t TournamentSettings::GetPoints(int moduleId, TournamentActionType actionType, bool magicItems,
                                      int64_t coinAmount, int spinBet) const {
    const TournamentDataSettings& settings = GetSettings(moduleId);
    const auto value = std::ranges::find(settings.PointValues, actionType, &TournamentPointValue::Action);
    if (value == settings.PointValues.end())
        return GetDefaultPoints(settings, actionType, coinAmount);
    switch (settings.TournamentType) {
    case TournamentType::Coin:
        // Here `Points` is the number of coins for one point, and the division drops the rest: 250
        // coins at 100 give 2. A 0 is caught before it can divide.
        return actionType == TournamentActionType::GainedCoins && value->Points != 0 ? coinAmount / value->Points : 0;
    // The factors are multiplied as unsigned because a product too large for 32 bits then wraps,
    // where signed overflow would be undefined.
    case TournamentType::Default:
        if (actionType == TournamentActionType::GainedCoins)
            return 0;
        // A 32-bit product, as the rule has always counted it.
        return static_cast<int32_t>(static_cast<uint32_t>(spinBet) *
                                    static_cast<uint32_t>(magicItems ? value->MagicItems : value->Points));
    default: return 5;
    }
}

// Takes neither the bet nor the entry items into account, so the result is the same at every bet.
// The amounts for upgrades and village levels also differ from the classic table, which wins
// whenever it has a row.
int64_t TournamentSettings::GetDefaultPoints(const TournamentDataSettings& dataSettings,
                                             TournamentActionType actionType, int64_t coinAmount) {
    using enum TournamentActionType;
    switch (dataSettings.TournamentType) {
    case TournamentType::Coin: return coinAmount;
    case TournamentType::Default:
        switch (actionType) {
        case Attack: return 5;
        case DoubleAttack: return 6;
        case Raid: return 7;
        case UnitUpgrade: return 2;
        case VillageLevelUp: return 20;
        case SpinGem: return 6;
        default: return 5;
        }
    default: return 5;
    }
}
