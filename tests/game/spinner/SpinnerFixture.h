#pragma once

#include "data/GameStats.h"
#include "data/Library.h"
#include "economy/Currencies.h"
#include "game/spinner/SpinData.h"
#include "game/village/Upgrades.h"
#include "shell/mechanic/MainMechanicService.h"
#include "tests/support/GameTest.h"

#include <initializer_list>

/// The game with the slot machine as its main mechanic, as a test chooses it, which nothing in the shipped game does.
class SpinnerFixture : public UnstartedGameTest {
protected:
    SpinnerFixture() {
        Options.Overrides = [](Container& project) {
            project.BindInstance(std::make_shared<MainMechanicSettings>(MechanicType::Spinner));
        };
        Start();
    }

    GameStats& Stats() const { return *Get<Library>().Get<GameStats>(); }
    Currencies& Wallet() const { return *Get<Library>().Get<Currencies>(); }
    PlayerSpinState& SpinState() const { return Stats().PlayerSpinState; }
    void SetVillageLevel(int level) const { Get<Library>().Get<Upgrades>()->VillageLevel = level; }

    static SpinData Spin(std::initializer_list<SpinResultType> reels, int id = 0) { return {.ID = id, .Reels = reels}; }
};
