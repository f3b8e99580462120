/*
 * Declares one task for each thing the player has to do, on a shared base that supplies the
 * counters, the signals and the report to the listener. A subclass gives its condition in
 * `IsCompleted` and, where an event can end it, subscribes in `Register`. Bounds come from the
 * script's entry, read either at each check or once in `Setup`.
 */
#pragma once

// The tasks of the main scripts. Each waits for a condition of the game; most end by reporting to the runner.

#include "game/tutorial/scripted/Task.h"

class AchievementService;
class CollectiblesDataService;
class Library;
class SignalBus;

/// A task of the main scripts, which reads the wallet and the counters.
class MainTask : public Task {
protected:
    void Setup() override {}
    // Empty by default, for tasks such as `ShieldTutorialTask` that listen to no signal.
    void Register() override {}
    void Unregister() override;
    void FinishedTask() override;

    int Spins() const;
    int Tickets() const;

    Inject<Library> _library;
    Inject<SignalBus> _signals;
};

class AchievementTask final : public MainTask {
public:
    bool IsCompleted() override;

private:
    void Register() override;

    Inject<AchievementService> _achievements;
};

class AttackTutorialTask final : public MainTask {
public:
    // The bound is exclusive: with "spins" at 10, the task still plays at 10 spins and is done at
    // 11.
    bool IsCompleted() override { return Spins() > EntryInt("spins"); }

private:
    void Register() override;
};

/// Ends only when the runner is told to go on.
class AutoDealTask final : public MainTask {
public:
    bool IsCompleted() override { return Spins() > _spinsToComplete; }

private:
    void Setup() override { _spinsToComplete = EntryInt("spins"); }
    // Left empty so that the listener's `OnDone` is not called from here.
    void FinishedTask() override {}

    // Valid only after `Setup`; until then it is 0, and a single spin would pass.
    int _spinsToComplete = 0;
};

class AutoSpinTask final : public MainTask {
public:
    bool IsCompleted() override { return _tutorialDone || Spins() > EntryInt("spins"); }

private:
    void Register() override;

    // Lives only as long as this object; a new task falls back on the spin counter.
    bool _tutorialDone = false;
};

class BuildBuildingTask final : public MainTask {
public:
    bool IsCompleted() override;
};

class DailySpinTutorialTask final : public MainTask {
public:
    bool IsCompleted() override;

private:
    void Register() override;
};

class EnterUsernameTask final : public MainTask {
public:
    bool IsCompleted() override;

private:
    void Register() override;

    bool _usernameChanged = false;
};

/// Ends only when the runner is told to go on.
class FakeTask final : public MainTask {
public:
    // Filled by `Setup`. Before that it is 0, which even an empty wallet meets.
    int TicketsToComplete = 0;

    bool IsCompleted() override { return Tickets() >= TicketsToComplete; }

private:
    void Setup() override { TicketsToComplete = EntryInt("tickets"); }
    void FinishedTask() override {}
};

class FinalBuildBuildingsTask final : public MainTask {
public:
    bool IsCompleted() override;

private:
    void Register() override;
};

class PlayroomToLTutorialTask final : public MainTask {
public:
    bool IsCompleted() override;

private:
    void Register() override;

    Inject<class ITreeOfLife> _tree;
};

class PuzzleTutorialTask final : public MainTask {
public:
    bool IsCompleted() override;
    bool HasUsedPuzzlePieces() const;

private:
    void Register() override;

    Inject<CollectiblesDataService> _collectibles;
};

class RaidTutorialTask final : public MainTask {
public:
    // The bound is inclusive here: with "spins" at 10, the tenth spin already completes the task,
    // where `AttackTutorialTask` needs an eleventh.
    bool IsCompleted() override { return Spins() >= EntryInt("spins"); }

private:
    void Register() override;
    void RaidFinished(const struct RaidingSignal& signal);
};

class ShieldTutorialTask final : public MainTask {
public:
    // No signal ends this task, so the spin counter is its only condition.
    bool IsCompleted() override { return Spins() > EntryInt("spins"); }
};

class SpinTutorialTask final : public MainTask {
public:
    bool IsCompleted() override { return Spins() >= EntryInt("spins"); }

private:
    void Register() override;
};
