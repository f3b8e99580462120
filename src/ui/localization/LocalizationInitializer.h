#pragma once

#include "engine/di/Service.h"
#include "engine/text/ITextSource.h"

class ConfigManifestService;
class Resources;
class SignalBus;
enum class LocalizationType;

/// Loads the texts, again after every profile load, and serves them to the labels of templates.
class LocalizationInitializer : public Owner, public IInitializable, public ITextSource {
public:
    void OnInjected();
    void Initialize() override;
    std::optional<std::string> FindText(std::string_view key) const override;

private:
    void Load(LocalizationType type);

    Inject<ConfigManifestService> _manifest;
    Inject<Resources> _resources;
    Inject<SignalBus> _signals;
};
