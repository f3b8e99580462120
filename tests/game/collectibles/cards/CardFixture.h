#pragma once

#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/kinds/TlEventType.h"
#include "data/profile/Upgrades.h"
#include "events/core/EventSwitch.h"
#include "game/spinner/SpinData.h"
#include "game/spinner/generation/SpinRewardConstData.h"
#include "shell/mechanic/MainMechanicService.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"

#include <initializer_list>

/// The game with the card dealer as its main mechanic, as a test chooses it, which nothing in the shipped game does.
class CardFixture : public UnstartedGameTest {
protected:
    /// With `timedEvents` the server runs each of `events` from an hour ago for a week.
    explicit CardFixture(bool timedEvents = false, std::initializer_list<TlEventType> events = {}) {
        Options.Overrides = [timedEvents](Container& project) {
            project.BindInstance(std::make_shared<MainMechanicSettings>(MechanicType::Cards));
            project.BindInstance(std::make_shared<EventSwitch>(timedEvents));
        };
        const int64_t now = Device().Server().Now().ToUnixTimestamp();
        Json& listed = Device().Server().Handout("SpecialEvents");
        for (const TlEventType type : events) {
            if (!listed.IsArray())
                listed = Json::Array();
            listed.Add(Json::Object({{"Type", static_cast<int>(type)},
                                     {"Identifier", static_cast<int>(type) * 100},
                                     {"StartedAt", now - 3600},
                                     {"ValidUntil", now + 7 * 24 * 3600},
                                     {"AdditionalData", Json::Object()}}));
        }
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
