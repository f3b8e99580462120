#pragma once

#include "engine/scene/Child.h"

/// Keeps the buttons of the locations on show apart from their pictures, in its parts "MainButtons" and "ActorButtons".
class LocationButtonHolderView final : public Component {
public:
    /// Both destroy the buttons that were there before.
    void ReparentMainButtons(SceneObject& buttons) { Hold(buttons, *_mainHolder, _main); }
    void ReparentActorButtons(SceneObject& buttons) { Hold(buttons, *_actorHolder, _actor); }

private:
    static void Hold(SceneObject& buttons, SceneObject& holder, Ref<SceneObject>& held);

    Child<SceneObject> _mainHolder{"MainButtons"};
    Child<SceneObject> _actorHolder{"ActorButtons"};
    Ref<SceneObject> _main, _actor;
};
