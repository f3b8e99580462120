/*
 * Fills the shared `Localization` table and answers text lookups from it. Injection loads the
 * spinner texts, so there are some before a profile is in; each `LoadCompletedSignal` then chooses
 * between dealer and spinner by the manifest's group.
 */
#include "ui/localization/LocalizationInitializer.h"

#include "data/configs/ConfigManifestService.h"
#include "engine/di/SignalBus.h"
#include "platform/device/SystemInfo.h"
#include "ui/localization/Localization.h"

struct LoadCompletedSignal;

REGISTER_SERVICE(LocalizationInitializer, ITextSource);

void LocalizationInitializer::OnInjected() {
    Load(LocalizationType::Spinner);
}

void LocalizationInitializer::Initialize() {
    _signals->Subscribe<LoadCompletedSignal>(this, [this] {
        const bool dealer = _manifest->InGroup(ConfigManifestService::CARD_DEALER);
        Load(dealer ? LocalizationType::Dealer : LocalizationType::Spinner);
    });
}

void LocalizationInitializer::Load(LocalizationType type) {
    Localization::Instance().Initialize(type, *_resources, SystemInfo::SystemLanguage());
}

std::optional<std::string> LocalizationInitializer::FindText(std::string_view key) const {
    const auto text = Localization::Instance().Find(key);
    // Copied, because the view would dangle once another load replaces the table.
    return text ? std::optional(std::string(*text)) : std::nullopt;
}
