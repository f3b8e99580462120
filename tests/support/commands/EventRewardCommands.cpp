/*
 * Sets the points of an event that the player already has, writing them into its state without
 * touching its stage.
 */
#include "engine/base/Parse.h"
#include "events/core/EventService.h"
#include "tests/support/Scenario.h"

SCENARIO_COMMAND("set-event-progress TYPE POINTS") {
    // A number is taken as the type's value without a check for a name; other text must name a
    // member.
    const auto type = ParseInt(line.Text(0)) ? std::optional(static_cast<TlEventType>(*ParseInt(line.Text(0))))
                                             : ParseEnum<TlEventType>(line.Text(0));
    if (!type)
        Fail("there is no event type {}", line.Text(0));
    const auto state = scenario.Get<EventService>().GetEventState(*type);
    if (!state)
        Fail("the player has no such event");
    state->Progress = static_cast<int>(line.Integer(1));
}
