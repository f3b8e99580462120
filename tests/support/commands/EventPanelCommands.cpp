#include "engine/base/Parse.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventService.h"
#include "shell/events/EventSignals.h"
#include "tests/support/Scenario.h"

namespace {

TlEventType EventTypeOf(const std::string& text) {
    if (const auto number = ParseInt(text))
        return static_cast<TlEventType>(*number);
    const auto type = ParseEnum<TlEventType>(text);
    if (!type)
        Fail("there is no event type {}", text);
    return *type;
}

} // namespace

/// Where an event stands, as its points would have put it: `SHOWN` is what its bars have shown of the points, by
/// default all of them.
SCENARIO_COMMAND("set-event-stage TYPE STAGE POINTS [SHOWN]") {
    const auto state = scenario.Get<EventService>().GetEventState(EventTypeOf(line.Text(0)));
    if (!state)
        Fail("the player has no such event");
    state->Stage = static_cast<int>(line.Integer(1));
    state->MaxProgress = 0; // the stage's goal is read again, as after a real advance
    state->Progress = static_cast<int>(line.Integer(2));
    state->TempProgress = static_cast<int>(line.Count() > 3 ? line.Integer(3) : line.Integer(2));
}

/// What the main mechanic does once a spin has brought a tiered event points.
SCENARIO_COMMAND("animate-tiered-bar TYPE") {
    scenario.Get<SignalBus>().Fire(AnimateEventTieredProgressSignal{EventTypeOf(line.Text(0))});
}
