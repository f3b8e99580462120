#include "engine/base/Parse.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventService.h"
#include "events/core/EventSwitch.h"
#include "shell/events/EventSignals.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"

namespace {

TlEventType EventTypeArgument(const std::string& text) {
    if (const auto number = ParseInt(text))
        return static_cast<TlEventType>(*number);
    const auto type = ParseEnum<TlEventType>(text);
    if (!type)
        Fail("there is no event type {}", text);
    return *type;
}

} // namespace

SCENARIO_COMMAND("timed-events on|off") {
    if (line.Text(0) != "on" && line.Text(0) != "off")
        Fail("usage: timed-events on|off");
    const bool on = line.Text(0) == "on";
    scenario.Options.Overrides = [on](Container& project) { project.BindInstance(std::make_shared<EventSwitch>(on)); };
}

SCENARIO_COMMAND("server-event TYPE IDENTIFIER [DAYS] [ADDON]") {
    const int64_t now = scenario.Device().Server().Now().ToUnixTimestamp();
    const int64_t days = line.Count() > 2 ? line.Integer(2) : 7;
    const Json addOn = line.Count() > 3 ? Json::Parse(line.Text(3)) : Json::Object();
    Json& events = scenario.Device().Server().Handout("SpecialEvents");
    if (!events.IsArray())
        events = Json::Array();
    events.Add(Json::Object({{"Type", static_cast<int>(EventTypeArgument(line.Text(0)))},
                             {"Identifier", line.Integer(1)},
                             {"StartedAt", now - 3600},
                             {"ValidUntil", now + days * 24 * 3600},
                             {"AdditionalData", addOn}}));
}

SCENARIO_COMMAND("server-no-events") {
    scenario.Device().Server().Handout("SpecialEvents") = Json::Array();
}

SCENARIO_COMMAND("expect-event-stage TYPE STAGE") {
    const auto state = scenario.Get<EventService>().GetEventState(EventTypeArgument(line.Text(0)));
    if (!state)
        Fail("the player has no such event");
    if (state->Stage != line.Integer(1))
        Fail("the event is at stage {}", state->Stage);
}

/// Gives the saved state of the type so many points; a `restart` then finds its due stages.
SCENARIO_COMMAND("set-event-progress TYPE POINTS") {
    const auto state = scenario.Get<EventService>().GetEventState(EventTypeArgument(line.Text(0)));
    if (!state)
        Fail("the player has no such event");
    state->Progress = static_cast<int>(line.Integer(1));
}

/// Where an event stands, as its points would have put it: `SHOWN` is what its bars have shown of the points, by
/// default all of them.
SCENARIO_COMMAND("set-event-stage TYPE STAGE POINTS [SHOWN]") {
    const auto state = scenario.Get<EventService>().GetEventState(EventTypeArgument(line.Text(0)));
    if (!state)
        Fail("the player has no such event");
    state->Stage = static_cast<int>(line.Integer(1));
    state->MaxProgress = 0; // the stage's goal is read again, as after a real advance
    state->Progress = static_cast<int>(line.Integer(2));
    state->TempProgress = static_cast<int>(line.Count() > 3 ? line.Integer(3) : line.Integer(2));
}

/// What the main mechanic does once a spin has brought a tiered event points.
SCENARIO_COMMAND("animate-tiered-bar TYPE") {
    scenario.Get<SignalBus>().Fire(AnimateEventTieredProgressSignal{EventTypeArgument(line.Text(0))});
}
