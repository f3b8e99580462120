#pragma once

enum class TournamentActionType;

enum class OffenseType { None, Attack, Raid };

/// A raid starts or ends.
struct RaidingSignal {
    bool Raiding = false;
    TournamentActionType Type{};
};

/// An attack starts or ends.
struct AttackingChangedSignal {
    bool Attacking = false;
    TournamentActionType Type{};
};

/// The side panel has made way for an attack or a raid, or has come back from it.
struct OffenseTypeChangedSignal {
    ::OffenseType OffenseType = ::OffenseType::None;
    TournamentActionType Type{};
    bool Returning = false;
};

/// A window over the attack screen hides its slingshot, and gives it back.
struct HideSlingSignal {
    bool Hide = false;
};
