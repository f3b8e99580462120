#include "data/saving/PlayerDataSaveService.h"

#include "data/ProfileData.h"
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

PlayerData TryParseSave(const std::string& text) {
    try {
        return PlayerDataSaveService::GetSaveObjectFromText(text);
    } catch (const std::exception& error) {
        Log::Error("A saved profile cannot be read: {}", error.what());
        return {};
    }
}

} // namespace

PlayerDataSaveService::PlayerDataSaveService() {
    _validations.push_back(std::make_unique<TotalSpinsDecreasingValidation>());
    for (const SaveValidations::Factory& make : SaveValidations::All())
        _validations.push_back(make());
}

PlayerDataSaveService::~PlayerDataSaveService() = default;

PlayerDataSaveService::Saved PlayerDataSaveService::SaveProfileLocal(const PlayerData& playerData) {
    Saved saved{.Json = ProfileSerializer::Serialize(*playerData.ProfileData).ToText()};
    LocalSaveStatus& status = saved.Status;

    status.PrimarySaveError = SaveFileOperations::SaveTextFileNoCompression(
        *_files, _folder->PathOf(DataPathCurrent), _folder->PathOf(DataPathCurrentTmp), saved.Json);
    if (status.PrimarySaveError != FileSaveError::None)
        return saved;

    const Loaded previous = LoadPlayerData();
    status.StableLoadError = previous.Result;
    status.PrevNotFound = !previous.Result;
    if (previous.Result) {
        status.ValidationStatus = Validate(previous.PlayerData, playerData);
        if (!status.ValidationStatus)
            return saved;
    }

    status.StableSaveError = SaveStable(saved.Json, *playerData.ProfileData);
    status.Success = status.StableSaveError == FileSaveError::None;
    return saved;
}

PlayerDataSaveService::Saved PlayerDataSaveService::ForceSaveProfile(const PlayerData& playerData) {
    Saved saved{.Json = ProfileSerializer::Serialize(*playerData.ProfileData).ToText()};
    saved.Status.StableSaveError = SaveStable(saved.Json, *playerData.ProfileData);
    saved.Status.Success = saved.Status.StableSaveError == FileSaveError::None;
    return saved;
}

FileSaveError PlayerDataSaveService::SaveStable(const std::string& json, const ProfileData& profile) {
    const FileSaveError error = SaveFileOperations::SaveTextFileNoCompression(*_files, _folder->PathOf(DataPathStable),
                                                                              _folder->PathOf(DataPathStableTmp), json);
    // A test that kills the game holds what the next start loads against this.
    if (error == FileSaveError::None)
        Log::Info("The stable copy of {} is saved", profile.DataTimestamp.ToUnixTimestamp());
    return error;
}

PlayerDataSaveService::Loaded PlayerDataSaveService::LoadPlayerData() {
    const auto read = SaveFileOperations::ReadTextFileNoCompression(
        *_files, _folder->PathOf(DataPathStable), _folder->PathOf(DataPathStableTmp),
        [](const std::string& twin) { return TryParseSave(twin).ProfileData != nullptr; });
    if (!read)
        return {{read.Error, SaveLoadError::FileLoadError}};
    if (read.Text.empty())
        return {{.SaveLoadError = SaveLoadError::FileEmpty}};

    const PlayerData playerData = TryParseSave(read.Text);
    return {{.SaveLoadError = playerData.ProfileData ? SaveLoadError::None : SaveLoadError::FailedToDeserialize},
            playerData};
}

bool PlayerDataSaveService::SetStableCopyAside() {
    const auto backup = [this](int number) { return _folder->PathOf(Format("player_data_backup_{}", number)); };
    try {
        int number = 1;
        while (_files->Exists(backup(number)))
            ++number;
        if (const std::string stable = _folder->PathOf(DataPathStable); _files->Exists(stable))
            _files->Rename(stable, backup(number));
        return true;
    } catch (const FileError& error) {
        Log::Error("The saved profile cannot be set aside: {}", error.what());
        return false;
    }
}

ValidationStatus PlayerDataSaveService::Validate(const PlayerData& old, const PlayerData& now) const {
    std::vector<ValidationError> errors;
    for (const auto& validation : _validations)
        validation->Validate(*old.ProfileData, *now.ProfileData, errors);
    return ValidationStatus::FromErrors(std::move(errors));
}

PlayerData PlayerDataSaveService::GetSaveObjectFromText(std::string_view text) {
    return {ProfileSerializer::Deserialize(Json::Parse(text))};
}
