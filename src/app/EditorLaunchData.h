#pragma once

#include "engine/di/Roles.h"

/// Holds the first place of the early initialisation, and does nothing there.
class EditorLaunchData final : public IInitializable, public IEarlyInitializable {
public:
    static constexpr int FirstSceneBuildIndex = 0;

    void Initialize() override {}
    void EarlyInitialize() override {}
};
