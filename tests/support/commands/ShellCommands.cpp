/*
 * Gives scenario scripts commands that open windows, move between the sections, raise an alert and
 * ask for a confirmation. The commands that open a window hand it to UiOrchestrator and then let
 * 0.4 seconds pass, so that the next line meets a window that has had time to open. The section
 * commands watch SectionsState instead, until the wanted section rests in front.
 */
#include "shell/alerts/AlertController.h"
#include "tests/support/Scenario.h"
#include "ui/dialogs/SimpleConfirmDialogController.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

constexpr float SecondsToOpen = 0.4f;

void AwaitSection(Scenario& scenario, int64_t index) {
    const SectionsState& state = scenario.Get<SectionsState>();
    // With PositionIndex 2 and Position 1.98 the wait goes on, since the distance of 0.02 must
    // also fall below 0.0001. It lasts 2 seconds at most.
    scenario.Await([&] { return state.PositionIndex == index && std::abs(state.Position - index) < 0.0001f; },
                   Format("section {} did not come to rest in front", index), 2);
}

} // namespace

SCENARIO_COMMAND("open WINDOW [NUMBER]") {
    const auto window = ParseEnum<UiBlueprintType>(line.Text(0));
    if (!window)
        Fail("there is no such kind of window");
    // Stays empty without a NUMBER. std::any keeps the exact type, so the number is stored as an
    // int and a reader has to cast it to int.
    std::any parameters;
    if (line.Count() > 1)
        parameters = static_cast<int>(line.Integer(1));
    scenario.Get<UiOrchestrator>().Open(*window, std::move(parameters));
    scenario.Seconds(SecondsToOpen);
}

// The popup in front goes, and the window opens in its place, as the header's buttons do.
SCENARIO_COMMAND("open-instead WINDOW") {
    const auto window = ParseEnum<UiBlueprintType>(line.Text(0));
    if (!window)
        Fail("there is no such kind of window");
    scenario.Get<UiOrchestrator>().RemoveActivePopup();
    scenario.Get<UiOrchestrator>().Open(*window);
    scenario.Seconds(SecondsToOpen);
}

SCENARIO_COMMAND("go-section INDEX") {
    scenario.Get<UiOrchestrator>().GoToSection(static_cast<int>(line.Integer(0)));
    AwaitSection(scenario, line.Integer(0));
}

SCENARIO_COMMAND("wait-section INDEX") {
    AwaitSection(scenario, line.Integer(0));
}

SCENARIO_COMMAND("expect-section INDEX") {
    const SectionsState& state = scenario.Get<SectionsState>();
    // The same test as in AwaitSection, turned round and made once, without waiting.
    if (state.PositionIndex != line.Integer(0) || std::abs(state.Position - line.Integer(0)) >= 0.0001f)
        Fail("section {} is in front, and the sections stand at {}", state.PositionIndex, state.Position);
}

SCENARIO_COMMAND("alert TYPE TEXT") {
    scenario.Get<AlertController>().ShowAlert(line.Text(1), ParseEnum<AlertType>(line.Text(0)).value());
    scenario.Frames();
}

SCENARIO_COMMAND("ask TEXT") {
    scenario.Get<UiOrchestrator>().Open<SimpleConfirmDialogController>(
        SimpleConfirmDialogController::PackedParams{line.Text(0)});
    scenario.Seconds(SecondsToOpen);
}
