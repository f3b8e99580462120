/*
 * Describes a player's action as four plain numbers, so that it can be copied, compared and passed
 * around without knowing its feature. The nested groups are factories that fill in the type, the
 * sub-type and, where needed, a target; `GameActionService` later switches on the type and
 * compares the sub-type with the same enums.
 */
#pragma once

#include "engine/base/Enum.h"

NAMED_ENUM(GameActionType, None = 0, Unit = 1, Chest = 2, OpenUI = 3, MrMax = 4, TreeOfLife = 5, Spinner = 6,
           Puzzle = 7, Shield = 8, Wanted = 9, Pyramid = 10);

/// Something the player does that may cost currency first. The nested groups make each kind.
struct GameAction {
    GameActionType Type = GameActionType::None;
    // Has a meaning only together with `Type`, since every group counts from 0: 1 is a repair for
    // `Unit` but a speed-up for `TreeOfLife`.
    int SubType = 0;
    // The unit's id or the chest's type. The other factories leave it at 0.
    int Target = 0;
    int SubTarget = 0;

    bool operator==(const GameAction&) const = default;

    /// The sub-type of an action, as its group's `ActionType` names it.
    template <class E>
    static constexpr int Sub(E value) {
        // A scoped enum does not convert to `int` by itself, so both the factories and the
        // comparisons go through here.
        return static_cast<int>(value);
    }

    struct Unit {
        enum class ActionType { Upgrade = 0, Repair = 1 };
        // `Upgrade(7)` gives type `Unit`, sub-type 0, target 7 and sub-target 0. The order of the
        // values must follow that of the fields.
        static GameAction Upgrade(int unitID) { return {GameActionType::Unit, Sub(ActionType::Upgrade), unitID}; }
        static GameAction Repair(int unitID) { return {GameActionType::Unit, Sub(ActionType::Repair), unitID}; }
    };
    struct Chest {
        enum class ActionType { Purchase = 0, Open = 1 };
        static GameAction Purchase(int type) { return {GameActionType::Chest, Sub(ActionType::Purchase), type}; }
    };
    struct MrMax {
        // There is a single kind, so the sub-type is a bare 0, and `GameActionService` tests for
        // that 0.
        static GameAction Activate() { return {GameActionType::MrMax, 0}; }
    };
    struct Tol {
        enum class ActionType { TornadoRefresh = 0, CarSpeedup = 1 };
        static GameAction TornadoRefresh() { return {GameActionType::TreeOfLife, Sub(ActionType::TornadoRefresh)}; }
        static GameAction CarSpeedup() { return {GameActionType::TreeOfLife, Sub(ActionType::CarSpeedup)}; }
    };
    struct Spinner {
        enum class ActionType { Spin = 0, Coin = 1 };
        static GameAction Spin() { return {GameActionType::Spinner, Sub(ActionType::Spin)}; }
        static GameAction Coin() { return {GameActionType::Spinner, Sub(ActionType::Coin)}; }
    };
    struct Pyramid {
        enum class ActionType { Spin = 0, UiClick = 1 };
        static GameAction Spin() { return {GameActionType::Pyramid, Sub(ActionType::Spin)}; }
        static GameAction Click() { return {GameActionType::Pyramid, Sub(ActionType::UiClick)}; }
    };
    // The group is named `Puzzles`, but its actions carry the type `Puzzle`.
    struct Puzzles {
        enum class ActionType { GetMoreGolden = 0, UseGolden = 1 };
        static GameAction GetMoreGolden() { return {GameActionType::Puzzle, Sub(ActionType::GetMoreGolden)}; }
        static GameAction UseGolden() { return {GameActionType::Puzzle, Sub(ActionType::UseGolden)}; }
    };
    struct Shield {
        enum class ActionType { OpenUI = 0, Auto = 1 };
        static GameAction OpenUI() { return {GameActionType::Shield, Sub(ActionType::OpenUI)}; }
        static GameAction Auto() { return {GameActionType::Shield, Sub(ActionType::Auto)}; }
    };
    struct Wanted {
        static GameAction Mark() { return {GameActionType::Wanted, 0}; }
    };
};
