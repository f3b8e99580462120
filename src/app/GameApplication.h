#pragma once

#include "engine/host/IApplication.h"

/// The game, as the window and the scenarios both start it.
class GameApplication : public IApplication {
public:
    void Start(Engine& engine) override;
};
