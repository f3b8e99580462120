#pragma once

#include "engine/base/Math.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

class Engine;
class IRenderer;
class Input;
struct SDL_KeyboardEvent;
struct SDL_Window;
union SDL_Event;

/// The desktop window: it shows an engine's frames and feeds it the mouse, fingers and keyboard.
class GameWindow {
public:
    /// Throws, with a message for the player, when there is no display to open it on.
    explicit GameWindow(const std::string& title);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// For an engine that ends before the window does.
    std::unique_ptr<IRenderer> CreateRenderer();
    /// The main loop. Returns when the window is closed or the game quits.
    void Run(Engine& engine);

    /// For a caller that runs frames of its own, as a test that plays in the window does. `Adopt` sets the engine to
    /// draw as the main loop has it draw; `Deliver` hands it what the window has heard since the last call, as the
    /// main loop does before each frame.
    static void Adopt(Engine& engine);
    void Deliver(Engine& engine);
    /// Where a point of the canvas lies on the display, in its pixels: x, then y.
    std::pair<int, int> OnDisplay(Vec2 canvas) const;
    /// The window's size in pixels, as the game has last heard it: width, then height.
    std::pair<int, int> Size() const;
    /// How much of each kind of input the window has handed on so far: a caller that makes input through the display
    /// waits for it to arrive.
    struct Heard {
        int Presses = 0;
        int Releases = 0;
        int Moves = 0;
        int Wheels = 0;
        int Keys = 0;
        size_t TypedBytes = 0;
    };
    const Heard& HeardSoFar() const { return _heard; }

private:
    /// Waits until `until` at most for the next event, and handles it: true, unless there was none or it was a wake.
    bool AwaitEvent(std::chrono::steady_clock::time_point until, Engine& engine);
    void Handle(const SDL_Event& event, Engine& engine);
    void HandlePointer(const SDL_Event& event, Input& input);
    void HandleKey(const SDL_KeyboardEvent& event, Input& input);
    void FollowWishes(Engine& engine);
    Vec2 ToCanvas(int x, int y) const;

    SDL_Window* _window = nullptr;
    bool _verticalSync = false;
    /// The type of the event that ends the loop's wait when another thread hands something over.
    uint32_t _wakeEvent = 0;
    Heard _heard;
};
