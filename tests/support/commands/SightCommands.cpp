/*
 * Lets scenarios check what can be seen: whether targets show, lie on the screen, keep apart or
 * carry a text. The wait commands repeat a check until it holds or the time runs out, while the
 * expect commands look once and fail at once. They all ask Sight, which finds the visible objects
 * and labels and gives the reading of a label.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "tests/support/Scenario.h"
#include "tests/support/Sight.h"

namespace {

// The part may stand anywhere in a label's reading and case counts, so "lay" is found in "Play"
// but "play" is not.
bool SeesTextContaining(const Scenario& scenario, std::string_view part) {
    return std::ranges::any_of(Sight(scenario).VisibleLabels(), [&](const Label* label) {
        return Sight::Reading(*label).find(part) != std::string::npos;
    });
}

std::string ListOfTexts(const std::vector<Label*>& labels) {
    std::string list;
    for (const Label* label : labels)
        list += Format("{}\"{}\"", list.empty() ? "" : ", ", Sight::Reading(*label));
    return list.empty() ? "no text" : list;
}

} // namespace

SCENARIO_COMMAND("wait-visible TARGET [SECONDS]") {
    scenario.Await([&] { return Sight(scenario).Sees(line.At(0)); }, Format("{} did not appear", line.Text(0)),
                   line.Decimal(1, Scenario::DefaultTimeout));
}

SCENARIO_COMMAND("wait-gone TARGET [SECONDS]") {
    scenario.Await([&] { return !Sight(scenario).Sees(line.At(0)); }, Format("{} did not go", line.Text(0)),
                   line.Decimal(1, Scenario::DefaultTimeout));
}

SCENARIO_COMMAND("wait-text TEXT [SECONDS]") {
    scenario.Await([&] { return SeesTextContaining(scenario, line.Text(0)); },
                   Format("no text with \"{}\" appeared", line.Text(0)), line.Decimal(1, Scenario::DefaultTimeout));
}

SCENARIO_COMMAND("expect-visible TARGET") {
    if (!Sight(scenario).Sees(line.At(0)))
        Fail("{} is not visible", line.Text(0));
}

SCENARIO_COMMAND("expect-on-screen TARGET") {
    const auto seen = Sight(scenario).VisibleMatches(line.At(0));
    if (seen.empty())
        Fail("{} is not visible", line.Text(0));
    const SceneObject* screen = seen.front();
    // The climb does not stop at the first Canvas, so the outermost one ends up as the screen. An
    // object with no Canvas on it or above it is measured against itself.
    for (const SceneObject* up = screen; up; up = up->Parent())
        if (up->GetComponent<Canvas>())
            screen = up;
    const Rect area = screen->WorldRect();
    const Rect rect = seen.front()->WorldRect();
    // The intersection equals rect only when rect lies wholly inside: a rect from 90 to 110 on a
    // screen from 0 to 100 is cut to 90 to 100 and fails.
    if (rect.Intersection(area) != rect)
        Fail("{} reaches out of the screen: it spans {} to {}, the screen {} to {}", seen.front()->Path(), rect.Min.Y,
             rect.Max.Y, area.Min.Y, area.Max.Y);
}

SCENARIO_COMMAND("expect-apart TARGET OTHER") {
    const Sight sight(scenario);
    const auto first = sight.VisibleMatches(line.At(0));
    const auto second = sight.VisibleMatches(line.At(1));
    if (first.empty() || second.empty())
        Fail("{} is not visible", line.Text(first.empty() ? 0 : 1));
    const Rect one = first.front()->WorldRect();
    const Rect two = second.front()->WorldRect();
    if (one.Overlaps(two))
        Fail("{} lies over {}: they share {} by {}", first.front()->Path(), second.front()->Path(),
             one.Intersection(two).Width(), one.Intersection(two).Height());
}

SCENARIO_COMMAND("expect-hidden TARGET") {
    if (const auto seen = Sight(scenario).VisibleMatches(line.At(0)); !seen.empty())
        Fail("{} is visible", seen.front()->Path());
}

SCENARIO_COMMAND("expect-text [TARGET] TEXT") {
    // A lone word is searched for as part of any visible text; with a TARGET the text must equal a
    // label's whole reading.
    if (line.Count() == 1) {
        if (!SeesTextContaining(scenario, line.Text(0)))
            Fail("no visible text contains \"{}\"", line.Text(0));
        return;
    }
    const Sight sight(scenario);
    const auto targets = sight.Matches(line.At(0));
    auto labels = sight.VisibleLabels();
    // Keeps the visible labels that lie inside at least one matched target. If none are left, the
    // failure reports that the target shows no text.
    std::erase_if(labels, [&](const Label* label) {
        return std::ranges::none_of(targets,
                                    [=](const SceneObject* target) { return label->Object().IsInside(*target); });
    });
    if (std::ranges::none_of(labels, [&](const Label* label) { return Sight::Reading(*label) == line.Text(1); }))
        Fail("{} shows {}", line.Text(0), ListOfTexts(labels));
}

SCENARIO_COMMAND("shot NAME") {
    scenario.SaveShot(line.Text(0));
    Sight(scenario).CheckLabels();
}

SCENARIO_REPORT("Visible texts") {
    return ListOfTexts(Sight(scenario).VisibleLabels());
}
