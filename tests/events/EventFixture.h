#pragma once

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventService.h"
#include "events/core/EventSwitch.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"

/// The game with the events that a test has the server send, and timed events switched on unless it says otherwise.
class EventFixture : public UnstartedGameTest {
protected:
    explicit EventFixture(bool timedEvents = true) {
        Options.Overrides = [timedEvents](Container& project) {
            project.BindInstance(std::make_shared<EventSwitch>(timedEvents));
        };
    }

    /// Replaces what the server sends from the next sync on.
    void Send(std::initializer_list<std::string> events) {
        Json& listed = Device().Server().Handout("SpecialEvents") = Json::Array();
        for (const std::string& event : events)
            listed.Add(Json::Parse(event));
    }

    void StartWith(std::initializer_list<std::string> events) {
        Send(events);
        Start();
    }

    /// An occurrence that has run for an hour when the test begins, and runs for `days` days from then.
    std::string Running(int type, int identifier, int days = 7, std::string_view addOn = "{}") {
        return Format(R"({{"Type": {}, "Identifier": {}, "StartedAt": {}, "ValidUntil": {}, "AdditionalData": {}}})",
                      type, identifier, _origin - 3600, _origin + int64_t{days} * 24 * 3600, addOn);
    }

    const int64_t _origin = Device().Server().Now().ToUnixTimestamp();

    EventService& Service() { return Get<EventService>(); }
    std::shared_ptr<EventState> State(TlEventType type) { return Service().GetEventState(type); }
};
