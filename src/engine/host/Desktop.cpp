#include "engine/host/Desktop.h"

#include "engine/host/Engine.h"
#include "engine/host/GameWindow.h"
#include "engine/render/IRenderer.h"

#include <cstdio>
#include <malloc.h>

#include <fmt/core.h>

int Desktop::Run(const std::string& title, const std::string& dataFolder, std::unique_ptr<IApplication> application) {
    // Pictures are decoded into blocks of megabytes that live for a moment. Blocks that large get pages of their
    // own, which go back to the system when freed, instead of leaving the heap as large as its busiest moment.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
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
