/*
 * Checks of the pyramid machine that compare its live state with the words of the line and fail
 * with the value found.
 */
#include "engine/base/Format.h"
#include "events/pyramid/PyramidSpinProvider.h"
#include "game/spinner/pyramid/PyramidController.h"
#include "tests/support/Scenario.h"

#include <cmath>

// The pyramid machine.

SCENARIO_COMMAND("expect-pyramid-batches SPINS ...") {
    std::string held;
    bool same = true;
    const auto& batches = scenario.Get<PyramidSpinProvider>().Batches();
    same = batches.size() == line.Count();
    // The loop runs on after a mismatch so that the message lists each batch, as in "3 5".
    for (size_t index = 0; index < batches.size(); ++index) {
        held += Format("{}{}", index ? " " : "", batches[index].Spins.size());
        // Testing `same` first keeps line.Integer from reading past the last word when there are
        // more batches than words.
        same = same && std::cmp_equal(batches[index].Spins.size(), line.Integer(index));
    }
    if (!same)
        Fail("the machine holds batches of {}", held.empty() ? "nothing" : held);
}

SCENARIO_COMMAND("expect-pyramid-wheel ANGLE") {
    const float angle = scenario.Get<PyramidController>().State().BonusWheelData.WheelAngle;
    // An angle of 90.005 still passes for 90.
    if (std::abs(angle - static_cast<float>(line.Decimal(0))) > 0.01f)
        Fail("the bonus wheel turns to {} degrees", angle);
}
