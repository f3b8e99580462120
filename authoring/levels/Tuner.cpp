/*
 * Finds the deals of a level by trial: a dealer makes one under some pressure, the greedy player
 * plays it many times, and its win rate either lands in the wanted band or corrects the pressure
 * for the next deal. Both sublevels use the same dealer and draw from the same random stream, so a
 * change in the order of the draws changes the levels that come out.
 */
#include "authoring/levels/Tuner.h"

#include "authoring/levels/Builder.h"
#include "authoring/levels/Dealer.h"
#include "authoring/levels/LayoutCheck.h"
#include "engine/base/Format.h"
#include "engine/system/Random.h"

#include <algorithm>
#include <cmath>

namespace levels {

namespace {

// Bounds the search: after this many rejected deals, TuneSubLevel fails.
constexpr int MaxDeals = 600;

struct Band {
    double Low = 0;
    double High = 1;

    double Middle() const { return (Low + High) / 2; }
};

/// A level's easier band lies above its harder one, so its easier sublevel cannot be the harder.
Band WantedWinRate(const LevelPlan& plan, bool harder) {
    if (plan.Number <= 10)
        return harder ? Band{0.97, 1} : Band{1, 1};
    if (plan.Tier == Tier::Super)
        return harder ? Band{0.15, 0.19} : Band{0.21, 0.26};
    if (plan.Tier == Tier::Hard)
        return harder ? Band{0.16, 0.22} : Band{0.24, 0.30};

    // A normal level 55 is halfway, so its middle is 0.90 - 0.20 = 0.70 and its bands are 0.61 to
    // 0.685 and 0.715 to 0.79. From level 100 on the middle stays at 0.50. The cap of 0.90 keeps
    // the top of the easier band at 0.99, even for a breather.
    const double progress = std::min(1.0, (plan.Number - 10) / 90.0);
    const double middle = std::min(0.90, 0.90 - 0.40 * progress + (plan.Tier == Tier::Breather ? 0.2 : 0));
    return harder ? Band{middle - 0.09, middle - 0.015} : Band{middle + 0.015, middle + 0.09};
}

/// Stops early, and returns false, once the deal is plainly outside the band.
bool Measure(SubLevel& sub, Band band, GreedyPlayer& player, Random& random) {
    int wins = 0;
    for (int games = 1; games <= GamesPerDeal; ++games) {
        if (auto taps = player.Play(sub.Setup, random)) {
            // The first win needs its own test, because no win is shorter than the empty Solution.
            if (++wins == 1 || taps->size() < sub.Solution.size())
                sub.Solution = *std::move(taps);
        }
        // Kept up to date in each game, since the caller corrects the pressure by it even after an
        // early stop.
        sub.WinRate = static_cast<double>(wins) / games;
        // One and a half standard deviations of the rate after so many games. For the band 0.15 to
        // 0.19 it is about 0.126 after 20 games, so 7 wins stop the deal and 6 do not.
        const double doubt = 1.5 * std::sqrt(band.Middle() * (1 - band.Middle()) / games);
        if (games % 20 == 0 && (sub.WinRate < band.Low - doubt || sub.WinRate > band.High + doubt))
            return false;
    }
    return sub.WinRate >= band.Low && sub.WinRate <= band.High;
}

SubLevel TuneSubLevel(const LevelPlan& plan, const Dealer& dealer, bool harder, GreedyPlayer& player, Random& random) {
    const Band band = WantedWinRate(plan, harder);
    double pressure = plan.Number <= 10 && !harder ? 0.3 : 0.6;
    for (int deal = 0; deal < MaxDeals; ++deal) {
        SubLevel sub{dealer.Deal(harder ? DifficultyType::Hard : DifficultyType::Easy, pressure, random)};
        sub.Setup.Layout.Info = {plan.Number, harder ? 2 : 1};
        if (Measure(sub, band, player, random)) {
            CheckLayout(sub.Setup);
            return sub;
        }
        // Too many wins raise the pressure and too few lower it, in proportion to the miss: a rate
        // of 0.50 against a middle of 0.17 adds 0.132.
        pressure = std::clamp(pressure + 0.4 * (sub.WinRate - band.Middle()), Dealer::MinPressure, Dealer::MaxPressure);
    }
    Fail("no deal is won {:.0f}% of the time; the pressure ended at {:.1f}", band.Middle() * 100, pressure);
}

} // namespace

Level Tune(const Source& source, const LevelPlan& plan, GreedyPlayer& player) {
    // A level has a stream of its own, so editing one line changes no other level.
    Random random(Random(source.Seed * 1000 + plan.Number).NextBits());
    const Dealer dealer(source, plan, BuildBoard(plan, random), random);
    // A braced list is evaluated from left to right, so the easier sublevel draws its random
    // numbers first.
    return {TuneSubLevel(plan, dealer, false, player, random), TuneSubLevel(plan, dealer, true, player, random)};
}

} // namespace levels
