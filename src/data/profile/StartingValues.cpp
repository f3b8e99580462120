/*
 * Fills a new profile's wallet and remembers in the device preferences that this is still to be
 * done. Owe sets the mark, Apply writes the wallet, and OnProfileSaved removes the mark once a
 * save has followed. If the game ends between Apply and the save, the mark is still there at the
 * next start and the values are owed again.
 */
#include "data/profile/StartingValues.h"

#include "core/Saturating.h"
#include "data/DefaultSaveValues.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/configs/DynamicConfig.h"
#include "data/currency/Currencies.h"
#include "engine/di/Service.h"
#include "engine/system/Preferences.h"

REGISTER_SERVICE(StartingValues);

namespace {

constexpr std::string_view StartingValuesOwedKey = "StartingValuesOwed";

} // namespace

int64_t StartingValues::Coins(const Library& library) {
    // A configured amount below 1 counts as not set, and the table's coins apply.
    if (const auto config = library.Get<DynamicConfig>(); config && config->StartCoins >= 1)
        return config->StartCoins;
    const auto values = library.Get<DefaultSaveValues>();
    return values ? values->Coins : 0;
}

bool StartingValues::AreOwed() const {
    // Only the key's presence counts, not its number.
    return !_applied && _preferences->HasKey(StartingValuesOwedKey);
}

void StartingValues::Owe() {
    _applied = false;
    _preferences->SetInt(StartingValuesOwedKey, 1);
}

void StartingValues::Waive() {
    _applied = false;
    if (_preferences->HasKey(StartingValuesOwedKey))
        _preferences->DeleteKey(StartingValuesOwedKey);
}

bool StartingValues::Apply() {
    const auto values = _library->Get<DefaultSaveValues>();
    const auto wallet = _library->Get<Currencies>();
    // Checked before anything is written, so a failed call changes nothing and the values stay
    // owed.
    if (!values || !wallet)
        return false;

    wallet->Coins = Coins(*_library);
    wallet->Energy = Saturating::Narrow<int>(values->Energy);
    wallet->HardCurrency = values->Gems;
    wallet->SpinToken = values->SpinTokens;
    wallet->Rolls =
        _configManifestService->InGroup(ConfigManifestService::BOARD_GAME) ? values->AltRolls : values->Rolls;
    wallet->BuildTokens = values->BuildTokens;
    wallet->SuperUndo = values->SuperUndo;
    wallet->Undo = values->Undo;
    wallet->Magnifier = values->Magnifier;
    wallet->WildCard = values->WildCard;
    wallet->GoldenPieces = Saturating::Narrow<int>(values->GoldenPieces);
    // Kept in memory only; the stored mark must outlast the wallet until the profile is saved.
    _applied = true;
    return true;
}

void StartingValues::OnProfileSaved() {
    // A save made before Apply leaves the mark in place.
    if (_applied)
        Waive();
}
