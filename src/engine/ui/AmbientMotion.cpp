/*
 * Answers whether an object lies beneath a shown shade, and whether its branch of the scene has no
 * graphic seen in the latest sight frame. Shades join and leave the list as their components are
 * enabled and disabled. The first question about shades in a frame gathers those that show, with
 * their places in the drawing order, and the asked object's place is compared with these. Answers
 * are remembered for each object until the frame they belong to has passed. The comparison works
 * in shared buffers, so two must not run at once.
 */
#include "engine/ui/AmbientMotion.h"

#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/di/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Stage.h"

#include <algorithm>
#include <tuple>

REGISTER_SERVICE(AmbientMotion);

namespace {

/// Puts its graphic among the shades of `AmbientMotion` while it is enabled.
class Shade final : public Component {
    void OnEnable() override {
        if ((_graphic = Object().GetComponent<Graphic>()))
            _motion->AddShade(*_graphic);
        else
            Fail("{}: a shade needs a graphic", Object().Path());
    }
    void OnDisable() override {
        // Null when enabling failed, and then there is nothing to remove.
        if (_graphic)
            _motion->RemoveShade(*_graphic);
    }

    Inject<AmbientMotion> _motion;
    const Graphic* _graphic = nullptr;
};

REGISTER_COMPONENT(Shade);

} // namespace

void AmbientMotion::AddShade(const Graphic& shade) {
    if (std::ranges::find(_shades, &shade) == _shades.end())
        _shades.emplace_back(shade);
    // Makes the next `IsHeld` gather the shades again, even within the same frame.
    _frame = -1;
}

void AmbientMotion::RemoveShade(const Graphic& shade) {
    // Clears out references to graphics that are gone as well.
    std::erase_if(_shades, [&](const Ref<const Graphic>& known) { return !known || known == &shade; });
    _frame = -1;
}

bool AmbientMotion::IsHeld(const SceneObject& object) {
    if (_frame != Time::FrameCount())
        FindShown();
    if (_shown.empty())
        return false;
    if (const auto known = _answered.find(&object); known != _answered.end())
        return known->second;
    PlaceOf(object, _asked);
    // An object with a camera above it is not held, just as `FindShown` leaves out shades with one
    // above them.
    const bool held = !_asked.IsFilmed &&
                      std::ranges::any_of(_shown, [this](const Place& shade) { return IsDrawnOver(shade, _asked); });
    _answered.emplace(&object, held);
    return held;
}

bool AmbientMotion::IsOutOfSight(const SceneObject& object) {
    // Without a sight frame there is nothing to judge by, so the object counts as in sight.
    if (!_sight || _sight->SightFrame() < 0)
        return false;
    const int64_t frame = _sight->SightFrame();
    // `exchange` stores the new frame and returns the old one, so the answers are dropped once
    // when the sight frame changes.
    if (std::exchange(_sightAnswered, frame) != frame)
        _unseen.clear();
    if (const auto known = _unseen.find(&object); known != _unseen.end())
        return known->second;
    // One graphic seen anywhere in the active part of the branch is enough. A branch that is
    // inactive or has no graphic counts as out of sight.
    const auto seen = [frame](const SceneObject& at, const auto& self) -> bool {
        if (!at.IsActiveInHierarchy())
            return false;
        for (const auto& component : at.Components())
            if (const Graphic* graphic = component->AsDrawable() ? component->AsDrawable()->AsGraphic() : nullptr;
                graphic && graphic->SeenIn() == frame)
                return true;
        return std::ranges::any_of(at.Children(), [&](const SceneObject* child) { return self(*child, self); });
    };
    const bool unseen = !seen(object, seen);
    _unseen.emplace(&object, unseen);
    return unseen;
}

void AmbientMotion::FindShown() {
    _frame = Time::FrameCount();
    _shown.clear();
    _answered.clear();
    for (const Ref<const Graphic>& known : _shades) {
        const Graphic* shade = known.Get();
        // A shade faded to zero holds nothing, even while its component is enabled.
        if (!shade || !shade->IsEnabled() || !shade->Object().IsActiveInHierarchy() || shade->Alpha() <= 0)
            continue;
        Place place;
        PlaceOf(shade->Object(), place);
        if (!place.IsFilmed && !place.State.Hidden && place.State.Opacity > 0)
            _shown.push_back(std::move(place));
    }
}

void AmbientMotion::PlaceOf(const SceneObject& object, Place& place) {
    place.State = {};
    place.Path.clear();
    place.IsFilmed = false;
    // From the top of the scene down, as the drawing list inherits it.
    std::vector<const SceneObject*>& line = _line;
    line.clear();
    for (const SceneObject* at = &object; at; at = at->Parent())
        line.push_back(at);
    const auto& scenes = _world->Scenes();
    const auto scene =
        std::ranges::find_if(scenes, [&](const auto& candidate) { return &candidate->Root() == line.back(); });
    // The path is the scene's index followed by sibling indices from the top down: in scene 1, the
    // child at index 2 of the root's child at index 0 has {1, 0, 2}. The root adds no index of its
    // own.
    place.Path.push_back(static_cast<int>(scene - scenes.begin()));
    for (size_t i = line.size(); i-- > 0;) {
        const SceneObject& at = *line[i];
        if (i + 1 < line.size())
            place.Path.push_back(at.SiblingIndex());
        for (const auto& component : at.Components()) {
            if (const Drawable* drawable = component->AsDrawable()) {
                drawable->Affect(place.State);
                // Only a camera above the object counts; at 0 it would be the object's own.
                if (i > 0 && dynamic_cast<const Camera*>(drawable))
                    place.IsFilmed = true;
            }
        }
    }
    // Zero where the state does not sort by depth, so that depth decides nothing between two such
    // objects.
    place.Depth = place.State.SortsByDepth ? object.WorldPosition().Z : 0;
}

bool AmbientMotion::IsDrawnOver(const Place& over, const Place& under) {
    // The shade's own object, or one above it, moves the shade too.
    if (std::ranges::mismatch(under.Path, over.Path).in1 == under.Path.end())
        return false;
    // Layer decides first, then order, then depth, where the smaller Z is on top. On a tie the
    // path decides: {1, 3} is drawn over {1, 2, 5}, as it belongs to a later sibling.
    const auto key = [](const Place& place) { return std::tuple(place.State.Layer, place.State.Order, -place.Depth); };
    return key(over) > key(under) || (key(over) == key(under) && over.Path > under.Path);
}
