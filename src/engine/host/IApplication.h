#pragma once

#include <string>

class Engine;

/// What an engine runs. It is started in the same way in a window and without a screen, and ends before the engine's
/// services do.
class IApplication {
public:
    virtual ~IApplication() = default;

    /// Before the window opens and the engine is made, with the data folder that the engine will have: what needs
    /// neither may begin here, and go on beside them.
    virtual void Prepare(const std::string& dataFolder) {}

    /// Composes the game under `engine.Services()`, before the first frame.
    virtual void Start(Engine& engine) = 0;
};
