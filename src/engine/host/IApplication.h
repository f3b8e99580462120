#pragma once

class Engine;

/// What an engine runs. It is started in the same way in a window and without a screen, and ends before the engine's
/// services do.
class IApplication {
public:
    virtual ~IApplication() = default;

    /// Composes the game under `engine.Services()`, before the first frame.
    virtual void Start(Engine& engine) = 0;
};
