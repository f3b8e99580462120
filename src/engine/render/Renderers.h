#pragma once

#include "engine/render/IRenderer.h"

#include <memory>

struct SDL_Window;

namespace Renderers {

/// Draws on the GPU, or in software where there is none. The window must outlive the renderer.
std::unique_ptr<IRenderer> ForWindow(SDL_Window* window, bool waitForDisplay = true);
/// Draws into memory. Costs nothing until something is drawn.
std::unique_ptr<IRenderer> Headless(int width, int height);

} // namespace Renderers
