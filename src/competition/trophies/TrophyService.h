#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "core/threading/ReactiveValue.h"
#include "data/records/Trophy.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "shell/header/HeaderSources.h"
#include "social/friends/profile/IProfileTrophies.h"

#include <vector>

class JsonMapper;
class Library;
class SignalBus;

/// The player's trophies, a count for each kind ("TrophyData" in the profile).
struct TrophyData {
    std::vector<Trophy> Trophies;

    void Map(JsonMapper& m);
};

struct TrophyVisuals {
    TrophyType Type = TrophyType::None;
    int Order = 0;
    SpriteSheetAddress Icon;
};

/// The icon and place of every kind of trophy.
struct TrophyVisualsSettings {
    TrophyVisualsSettings();

    std::vector<::TrophyVisuals> TrophyVisuals;

    /// False, with an empty record of kind None, for a kind without visuals.
    bool GetTrophyVisuals(TrophyType type, ::TrophyVisuals& visuals) const;
};

/// A trophy was added or counted up.
struct TrophyAwardedSignal {};
/// Every trophy has been seen.
struct TrophiesSeenSignal {};

/// Awards, counts and reports the trophies of realtime tournaments, and finds their icons.
class TrophyService final : public Owner, public ITrophyNews, public IProfileTrophies {
public:
    /// False for tier None (7); a tier outside the list gives true with None.
    static bool GetTrophyType(int tier, int64_t rank, TrophyType& trophy);
    void ClaimRealtimeTournamentTrophy(int tier, int64_t rank);
    void AwardTrophy(TrophyType type);
    void TrophiesSeen() override;
    int UnlockedTrophyCount() const override;
    bool IsAnyTrophyNew() const override;
    ReactiveValue<bool>& NotificationFreeze() override { return TrophyNotificationFreeze; }
    /// The header keeps its trophy bubble quiet from a claim until the popups after it are done.
    void FreezeTrophyNotificationState(bool state) { TrophyNotificationFreeze.Set(state); }
    std::vector<TrophyVisuals> GetAllTrophyVisuals() const;
    std::vector<Kind> ProfileKinds() const override;
    std::vector<Trophy> OwnTrophies() const override;
    bool GetTrophySprite(TrophyType type, SpriteSheetAddress& sprite) const;

private:
    Inject<Library> _library;
    Inject<TrophyVisualsSettings> _visuals;
    Inject<SignalBus> _signal;

public:
    ReactiveValue<bool> TrophyNotificationFreeze;
};
