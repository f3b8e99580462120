/*
 * Finds and readies the database file of a game's own server, and joins the clock, the server and
 * its listener into one object. ReadyGameDatabase works on files alone, so it must run before a
 * LocalServer opens the path that it returns. Once the server runs, changes from the game go
 * through its Change, which hands them the backend.
 */
#include "server/LocalServer.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "server/Database.h"
#include "server/Players.h"
#include "server/features/Events.h"

#include <filesystem>

namespace server {
namespace {

namespace fs = std::filesystem;

/// The file, and the two that SQLite keeps beside it while it is in use. False if the file stays where it is.
bool MoveDatabase(const fs::path& from, const fs::path& to) {
    std::error_code failure;
    fs::rename(from, to, failure);
    if (failure)
        return false;
    // A companion that is missing or stays behind does not change the result, which the main file
    // alone decides.
    for (const char* companion : {"-wal", "-shm"})
        fs::rename(from.string() + companion, to.string() + companion, failure);
    return true;
}

fs::path DataFolderOf(const std::string& dataFolder) {
    // The added separator makes "save" and "save/" both end as "/x/save" under "/x", so a suffix
    // can be appended to the folder's name.
    return (fs::absolute(dataFolder) / "").lexically_normal().parent_path();
}

void SetAsideIfDamaged(const fs::path& file) {
    try {
        // The query makes SQLite read the file, which opening alone may not do. The temporary is
        // gone before the handler renames anything.
        Database(file.string()).Query("SELECT count(*) FROM sqlite_master");
    } catch (const Database::Damaged& damage) {
        fs::path aside;
        // The condition also sets the name: with 1 taken, it stops at 2.
        for (int number = 1; fs::exists(aside = file.parent_path() / Format("pairtile_damaged_{}.db", number));)
            ++number;
        if (!MoveDatabase(file, aside))
            throw;
        Log::Warning("{} It has been moved to {}, and the game's server starts anew from the game's save.",
                     damage.what(), aside.string());
    }
}

} // namespace

std::string LocalServer::GameDatabase(const std::string& dataFolder) {
    return (DataFolderOf(dataFolder) / "Server" / "pairtile.db").string();
}

std::string LocalServer::ReadyGameDatabase(const std::string& dataFolder) {
    const fs::path file = GameDatabase(dataFolder);
    std::error_code failure;
    // For "/x/save" this is "/x/save-server/pairtile.db". A database already at the new place
    // wins.
    if (const fs::path older = DataFolderOf(dataFolder).string() + "-server/pairtile.db";
        !fs::exists(file) && fs::exists(older)) {
        fs::create_directories(file.parent_path());
        if (MoveDatabase(older, file))
            fs::remove(older.parent_path(), failure);
        else
            Log::Warning("{} could not be moved to {}, so the game's server starts anew there", older.string(),
                         file.string());
    }
    if (fs::exists(file))
        SetAsideIfDamaged(file);
    return file.string();
}

LocalServer::LocalServer(const std::string& databaseFile, const std::string& address, uint16_t port, size_t connections,
                         const HubLimits& hubs, const std::vector<std::string>& trustedProxies)
    : _server(databaseFile, _clock), _listener(_server, address, port, connections, hubs, trustedProxies) {
    const bool isIpV6 = address.find(':') != std::string::npos;
    _url = Format("http://{}:{}", isIpV6 ? "[" + address + "]" : address, Port());
}

std::string LocalServer::ReissueDeviceSecret(const std::string& deviceId) {
    std::string secret;
    _server.Change([&](Backend& backend) { secret = Players::ReissueSecret(backend, deviceId); });
    return secret;
}

void LocalServer::ListEvents(const Json& events) {
    _server.Change([&](Backend& backend) { Events::ListInstead(backend, events); });
}

} // namespace server
