#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/ui/Drawable.h"

#include <unordered_map>
#include <vector>

class Graphic;
class Stage;
class World;

/// Knows what shades the screen. The motion that is only there for looks (a looping clip, a looping emitter) holds
/// still while a shade is shown over it, so that a popup waiting for a tap leaves nothing beneath it to draw again;
/// it goes on from where it was once the shade has gone. Whatever the player is meant to watch lies above the shade.
class AmbientMotion : public Owner {
public:
    /// A graphic that dims what it is drawn over, as long as it is active, enabled and not wholly transparent.
    /// In a template: `with="Shade"`.
    void AddShade(const Graphic& shade);
    void RemoveShade(const Graphic& shade);

    /// Whether a shade is shown over the object now. Neither a shade's own object nor one above it is held, nor
    /// what a camera films: where that shows is up to the camera's picture.
    bool IsHeld(const SceneObject& object);

    /// From now on `IsOutOfSight` answers from what this stage's drawings of the screen meet. For a window, where a
    /// loop that nobody can see then wakes nobody: it is posed when something else is drawn, where its time has come
    /// to, so it looks the same once it comes into sight.
    void FollowSight(const Stage& stage) { _sight = &stage; }
    /// Whether the last drawing of the screen met no graphic on the object or below it within sight: it lay beside
    /// the screen, behind a mask, under a cover, or in a picture nobody films. Never while no stage is followed.
    bool IsOutOfSight(const SceneObject& object);

private:
    /// Where an object comes in the drawing order: its canvases' sorting, and its place in the scenes' trees.
    struct Place {
        DrawState State;
        float Depth = 0;
        std::vector<int> Path;
        bool IsFilmed = false;
    };

    void PlaceOf(const SceneObject& object, Place& place);
    /// Whether `over` is drawn over `under`, and is not its own object or one below it.
    static bool IsDrawnOver(const Place& over, const Place& under);
    void FindShown();

    Inject<World> _world;
    std::vector<Ref<const Graphic>> _shades;
    /// The places of the shades shown in the frame `_frame`.
    std::vector<Place> _shown;
    int64_t _frame = -1;
    /// What was answered in that frame: the clips of one object ask for it again and again.
    std::unordered_map<const SceneObject*, bool> _answered;
    Place _asked;
    std::vector<const SceneObject*> _line;
    const Stage* _sight = nullptr;
    /// The frame whose drawing `_unseen` answered from, and what it answered.
    int64_t _sightAnswered = -1;
    std::unordered_map<const SceneObject*, bool> _unseen;
};
