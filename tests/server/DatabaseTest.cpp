#include "server/GameServer.h"

#include "engine/system/DiskFileSystem.h"
#include "engine/system/VirtualClock.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(Database, TwoServersOnOneFileStoreEveryUpload) {
    const TempFolder folder;
    VirtualClock clock;
    server::GameServer first(folder / "pairtile.db", clock, 1), second(folder / "pairtile.db", clock, 2);
    const auto upload = [](server::GameServer& server, std::string device, int& refused) {
        for (int stamp = 1; stamp <= 60; ++stamp) {
            const std::string body = Json::Object({{"SerializedAt", stamp}}).ToText();
            refused += server.Handle({"PUT", "/api/profiles/", {{"X-Spinner-MpId", device}}, body}).Status != 200;
        }
    };
    int firstRefused = 0, secondRefused = 0;
    std::thread other([&] { upload(second, "bob", secondRefused); });
    upload(first, "ann", firstRefused);
    other.join();
    EXPECT_EQ(firstRefused + secondRefused, 0);
}

TEST(Database, AFailureNamesTheFileAndTheRemedy) {
    const TempFolder folder;
    const std::string file = folder / "pairtile.db";
    DiskFileSystem().Write(file, "These are the notes of a game, and no database at all.");
    try {
        server::Database damaged(file);
        ADD_FAILURE() << "a damaged file was opened";
    } catch (const server::Database::Damaged& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr(file), HasSubstr("not a database"), HasSubstr("Move it aside")));
    }

    std::filesystem::remove(file);
    server::Database readOnly(file);
    readOnly.Execute("PRAGMA query_only = ON");
    try {
        readOnly.Execute("CREATE TABLE notes (text TEXT)");
        ADD_FAILURE() << "a read-only database was written";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr(file), HasSubstr("readonly"), HasSubstr("writable")));
    }
}

} // namespace
