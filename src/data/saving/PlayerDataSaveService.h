#pragma once

#include "data/PlayerData.h"
#include "data/saving/LocalSaveStatus.h"
#include "engine/di/Inject.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BaseValidation;
class IFileSystem;
class Json;
class PersistentFolder;

/// Keeps the profile in two files. Every save writes the current copy; the stable copy, which is the one that is
/// loaded, follows only if the new profile has lost no progress.
class PlayerDataSaveService {
public:
    struct Saved {
        LocalSaveStatus Status;
        /// The profile as text, for the upload, even when the save failed.
        std::string Json;
    };

    struct Loaded {
        SaveLoadResult Result;
        /// Holds no profile after a failure.
        ::PlayerData PlayerData;
    };

    PlayerDataSaveService();
    ~PlayerDataSaveService();

    Saved SaveProfileLocal(const PlayerData& playerData);
    /// Writes the stable copy only, without validation.
    Saved ForceSaveProfile(const PlayerData& playerData);
    Loaded LoadPlayerData();
    /// The stable copy's result and the checks of `now` against it, which run only when it loads.
    struct Checked {
        SaveLoadResult Result;
        ValidationStatus Status;
    };
    Checked CheckAgainstStable(const PlayerData& now);
    /// Moves the stable copy, if there is one, to the first free "player_data_backup_N". False if that fails.
    bool SetStableCopyAside();
    ValidationStatus Validate(const PlayerData& old, const PlayerData& now) const;

    /// Throws for text that is no profile.
    static PlayerData GetSaveObjectFromText(std::string_view text);

private:
    /// What this game last wrote to the stable copy, and the records of it that the checks read.
    struct Written {
        std::string Text;
        PlayerData Checked;
    };

    FileSaveError SaveStable(const std::string& json, const Json& tree, const ProfileData& profile);
    /// For the checks alone, the records that they read serve when the stable copy holds what this game wrote.
    Loaded LoadStable(bool forChecks);

    Inject<IFileSystem> _files;
    Inject<PersistentFolder> _folder;
    std::vector<std::unique_ptr<BaseValidation>> _validations;
    /// Empty when some check may read any record.
    std::vector<std::string_view> _keysRead;
    std::optional<Written> _written;
};
