#include "engine/host/Desktop.h"

#include "engine/base/MemoryByKind.h"
#include "engine/host/Engine.h"
#include "engine/host/GameWindow.h"
#include "engine/host/Lifecycle.h"
#include "engine/host/LoaderTables.h"
#include "engine/render/IRenderer.h"
#include "engine/system/FolderLock.h"
#include "engine/system/PersistentFolder.h"

#include <cstdio>
#include <malloc.h>

#include <fmt/core.h>

int Desktop::Run(const std::string& title, const std::string& dataFolder, std::unique_ptr<IApplication> application) {
    // The driver keeps each texture in a block of its own, and files are read whole. Up to this size they come from
    // the heap, where the next one reuses them: pages of their own would cost a fault for every page when first
    // written, and every thread a flush when given back. Decoded pictures are the exception (see PictureMemory): they
    // are made on the workers, whose heap the driver's threads share. What a scene leaves free goes back to the
    // system once it is gone (see GpuRenderer::ReleaseUndrawn), and the top of the heap whenever it is free.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    // Two heaps for all the threads. Each thread that allocates would otherwise get a heap of its own, which keeps
    // what it once held: the GPU's thread the driver's state, each picture worker the leftovers of its pictures. One
    // heap alone made the threads wait for each other at the start, 20 to 50 ms of it.
    mallopt(M_ARENA_MAX, 2);
    LoaderTables::Release();
    MemoryByKind::ListenForAsking();
    try {
        const std::string folder = PersistentFolder::Resolve(dataFolder);
        const auto lock = FolderLock::Take(folder);
        if (!lock) {
            fmt::print(stderr, "{} is already running with this folder: {}\n", title, folder);
            return 1;
        }
        application->Prepare(folder);
        GameWindow window(title);
        Engine engine({.DataFolder = dataFolder, .Renderer = window.CreateRenderer()});
        engine.Start(std::move(application));
        window.Run(engine);
        if (const auto& failure = engine.Get<Lifecycle>().Failure()) {
            fmt::print(stderr, "{} stopped. {}\n", title, *failure);
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} cannot run. {}\n", title, error.what());
        return 1;
    }
}
