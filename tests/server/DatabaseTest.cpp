#include "server/GameServer.h"

#include "engine/base/Format.h"
#include "engine/system/DiskFileSystem.h"
#include "engine/system/VirtualClock.h"
#include "server/Players.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <thread>

#include <sqlite3.h>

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

/// Each text is compiled once and kept: a kept statement runs afresh each time, whatever its last run left behind.
TEST(Database, AStatementRunAgainTakesItsNewParametersAndTheTableAsItIsNow) {
    server::Database store(server::Database::InMemory);
    store.Execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)");
    for (const char* text : {"first", "second", "third"})
        store.Query("INSERT INTO notes (text) VALUES (?)", {text});
    const auto textOf = [&](int id) { return store.QueryOne("SELECT * FROM notes WHERE id = ?", {id}); };
    EXPECT_EQ(textOf(2)["text"], "second");
    EXPECT_EQ(textOf(3)["text"], "third");
    EXPECT_TRUE(textOf(4).IsNull());
    EXPECT_THROW(store.Query("SELECT * FROM notes WHERE id = ?", {1, 2}), std::runtime_error);
    EXPECT_EQ(textOf(1)["text"], "first");
    // The parameter of the last run is not left bound.
    EXPECT_EQ(store.Query("SELECT * FROM notes WHERE text IS ?", {"first"}).size(), 1u);
    EXPECT_EQ(store.Query("SELECT * FROM notes WHERE text IS ?").size(), 0u);

    store.Execute("ALTER TABLE notes ADD COLUMN mood TEXT DEFAULT 'calm'");
    EXPECT_EQ(textOf(1)["mood"], "calm");
    EXPECT_THROW(store.Query(""), std::runtime_error);
    EXPECT_THROW(store.Query(""), std::runtime_error);
}

/// A text that comes once is compiled for that run alone: most of the start's come only then, and kept for the
/// game's life they took more room than all the rest.
TEST(Database, KeepsOnlyTheStatementsThatComeAgain) {
    server::Database store(server::Database::InMemory);
    store.Execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)");
    store.Query("INSERT INTO notes (text) VALUES (?)", {"first"});
    std::vector<std::string> texts;
    for (int column = 0; column < 40; ++column)
        texts.push_back(Format("SELECT id + {} AS sum, text FROM notes WHERE text = ? ORDER BY id", column));
    const auto runAll = [&] {
        for (int column = 0; const std::string& text : texts)
            EXPECT_EQ(store.QueryOne(text.c_str(), {"first"})["sum"], 1 + column++);
    };
    const int64_t before = sqlite3_memory_used();
    runAll();
    const int64_t once = sqlite3_memory_used() - before;
    runAll();
    const int64_t again = sqlite3_memory_used() - before;
    runAll();
    EXPECT_EQ(sqlite3_memory_used() - before, again);
    EXPECT_LT(once * 4, again) << once << " bytes held after one run, " << again << " after two";
}

/// Between runs a connection holds a few pages of the file and none of the parameters of its last run, however much
/// it read or was given.
TEST(Database, HoldsFewPagesAndNoParametersBetweenRuns) {
    const TempFolder folder;
    const std::string file = folder / "notes.db";
    const std::string page(4000, 'n'), profile(1 << 20, 'p');
    {
        server::Database store(file);
        store.Execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)");
        server::Database::Transaction transaction(store);
        for (int note = 0; note < 300; ++note)
            store.Query("INSERT INTO notes (text) VALUES (?)", {page});
        transaction.Commit();
    }
    const int64_t before = sqlite3_memory_used();
    server::Database store(file);
    const int64_t opened = sqlite3_memory_used() - before;
    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(store.QueryOne("SELECT sum(length(text)) AS length FROM notes")["length"], 300 * 4000);
    const int64_t read = sqlite3_memory_used() - before;
    EXPECT_LT(read - opened, 128 * 1024) << read - opened << " bytes held after reading 1.2 MB";

    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(store.QueryOne("SELECT length(?) AS length", {profile})["length"], 1 << 20);
    EXPECT_LT(sqlite3_memory_used() - before - read, 64 * 1024) << "the last run's parameter is held";
}

/// SQLite answers a database that may grow no further as it answers a full disk.
TEST(Database, AFullDiskIsNamedInTheLogAndTheAnswerAndChangesNothing) {
    const TempFolder folder;
    VirtualClock clock;
    server::GameServer server(folder / "pairtile.db", clock, 1);
    const server::HeaderList phone = {{"X-Spinner-MpId", "phone"}};
    const std::string secret =
        server::Request{.Headers = server.Handle({"GET", "/api/time/", phone, ""}).Headers}.Header(
            server::Players::SecretHeader);
    const server::HeaderList device = {{"X-Spinner-MpId", "phone"}, {server::Players::SecretHeader, secret}};
    ASSERT_EQ(server.Handle({"PUT", "/api/profiles/", device, R"({"SerializedAt": 1})"}).Status, 200);
    server.Change([](server::Backend& backend) {
        const int64_t pages = backend.Store.QueryOne("PRAGMA page_count")["page_count"].TryLong();
        backend.Store.QueryOne(Format("PRAGMA max_page_count = {}", pages).c_str());
    });

    LogWatch log;
    log.Expect("The server is out of space");
    const std::string large = Json::Object({{"SerializedAt", 2}, {"Notes", std::string(200'000, 'n')}}).ToText();
    const server::Answer answer = server.Handle({"PUT", "/api/profiles/", device, large});
    EXPECT_EQ(answer.Status, 507);
    EXPECT_THAT(answer.Body, HasSubstr("The server is out of space"));
    log.RequireExpectedErrors();
    log.RejectOtherErrors();
    EXPECT_THAT(log.LastLines(), HasSubstr("Free some space"));
    const Json stored = Json::Parse(server.Handle({"GET", "/api/profiles/", device, ""}).Body);
    EXPECT_EQ(stored["ProfileData"]["SerializedAt"], 1);
}

} // namespace
