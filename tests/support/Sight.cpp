/*
 * Finds scene objects the way a scenario names them and tells whether a player could see or tap
 * them. Matches walks the active objects of all scenes, and VisibleMatches keeps those that hold
 * something the Stage calls visible. A quoted target is compared with Reading, the plain text of a
 * label. WhyUntappable asks the InputRouter what lies at the object's middle and compares the
 * receivers of a tap. No result is kept between calls, so an answer holds for the frame in which
 * it was asked.
 */
#include "tests/support/Sight.h"

#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/base/Utf8.h"
#include "engine/input/InputRouter.h"
#include "engine/input/Pointer.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "engine/ui/Label.h"
#include "engine/ui/Stage.h"
#include "engine/widgets/Button.h"
#include "tests/support/TestRig.h"

namespace {

/// Each name of the path may lie at any depth below the one before.
bool AnswersToPath(const SceneObject& object, std::string_view path) {
    // Most objects fail on their own name, which is told before the path is split.
    if (const size_t slash = path.rfind('/');
        object.Name() != path.substr(slash == std::string_view::npos ? 0 : slash + 1))
        return false;
    // Climbs from the object and drops the last name whenever it is met. For "Shop/Buy", Buy drops
    // its own name, a Panel between them is passed over, and Shop drops the last one, which makes
    // a match.
    auto names = Split(path, '/');
    for (const SceneObject* above = &object; above && !names.empty(); above = above->Parent())
        if (above->Name() == names.back())
            names.pop_back();
    return names.empty();
}

bool AnswersTo(const SceneObject& object, const Sight::Target& target) {
    if (!target.Quoted)
        return AnswersToPath(object, target.Text);
    const auto* label = object.GetComponent<Label>();
    return label && Sight::Reading(*label) == target.Text;
}

void CollectMatches(SceneObject& object, const Sight::Target& target, std::vector<SceneObject*>& matches) {
    // Leaving here skips the children too, so nothing under an inactive object can match.
    if (!object.IsActiveSelf())
        return;
    // A parent goes in before its children. Matches reverses the list, which puts children and
    // later siblings first.
    if (AnswersTo(object, target))
        matches.push_back(&object);
    for (SceneObject* child : object.Children())
        CollectMatches(*child, target, matches);
}

SceneObject* TapReceiver(SceneObject* object) {
    // The handler of a press counts only where no handler of a click is found.
    SceneObject* clicked = Pointer::FindReceiver<IPointerClickHandler>(object);
    return clicked ? clicked : Pointer::FindReceiver<IPointerDownHandler>(object);
}

/// True for an ancestor of the object, and for an earlier sibling of the object or of an ancestor.
bool IsBackdropOf(const SceneObject& backdrop, const SceneObject& object) {
    // Climbs to the branch that shares the backdrop's parent. Equal indices mean that the branch
    // is the backdrop itself, an ancestor; with the backdrop at 1, a branch at 3 gives true and
    // one at 0 gives false.
    for (const SceneObject* branch = &object; branch; branch = branch->Parent())
        if (branch->Parent() && branch->Parent() == backdrop.Parent())
            return backdrop.SiblingIndex() <= branch->SiblingIndex();
    return false;
}

} // namespace

std::string Sight::Reading(const Label& label) {
    const auto noSprite = [](std::string_view) { return SpritePtr(); };
    const RichText text = label.AreTagsEnabled() ? RichText::Parse(label.Text(), label.FontSize(), noSprite)
                                                 : RichText::Plain(label.Text());
    std::string reading;
    for (const RichText::Character& character : text.Characters) {
        // Runs of spaces and line breaks shrink to one space, so "a", a space, a break and "b"
        // read as "a b".
        if (character.Code != ' ' && character.Code != '\n')
            Utf8::Append(reading, character.Code);
        else if (!reading.ends_with(' '))
            reading += ' ';
    }
    return std::string(Trim(reading));
}

std::vector<Label*> Sight::VisibleLabels() const {
    std::vector<Label*> labels;
    for (Graphic* graphic : _rig.Get<Stage>().VisibleGraphics())
        if (auto* label = dynamic_cast<Label*>(graphic); label && !label->Text().empty())
            labels.push_back(label);
    return labels;
}

std::vector<SceneObject*> Sight::Matches(const Target& target) const {
    std::vector<SceneObject*> matches;
    for (const auto& scene : _rig.Get<World>().Scenes())
        CollectMatches(scene->Root(), target, matches);
    std::ranges::reverse(matches);
    return matches;
}

std::vector<SceneObject*> Sight::VisibleMatches(const Target& target) const {
    std::vector<SceneObject*> matches = Matches(target);
    if (matches.empty())
        return matches;
    const std::vector<Graphic*> visible = _rig.Get<Stage>().VisibleGraphics();
    std::erase_if(matches, [&](const SceneObject* match) {
        return std::ranges::none_of(visible, [=](const Graphic* graphic) {
            // A determinant of zero means that the object is scaled flat and covers no area,
            // although the Stage still lists it.
            return graphic->Object().IsInside(*match) && graphic->Object().LocalToWorld().Determinant() != 0;
        });
    });
    return matches;
}

std::string Sight::WhyUntappable(SceneObject& object) const {
    SceneObject* hit = _rig.Get<InputRouter>().ObjectAt(object.WorldRect().Center());
    if (!hit)
        return "nothing takes touches there";

    SceneObject* meant = TapReceiver(&object);
    // A tap arrives if it hits something inside the object, or something with the same receiver,
    // such as the button around a label. An object without a receiver is also satisfied when only
    // a backdrop lies there.
    const bool reaches = hit->IsInside(object) || (meant ? TapReceiver(hit) == meant : IsBackdropOf(*hit, object));
    if (!reaches)
        return Format("{} would take the tap", hit->Path());

    const SceneObject* receiver = TapReceiver(hit);
    if (const Button* button = receiver ? receiver->GetComponent<Button>() : nullptr; button && !button->CanBeUsed())
        return Format("{} is switched off", receiver->Path());
    return {};
}

void Sight::CheckLabels() const {
    for (Label* label : VisibleLabels()) {
        if (label->IsOverflowing())
            Fail("\"{}\" overflows the box of {}", label->Text(), label->Object().Path());
        if (label->ShowsKey())
            Fail("{} shows the text key \"{}\"", label->Object().Path(), label->Text());
    }
}
