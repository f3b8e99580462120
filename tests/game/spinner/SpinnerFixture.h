#pragma once

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/Upgrades.h"
#include "engine/base/Format.h"
#include "events/core/EventSwitch.h"
#include "game/spinner/SpinData.h"
#include "shell/mechanic/MainMechanicService.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"

#include <initializer_list>

/// The game with the slot machine as its main mechanic, as a test chooses it, which nothing in the shipped game does.
class SpinnerFixture : public UnstartedGameTest {
protected:
    /// With `events`, the timed events run, and the test starts the game once it has said what the server sends.
    explicit SpinnerFixture(bool events = false) {
        Options.Overrides = [events](Container& project) {
            project.BindInstance(std::make_shared<MainMechanicSettings>(MechanicType::Spinner));
            project.BindInstance(std::make_shared<EventSwitch>(events));
        };
        if (!events)
            Start();
    }

    /// The events that the server sends, each running for a week from an hour ago.
    void Send(std::initializer_list<std::pair<int, std::string_view>> events) {
        Json& listed = Device().Server().Handout("SpecialEvents") = Json::Array();
        const int64_t now = Device().Server().Now().ToUnixTimestamp();
        for (const auto& [type, addOn] : events)
            listed.Add(Json::Parse(
                Format(R"({{"Type": {}, "Identifier": {}, "StartedAt": {}, "ValidUntil": {}, "AdditionalData": {}}})",
                       type, type * 100, now - 3600, now + 7 * 24 * 3600, addOn)));
    }

    GameStats& Stats() const { return *Get<Library>().Get<GameStats>(); }
    Currencies& Wallet() const { return *Get<Library>().Get<Currencies>(); }
    PlayerSpinState& SpinState() const { return Stats().PlayerSpinState; }
    void SetVillageLevel(int level) const { Get<Library>().Get<Upgrades>()->VillageLevel = level; }

    static SpinData Spin(std::initializer_list<SpinResultType> reels, int id = 0) { return {.ID = id, .Reels = reels}; }
};
