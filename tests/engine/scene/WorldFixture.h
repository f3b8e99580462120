#pragma once

#include "engine/di/Container.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

/// A bare world with one scene, and a record of what happened in it.
class WorldFixture : public testing::Test {
protected:
    using Trace = std::vector<std::string>;

    WorldFixture() { Services.BindExisting(Happened); }

    void Frames(int count) {
        while (count-- > 0)
            TheWorld.Step(0.1f);
    }
    Trace Take() { return std::exchange(Happened, {}); }

    Trace Happened;
    Container Services;
    World TheWorld{Services};
    SceneObject& Root = TheWorld.AddScene("Test", Services).Root();
};
