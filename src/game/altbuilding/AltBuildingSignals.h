#pragma once

#include "assets/records/DecorData.h"
#include "data/records/LastDialog.h"
#include "data/signals/BuildingSignals.h"
#include "ui/anim/AnimationSignals.h"

#include <memory>
#include <vector>

struct AltTaskConfig;

// The life of a task.

struct TaskOfferedSignal {
    TaskAddress Task;
};

struct TasksEnsuredSignal {};

/// Nothing is paid yet. A task with several options now waits for the player's choice.
struct TaskStartedSignal {
    TaskAddress Address;
    std::shared_ptr<AltTaskConfig> SubTaskConfig;
};

/// The task is about to be paid for.
struct TaskCompletingSignal {
    TaskAddress Task;
};

// The tasks window and the bonus bar.

struct TaskControllerAnimationStateChangedSignal {
    bool Animating = false;
};

struct TaskBonusBarAnimationStateChangedSignal {
    bool Animating = false;
};

struct TasksControllerOpenedSignal {};
struct MassFinishTasksSignal {};
struct TaskBonusRewardsClaimedSignal {};

// The life of a chapter.

/// The chapter's art is about to be loaded.
struct ChapterChangingSignal {
    int ChapterId = 0;
};

/// The current chapter was set, as it is after every full load.
struct ChapterSetSignal {
    int ChapterId = 0;
};

struct ChapterCompletedSignal {
    int ChapterId = 0;
};

struct ChapterFinishedSignal {
    int ChapterId = 0;
};

struct ChapterCharacterChangedSignal {
    int CharacterId = 0;
};

// Stories.

/// A task's story has an address, and any other a key.
struct StoryEndedSignal {
    DialogType Type = DialogType::Task;
    DialogAddress Address;
    std::string Key;
};

struct StoryQueueChanged {};

// Decorations and the character.

/// During a `Preview` the saved option is the previewed one only for as long as this is being delivered.
struct AltDecorationChangedSignal {
    std::vector<::DecorData> DecorData;
    bool Preview = false;
    bool Canceled = false;
    bool WithoutAnim = false;
};

struct AltDecorationPlacedSignal {
    TaskAddress Decoration;
};

struct DecorAnimationStateChangedSignal {
    bool Animating = false;
};

struct DecorationChooserStateChangedSignal {
    bool Active = false;
};

NAMED_ENUM(CharacterScene, None = 0, LocationMain, LocationCustomize, Raid);

struct CharacterLoadedSignal {
    LocationAddress Address;
    CharacterScene Scene = CharacterScene::None;
};

// Fame. `FameAmountChangedSignal` is the wallet's.

/// While on, the building screen leaves its fame badge alone.
struct IgnoreFameAmountChangedSignal {
    bool On = false;
};

struct FameClaimedLevelChanged {
    int PreviousLevel = 0;
    int CurrentLevel = 0;
};

struct FameLeaderboardChanged {};
