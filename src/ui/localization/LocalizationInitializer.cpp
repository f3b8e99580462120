#include "ui/localization/LocalizationInitializer.h"

#include "engine/di/SignalBus.h"
#include "ui/localization/Localization.h"

struct LoadCompletedSignal;

REGISTER_SERVICE(LocalizationInitializer, ITextSource);

void LocalizationInitializer::OnInjected() {
    Load(LocalizationType::Spinner);
}

void LocalizationInitializer::Initialize() {
    // TODO(app): load the Dealer texts instead when the player is in the group "card_dealer"
    _signals->Subscribe<LoadCompletedSignal>(this, [this] { Load(LocalizationType::Spinner); });
}

void LocalizationInitializer::Load(LocalizationType type) {
    // TODO(app): ask the device for its language
    Localization::Instance().Initialize(type, *_resources, Localization::DEFAULT_LANGUAGE);
}

std::optional<std::string> LocalizationInitializer::FindText(std::string_view key) const {
    const std::string* text = Localization::Instance().Find(key);
    return text ? std::optional(*text) : std::nullopt;
}
