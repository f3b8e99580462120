#pragma once

// The subtasks of the main scripts: each shows one piece of guidance and waits for the player.

#include "game/tutorial/scripted/Subtask.h"

class AchievementService;
class CurrenciesEvents;
class InteractionMutex;
class MainMechanicService;
class SignalBus;
class UiOrchestrator;

/// A subtask that ends all of its subscriptions and its pending show when it ends.
class MainSubtask : public Subtask {
protected:
    void OnEnd() override;
    /// The player has at least the sub-data's "requisites"."tickets".
    bool HasRequiredTickets() const;

    Inject<SignalBus> _signals;
    Inject<UiOrchestrator> _orchestrator;
};

class IntroSubtask final : public MainSubtask {
public:
    bool CanComplete() override { return ValidUI() && Tickets() == 0; }

private:
    void OnStart() override;
};

class BuildPointerSubtask final : public MainSubtask {
public:
    bool CanComplete() override { return ValidUI() && Tickets() == 0; }

private:
    void OnStart() override;
};

class BuildFinishedSubtask final : public MainSubtask {
public:
    bool CanComplete() override { return Tickets() > 0; }

private:
    void OnStart() override;
};

class EnterUserNameSubtask final : public MainSubtask {
    void OnStart() override;
};

class GoToSpinnerSubtask final : public MainSubtask {
    void OnStart() override;
};

class GoToTreeOfLifeSubtask final : public MainSubtask {
    void OnStart() override;
};

class HintToSpinSubtask final : public MainSubtask {
public:
    bool CanComplete() override { return Spins() < 1 && ValidUI(); }

private:
    void OnStart() override;
};

class SlingToAttackSubtask final : public MainSubtask {
    void OnStart() override;
};

/// Explains a triple that the card dealer has just dealt, and waits for "tutorialPressedOk".
class HintPopupSubtask : public MainSubtask {
protected:
    enum class After { Done, CheckNext };
    HintPopupSubtask(bool softBlock, After after) : _softBlock(softBlock), _after(after) {}

private:
    void OnStart() override;
    void ShowTutorial();
    void PressedButton(const struct PressedButtonSignal& signal);

    bool _softBlock;
    After _after;
};

class ShieldsWillProtectSubtask final : public HintPopupSubtask {
public:
    ShieldsWillProtectSubtask() : HintPopupSubtask(true, After::Done) {}
};

class AttackTutorialSubtask final : public HintPopupSubtask {
public:
    AttackTutorialSubtask() : HintPopupSubtask(false, After::CheckNext) {}
};

class RaidPopupSubtask final : public HintPopupSubtask {
public:
    RaidPopupSubtask() : HintPopupSubtask(true, After::CheckNext) {}
};

class RaidSubtask final : public MainSubtask {
    void OnStart() override;
};

class AutoSpinSubtask final : public MainSubtask {
    void OnStart() override;

    Inject<MainMechanicService> _mainMechanicService;
};

class PopupPointerSubtask final : public MainSubtask {
public:
    bool CanComplete() override { return Requirements() && ValidUI(); }
    /// With `canBuild`, some unit of the village is affordable; without, none is and the player has lives.
    bool CanBuild(bool canBuild, int tickets) const;

private:
    void OnStart() override;
    bool Requirements() const;

    Inject<CurrenciesEvents> _currenciesEvents;
};

/// Shows its pointer a while after each change of screen, while the screen is free and the pointer is due, and hides
/// it on a spin.
class DelayedPointerSubtask : public MainSubtask {
protected:
    void OnStart() override;
    void OnEnd() override;
    /// Looked at when the pointer is scheduled, and again when it would show.
    virtual bool IsDue() = 0;
    void Hide();
    void Schedule();
    /// As `Schedule`, even while the screen is locked.
    void ScheduleWhileLocked();

private:
    void ShowIfStillDue();

    Inject<InteractionMutex> _mutex;
};

/// Points at a section of the main screen, whenever the screen is free for it.
class SectionPointerSubtask : public DelayedPointerSubtask {
public:
    bool CanComplete() override;

private:
    void OnStart() override;
    bool IsDue() override { return CanComplete(); }
};

class DailySpinSectionPointerSubtask final : public SectionPointerSubtask {
public:
    bool CanBuild(bool canBuild) const;
};

class PlayroomToLPointerSubtask final : public SectionPointerSubtask {};

class DailySpinPointerSubtask final : public MainSubtask {
public:
    bool CanComplete() override { return HasRequiredTickets() && ValidUI(); }

private:
    void OnStart() override;

    Inject<class DailySpinHelper> _dailySpin;
};

/// Until the player has seen the puzzle map.
class PuzzleButtonPointerSubtask final : public DelayedPointerSubtask {
public:
    bool CanComplete() override;

private:
    bool IsDue() override;
};

/// A step on the way to the achievements: it looks at the screen a second after it starts, and at every change.
class AchievementMenuSubtask : public MainSubtask {
protected:
    virtual void OnScreenChanged() = 0;
    /// A second after the start.
    virtual void ShowIfDue() = 0;

private:
    void OnStart() override;
    void OnEnd() override;
};

class OpenAchievementMenuSubtask final : public AchievementMenuSubtask {
public:
    bool CanComplete() override;

private:
    void OnScreenChanged() override;
    void ShowIfDue() override;

    Inject<AchievementService> _achievements;
};

class OpenAchievementMenu2Subtask final : public AchievementMenuSubtask {
public:
    bool CanComplete() override;

private:
    void OnScreenChanged() override;
    void ShowIfDue() override;
};

class CollectAchievementSubtask final : public MainSubtask {
public:
    bool CanComplete() override;

private:
    void OnStart() override;
};
