#pragma once

#include "tests/support/GameRig.h"

#include <gtest/gtest.h>

/// For tests of the start itself: the game has not been launched yet. `GameRig` lists what it can do.
class UnstartedGameTest : public testing::Test, public GameRig, public Owner {};

/// The whole game without a screen, started as a new player's, up to the main scene.
class GameTest : public UnstartedGameTest {
protected:
    GameTest() { Start(); }
};
