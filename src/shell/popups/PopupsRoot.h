#pragma once

#include "engine/di/Service.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "ui/windows/IPopupQueue.h"

/// Marks the object under which the orchestrator makes windows.
class PopupsRoot final : public Component, public IPopupsLayer {
public:
    using ServiceInterfaces = Interfaces<IPopupsLayer>;

    SceneObject& Layer() override { return Object(); }
};
