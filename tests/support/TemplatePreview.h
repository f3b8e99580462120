#pragma once

#include "engine/host/Engine.h"
#include "engine/host/IApplication.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "tests/support/EnglishTexts.h"

/// Shows one template without the game, to try it out by hand.
class TemplatePreview : public IApplication {
public:
    explicit TemplatePreview(std::string path) : _path(std::move(path)) {}

    void Start(Engine& engine) override {
        Scene& scene = engine.Get<World>().AddScene("Preview", engine.Services());
        EnglishTexts::BindIn(scene.CreateContainer());
        engine.Get<Templates>().Instantiate(_path, scene.Root());
    }

private:
    std::string _path;
};
