#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string>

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

private:
    void Handle(const SDL_Event& event, Engine& engine);
    void HandlePointer(const SDL_Event& event, Input& input);
    void HandleKey(const SDL_KeyboardEvent& event, Input& input);
    void FollowWishes(Engine& engine);
    Vec2 ToCanvas(int x, int y) const;

    SDL_Window* _window = nullptr;
    bool _verticalSync = false;
};
