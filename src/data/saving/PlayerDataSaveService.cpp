/*
 * Keeps the profile in two files: a current copy, which an ordinary save writes first, and a
 * stable copy, the one that loads read. An ordinary save then loads the stable copy, validates the
 * new profile against it and replaces it only if no validation objects; a forced save goes
 * straight to the replacement. `_written` remembers the last stable text together with the records
 * that the validations read, which spares parsing the file again while it still holds that text.
 */
#include "data/saving/PlayerDataSaveService.h"

#include "data/ProfileData.h"
#include "data/profile/ProfileDataMigrator.h"
#include "data/profile/ProfileParts.h"
#include "data/profile/ProfileSerializer.h"
#include "data/saving/SaveValidations.h"
#include "data/saving/TotalSpinsDecreasingValidation.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/json/Json.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"

REGISTER_SERVICE(PlayerDataSaveService);

namespace {

constexpr std::string_view DataPathStable = "/player_data_stable";
constexpr std::string_view DataPathStableTmp = "/player_data_stable_tmp";
constexpr std::string_view DataPathCurrent = "/player_data_current";
constexpr std::string_view DataPathCurrentTmp = "/player_data_current_tmp";

// A parse error becomes a result without a profile, so callers test `ProfileData` for null.
PlayerData TryParseSave(const std::string& text) {
    try {
        return PlayerDataSaveService::GetSaveObjectFromText(text);
    } catch (const std::exception& error) {
        Log::Error("A saved profile cannot be read: {}", error.what());
        return {};
    }
}

/// The records of `keys` as a load of the text of `tree` would read them, or nothing when that load would first
/// migrate the text.
PlayerData RecordsOf(const Json& tree, const std::vector<std::string_view>& keys) {
    const int version = tree[ProfileDataMigrator::KeyVersion].TryInt(-1);
    // Without keys a validation may read any record, so a partly filled profile could not stand in
    // for a loaded one.
    if (keys.empty() || version < ProfileDataMigrator::CurrentVersion)
        return {};
    auto profile = std::make_shared<ProfileData>();
    profile->Version = version;
    // Parts that are not in `keys` keep their defaults, so the result serves the validations only
    // and must not be handed out as the player's profile.
    for (const ProfilePart& entry : ProfileParts::All())
        if (std::ranges::find(keys, std::string_view(entry.Key)) != keys.end())
            entry.SetFromJson(*profile, tree[entry.Key]);
    return {std::move(profile)};
}

} // namespace

PlayerDataSaveService::PlayerDataSaveService() {
    _validations.push_back(std::make_unique<TotalSpinsDecreasingValidation>());
    for (const SaveValidations::Factory& make : SaveValidations::All())
        _validations.push_back(make());
    for (const auto& validation : _validations) {
        const std::vector<std::string_view> keys = validation->KeysRead();
        // One validation that may read anything rules out the shortcut for all: with the list
        // empty, `RecordsOf` gives nothing, `_written` stays unset and each check parses the whole
        // file.
        if (keys.empty()) {
            _keysRead.clear();
            break;
        }
        _keysRead.insert(_keysRead.end(), keys.begin(), keys.end());
    }
}

PlayerDataSaveService::~PlayerDataSaveService() = default;

// `playerData` must hold a profile, as it is dereferenced at once. The serialized text is returned
// even when the save fails.
PlayerDataSaveService::Saved PlayerDataSaveService::SaveProfileLocal(const PlayerData& playerData) {
    const Json tree = ProfileSerializer::Serialize(*playerData.ProfileData);
    Saved saved{.Json = tree.ToText()};
    LocalSaveStatus& status = saved.Status;

    status.PrimarySaveError = SaveFileOperations::SaveTextFileNoCompression(
        *_files, _folder->PathOf(DataPathCurrent), _folder->PathOf(DataPathCurrentTmp), saved.Json);
    // Stopping here leaves the stable copy untouched and `Success` false.
    if (status.PrimarySaveError != FileSaveError::None)
        return saved;

    const Loaded previous = LoadStable(true);
    status.StableLoadError = previous.Result;
    status.PrevNotFound = !previous.Result;
    // With no usable stable copy there is nothing to compare, so the new profile is written
    // without validation.
    if (previous.Result) {
        status.ValidationStatus = Validate(previous.PlayerData, playerData);
        // By now the current file holds the refused profile, while the stable one keeps the old
        // progress, which is what the next load returns.
        if (!status.ValidationStatus)
            return saved;
    }

    status.StableSaveError = SaveStable(saved.Json, tree, *playerData.ProfileData);
    status.Success = status.StableSaveError == FileSaveError::None;
    return saved;
}

// Replaces the stable copy even with a profile that has less progress. The current file is not
// written, so `PrimarySaveError` stays `None`.
PlayerDataSaveService::Saved PlayerDataSaveService::ForceSaveProfile(const PlayerData& playerData) {
    const Json tree = ProfileSerializer::Serialize(*playerData.ProfileData);
    Saved saved{.Json = tree.ToText()};
    saved.Status.StableSaveError = SaveStable(saved.Json, tree, *playerData.ProfileData);
    saved.Status.Success = saved.Status.StableSaveError == FileSaveError::None;
    return saved;
}

FileSaveError PlayerDataSaveService::SaveStable(const std::string& json, const Json& tree, const ProfileData& profile) {
    const std::string stable = _folder->PathOf(DataPathStable);
    const std::string twin = _folder->PathOf(DataPathStableTmp);
    // A forced save of the profile that the last save wrote, as after a server's answer that changed nothing, finds
    // these very bytes in place and no twin that a load would take instead: writing them again would change nothing.
    const bool inPlace = _written && _written->Text == json && !_files->Exists(twin) && _files->TryRead(stable) == json;
    if (!inPlace) {
        // Forgotten before the write, so that a failed one cannot leave a record of text that the
        // file may no longer hold.
        _written.reset();
        if (const FileSaveError error = SaveFileOperations::SaveTextFileNoCompression(*_files, stable, twin, json);
            error != FileSaveError::None)
            return error;
    }
    // A test that kills the game holds what the next start loads against this.
    Log::Info("The stable copy of {} is saved", profile.DataTimestamp.ToUnixTimestamp());
    // Remembered only once the write has succeeded. If the text was already in place, `_written`
    // matches it and is kept.
    if (!inPlace)
        if (PlayerData checked = RecordsOf(tree, _keysRead); checked.ProfileData)
            _written = Written{json, std::move(checked)};
    return FileSaveError::None;
}

PlayerDataSaveService::Loaded PlayerDataSaveService::LoadPlayerData() {
    // The full parse is asked for because the remembered profile has only the validations' records
    // filled in.
    return LoadStable(false);
}

PlayerDataSaveService::Checked PlayerDataSaveService::CheckAgainstStable(const PlayerData& now) {
    const Loaded stable = LoadStable(true);
    // Without a stable copy the validation status is the default one, whose `Success` is false
    // with no errors, so look at the load result first.
    return {stable.Result, stable.Result ? Validate(stable.PlayerData, now) : ValidationStatus{}};
}

PlayerDataSaveService::Loaded PlayerDataSaveService::LoadStable(bool forChecks) {
    // The callback accepts the temporary twin only if its text parses into a profile.
    const auto read = SaveFileOperations::ReadTextFileNoCompression(
        *_files, _folder->PathOf(DataPathStable), _folder->PathOf(DataPathStableTmp),
        [](const std::string& twin) { return TryParseSave(twin).ProfileData != nullptr; });
    if (!read)
        return {{read.Error, SaveLoadError::FileLoadError}};
    if (read.Text.empty())
        return {{.SaveLoadError = SaveLoadError::FileEmpty}};
    // The file is read all the same: whatever changed it since, the checks see what it holds.
    if (forChecks && _written && read.Text == _written->Text)
        return {{}, _written->Checked};

    const PlayerData playerData = TryParseSave(read.Text);
    return {{.SaveLoadError = playerData.ProfileData ? SaveLoadError::None : SaveLoadError::FailedToDeserialize},
            playerData};
}

// Also answers true when there is no stable copy to move.
bool PlayerDataSaveService::SetStableCopyAside() {
    const auto backup = [this](int number) { return _folder->PathOf(Format("player_data_backup_{}", number)); };
    try {
        int number = 1;
        // Takes the first free number: with backups 1 and 2 present, the copy becomes 3, and no
        // earlier backup is overwritten.
        while (_files->Exists(backup(number)))
            ++number;
        if (const std::string stable = _folder->PathOf(DataPathStable); _files->Exists(stable)) {
            _written.reset();
            _files->Rename(stable, backup(number));
        }
        return true;
    } catch (const FileError& error) {
        Log::Error("The saved profile cannot be set aside: {}", error.what());
        return false;
    }
}

// Both profiles must be present. `old` may be the partial one from `RecordsOf`, so a validation
// that reads a record of it must name the key in `KeysRead`, or it would compare against defaults.
ValidationStatus PlayerDataSaveService::Validate(const PlayerData& old, const PlayerData& now) const {
    std::vector<ValidationError> errors;
    // Every validation runs, so the status lists all the errors and not just the first.
    for (const auto& validation : _validations)
        validation->Validate(*old.ProfileData, *now.ProfileData, errors);
    return ValidationStatus::FromErrors(std::move(errors));
}

// Lets parse errors through to the caller; `TryParseSave` is the variant that catches them.
PlayerData PlayerDataSaveService::GetSaveObjectFromText(std::string_view text) {
    return {ProfileSerializer::Deserialize(Json::Parse(text))};
}
