#pragma once

#include "tests/support/TestRig.h"

#include <gtest/gtest.h>

/// The fixture for whatever needs scenes, frames or the engine's services; `TestRig` lists what it can do.
/// As the owner of a test's subscriptions and coroutines, it ends them before the engine ends.
class EngineTest : public testing::Test, public TestRig, public Owner {};
