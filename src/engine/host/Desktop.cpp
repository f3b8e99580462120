#include "engine/host/Desktop.h"

#include "engine/host/Engine.h"
#include "engine/host/GameWindow.h"
#include "engine/render/IRenderer.h"

#include <cstdio>

#include <fmt/core.h>

int Desktop::Run(const std::string& title, const std::string& dataFolder, std::unique_ptr<IApplication> application) {
    try {
        GameWindow window(title);
        Engine engine({.DataFolder = dataFolder, .Renderer = window.CreateRenderer()});
        engine.Start(std::move(application));
        window.Run(engine);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} cannot run. {}\n", title, error.what());
        return 1;
    }
}
