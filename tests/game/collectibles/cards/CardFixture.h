#pragma once

#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/Upgrades.h"
#include "game/spinner/SpinData.h"
#include "game/spinner/generation/SpinRewardConstData.h"
#include "shell/mechanic/MainMechanicService.h"
#include "tests/support/GameTest.h"

#include <initializer_list>

/// The game with the card dealer as its main mechanic, as a test chooses it, which nothing in the shipped game does.
class CardFixture : public UnstartedGameTest {
protected:
    CardFixture() {
        Options.Overrides = [](Container& project) {
            project.BindInstance(std::make_shared<MainMechanicSettings>(MechanicType::Cards));
        };
        Start();
    }

    Currencies& Wallet() const { return *Get<Library>().Get<Currencies>(); }
    /// The coin table's row at the player's village level.
    SpinRewardConstData& Row() const {
        const auto upgrades = Get<Library>().Get<Upgrades>();
        return *Get<Library>().Get<SpinRewardConstData>(upgrades ? upgrades->VillageLevel : -1, true);
    }
    static SpinData Spin(std::initializer_list<SpinResultType> reels) { return {.Reels = reels}; }
};
