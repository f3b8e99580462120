#pragma once

#include "tests/support/GameRig.h"

#include <gtest/gtest.h>

/// For tests of the start itself: the game has not been launched yet. `GameRig` lists what it can do.
class UnstartedGameTest : public testing::Test, public GameRig, public Owner {};

/// The whole game without a screen, started up to the main screen, for a player who has only the intro levels behind
/// them.
class GameTest : public UnstartedGameTest {
protected:
    GameTest() { Start(); }
};

/// The very first run, in which level 1 opens by itself.
class NewPlayerGameTest : public UnstartedGameTest {
protected:
    NewPlayerGameTest() {
        IsNewPlayer = true;
        Start();
    }
};
