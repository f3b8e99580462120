#pragma once

#include "engine/base/Enum.h"

/// Which runner a task belongs to. Each keeps its own list of steps.
NAMED_ENUM(TutorialEventType, Main = 0, TreeOfLife = 1);
