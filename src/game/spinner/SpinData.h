#pragma once

#include "economy/records/SpinResult.h"

#include <cstdint>
#include <memory>
#include <vector>

struct VictimOverrideData;

/// One dealt spin. Without reels it stands for no spin at all, which is what a default record is.
struct SpinData {
    /// That of a listed spin; 0 for a generated one.
    int ID = 0;
    /// A dealt spin has three.
    std::vector<SpinResultType> Reels;
    /// Which of the reels' stop animations plays.
    int AnimationType = 0;
    /// Replaces the victim of a listed offensive spin.
    std::shared_ptr<const ::VictimOverrideData> VictimOverrideData;
    /// The pyramid's bonus wheel segment and coins; 0 for other spins.
    int BonusWheelIndex = 0;
    int64_t CoinsEarned = 0;

    /// A spin of the generated kind.
    static SpinData Generated(const SpinResult& result, int animationType);

    bool IsEmpty() const { return Reels.empty(); }
    int SmallCoins() const { return Count(SpinResultType::SmallCoins); }
    int LargeCoins() const { return Count(SpinResultType::LargeCoins); }
    /// 1 when every reel shows energy, else 0.
    int EnergyReward() const { return !IsEmpty() && Count(SpinResultType::Energy) == std::ssize(Reels); }
    /// 1 when every reel shows shields, else 0.
    int ShieldReward() const { return !IsEmpty() && Count(SpinResultType::Shields) == std::ssize(Reels); }
    /// Exactly three reels, all of them `type`.
    bool AreAll(SpinResultType type) const;

    /// Two empty spins are equal whatever else they hold. Otherwise the reels, `AnimationType` and `ID` count; the
    /// victim override and the pyramid's fields do not.
    bool operator==(const SpinData& other) const;
    int GetHashCode() const;

    /// The first three reels; a reel that is missing shows `None`.
    operator SpinResult() const;

private:
    int Count(SpinResultType type) const;
};
