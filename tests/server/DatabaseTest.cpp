/*
 * Checks the server's SQLite storage, both what it keeps and what a failure tells whoever runs the
 * server. Some tests open a `server::Database` alone, in memory or in a temporary folder; others
 * send whole requests to a `GameServer` and read back the answer or the log. The memory tests
 * compare readings of SQLite's process-wide counter, so nothing else in the process may use SQLite
 * while they run. A full disk is played in two ways: by a page limit on the server's connection,
 * and by a wrapper around SQLite's file layer whose switch and counter are static and so shared by
 * the files opened through it.
 */
#include "server/GameServer.h"

#include "engine/base/Format.h"
#include "engine/system/DiskFileSystem.h"
#include "engine/system/VirtualClock.h"
#include "server/Players.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cstring>
#include <thread>

#include <sqlite3.h>

namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(Database, TwoServersOnOneFileStoreEveryUpload) {
    const TempFolder folder;
    VirtualClock clock;
    server::GameServer first(folder / "pairtile.db", clock, 1), second(folder / "pairtile.db", clock, 2);
    // Adds 1 to `refused` for an answer other than 200, so an upload turned away because the other
    // server holds the file shows in the sum. Each thread counts into an integer of its own.
    const auto upload = [](server::GameServer& server, std::string device, int& refused) {
        for (int stamp = 1; stamp <= 60; ++stamp) {
            const std::string body = Json::Object({{"SerializedAt", stamp}}).ToText();
            refused += server.Handle({"PUT", "/api/profiles/", {{"X-Spinner-MpId", device}}, body}).Status != 200;
        }
    };
    int firstRefused = 0, secondRefused = 0;
    std::thread other([&] { upload(second, "bob", secondRefused); });
    upload(first, "ann", firstRefused);
    // The join comes before the counts are read: it ends the other thread's writes to
    // `secondRefused`, and a `std::thread` destroyed while still joinable would end the process.
    other.join();
    EXPECT_EQ(firstRefused + secondRefused, 0);
}

TEST(Database, AFailureNamesTheFileAndTheRemedy) {
    const TempFolder folder;
    const std::string file = folder / "pairtile.db";
    // A SQLite file begins with a fixed 16-byte header, which this text lacks. An empty file would
    // not do here, as SQLite opens that as a new database.
    DiskFileSystem().Write(file, "These are the notes of a game, and no database at all.");
    try {
        server::Database damaged(file);
        ADD_FAILURE() << "a damaged file was opened";
    } catch (const server::Database::Damaged& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr(file), HasSubstr("not a database"), HasSubstr("Move it aside")));
    }

    // With the damaged file gone, the next constructor creates a new database under the same name.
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
    // The ids follow from the order of the inserts: in an empty table they start at 1, so "first"
    // gets 1 and "third" gets 3.
    for (const char* text : {"first", "second", "third"})
        store.Query("INSERT INTO notes (text) VALUES (?)", {text});
    // The text stays the same from call to call and the id alone changes, so a parameter or a row
    // position left over from the last run would give the wrong note.
    const auto textOf = [&](int id) { return store.QueryOne("SELECT * FROM notes WHERE id = ?", {id}); };
    EXPECT_EQ(textOf(2)["text"], "second");
    EXPECT_EQ(textOf(3)["text"], "third");
    // No row has id 4. The statement has then run to its end without a result, and must still
    // serve the calls after it.
    EXPECT_TRUE(textOf(4).IsNull());
    // Two values for one `?` are refused. The text is the one `textOf` uses, so the next line
    // shows that the failed run does not spoil it.
    EXPECT_THROW(store.Query("SELECT * FROM notes WHERE id = ?", {1, 2}), std::runtime_error);
    EXPECT_EQ(textOf(1)["text"], "first");
    // The parameter of the last run is not left bound.
    EXPECT_EQ(store.Query("SELECT * FROM notes WHERE text IS ?", {"first"}).size(), 1u);
    // `IS` treats null as a value, and SQLite reads an unbound parameter as null, so this looks
    // for notes without a text and finds none. A leftover "first" would give 1.
    EXPECT_EQ(store.Query("SELECT * FROM notes WHERE text IS ?").size(), 0u);

    // The new column changes what `SELECT *` yields for a statement that was compiled before it.
    // Rows already there read the default, so note 1 is "calm".
    store.Execute("ALTER TABLE notes ADD COLUMN mood TEXT DEFAULT 'calm'");
    EXPECT_EQ(textOf(1)["mood"], "calm");
    // Asked twice, to check that the failed first call left nothing behind that a repeat would
    // run.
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
    // The texts differ in the number they add, so to a store that goes by text they are forty
    // statements.
    for (int column = 0; column < 40; ++column)
        texts.push_back(Format("SELECT id + {} AS sum, text FROM notes WHERE text = ? ORDER BY id", column));
    const auto runAll = [&] {
        // The one row has id 1, so the text that adds 7 must give 8. A statement taken for its
        // neighbour would give another sum.
        for (int column = 0; const std::string& text : texts)
            EXPECT_EQ(store.QueryOne(text.c_str(), {"first"})["sum"], 1 + column++);
    };
    // Read after the table and its row exist, so that the differences below count what the runs
    // leave behind.
    const int64_t before = sqlite3_memory_used();
    runAll();
    const int64_t once = sqlite3_memory_used() - before;
    runAll();
    const int64_t again = sqlite3_memory_used() - before;
    runAll();
    // By the second round each text has come again, so a third has nothing more to keep and the
    // reading must be the same to the byte.
    EXPECT_EQ(sqlite3_memory_used() - before, again);
    // After one round less than a quarter of the later amount may be held: if 10 kB stay after the
    // first, more than 40 kB must stay after the second.
    EXPECT_LT(once * 4, again) << once << " bytes held after one run, " << again << " after two";
}

/// Between runs a connection holds a few pages of the file and none of the parameters of its last run, however much
/// it read or was given.
TEST(Database, HoldsFewPagesAndNoParametersBetweenRuns) {
    const TempFolder folder;
    const std::string file = folder / "notes.db";
    // Both sizes are far above the bounds below: 300 notes of 4000 characters make 1.2 MB against
    // 128 KiB, and the profile is 1 MiB against 64 KiB.
    const std::string page(4000, 'n'), profile(1 << 20, 'p');
    {
        // This connection closes at the end of the block, before the first reading, so what it
        // held does not count.
        server::Database store(file);
        store.Execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)");
        // One commit serves all 300 inserts, instead of one for each. Declared after the store,
        // the transaction is destroyed before it, while the connection is still open.
        server::Database::Transaction transaction(store);
        for (int note = 0; note < 300; ++note)
            store.Query("INSERT INTO notes (text) VALUES (?)", {page});
        transaction.Commit();
    }
    const int64_t before = sqlite3_memory_used();
    server::Database store(file);
    const int64_t opened = sqlite3_memory_used() - before;
    // The sum needs the length of each note in characters, so SQLite reads all their text. Running
    // it three times makes it a text that comes again.
    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(store.QueryOne("SELECT sum(length(text)) AS length FROM notes")["length"], 300 * 4000);
    const int64_t read = sqlite3_memory_used() - before;
    EXPECT_LT(read - opened, 128 * 1024) << read - opened << " bytes held after reading 1.2 MB";

    // Had the last run's parameter stayed bound, the reading would rise by at least 1 MiB, sixteen
    // times what is allowed.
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
    // The answer's headers carry the device's secret. They are put into a `Request` just to use
    // its `Header` lookup, and later requests send the secret along with the id.
    const std::string secret =
        server::Request{.Headers = server.Handle({"GET", "/api/time/", phone, ""}).Headers}.Header(
            server::Players::SecretHeader);
    const server::HeaderList device = {{"X-Spinner-MpId", "phone"}, {server::Players::SecretHeader, secret}};
    ASSERT_EQ(server.Handle({"PUT", "/api/profiles/", device, R"({"SerializedAt": 1})"}).Status, 200);
    // The limit is set to the pages the file has after the first upload, so it can grow by none.
    // SQLite keeps this limit per connection, hence it is set on the server's own.
    server.Change([](server::Backend& backend) {
        const int64_t pages = backend.Store.QueryOne("PRAGMA page_count")["page_count"].TryLong();
        backend.Store.QueryOne(Format("PRAGMA max_page_count = {}", pages).c_str());
    });

    LogWatch log;
    log.Expect("The server is out of space");
    // A small change might still fit into free room in the pages there are, so this upload is far
    // larger than that.
    const std::string large = Json::Object({{"SerializedAt", 2}, {"Notes", std::string(200'000, 'n')}}).ToText();
    const server::Answer answer = server.Handle({"PUT", "/api/profiles/", device, large});
    EXPECT_EQ(answer.Status, 507);
    EXPECT_THAT(answer.Body, HasSubstr("The server is out of space"));
    log.RequireExpectedErrors();
    log.RejectOtherErrors();
    EXPECT_THAT(log.LastLines(), HasSubstr("Free some space"));
    // The failed upload had stamp 2; finding 1 shows that it replaced nothing.
    const Json stored = Json::Parse(server.Handle({"GET", "/api/profiles/", device, ""}).Body);
    EXPECT_EQ(stored["ProfileData"]["SerializedAt"], 1);
}

/// A disk that fills up: while `Full`, every file that the database opens (its log, its journals and temporary files
/// too) takes no byte past its end, and writes only over what it holds already, as a real full disk does. It wraps
/// the system's files and stands in for them while it lives.
class FullDisk {
public:
    // Takes a copy of the default VFS and replaces its name, its size per file, its data pointer
    // and `xOpen`. SQLite allocates `szOsFile` bytes for a file it opens, so the sum leaves room
    // for the wrapper and the system's own file. The 1 makes this the default, so databases opened
    // from now on come through here.
    FullDisk() : _system(sqlite3_vfs_find(nullptr)) {
        _vfs = *_system;
        _vfs.zName = "full-disk";
        _vfs.szOsFile = static_cast<int>(sizeof(File)) + _system->szOsFile;
        _vfs.pAppData = this;
        _vfs.xOpen = Open;
        sqlite3_vfs_register(&_vfs, 1);
    }
    // The system's VFS becomes the default again before this one is taken out. SQLite holds a
    // pointer to `_vfs`, which is about to go.
    ~FullDisk() {
        sqlite3_vfs_register(_system, 1);
        sqlite3_vfs_unregister(&_vfs);
    }
    // SQLite knows this object by its address, and a copy's `pAppData` would still point to the
    // first one.
    FullDisk(const FullDisk&) = delete;

    // Static, because the lambdas in the method table capture nothing and get just the file;
    // atomic, so that a test may switch it whichever thread writes. It outlives the object, so a
    // test that sets it has to clear it.
    static inline std::atomic<bool> Full = false;
    /// The writes refused since the disk filled.
    static inline std::atomic<int> Refused = 0;

private:
    // `Base` must stay first: SQLite hands over a pointer to the start of this struct as a
    // `sqlite3_file*`, and `RealOf` casts it back.
    struct File {
        sqlite3_file Base;
        sqlite3_file* Real;
    };

    static sqlite3_file* RealOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->Real; }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        const auto* self = static_cast<FullDisk*>(vfs->pAppData);
        auto* wrapped = reinterpret_cast<File*>(file);
        // The system's file lies right behind the wrapper, in the extra bytes of `szOsFile`. With
        // 8-byte pointers `File` takes 16 bytes, so the real file begins at byte 16.
        wrapped->Real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(File));
        // The system's function gets its own VFS rather than `vfs`, whose `pAppData` points to
        // this class.
        const int result = self->_system->xOpen(self->_system, name, wrapped->Real, flags, outFlags);
        if (result != SQLITE_OK || !wrapped->Real->pMethods) {
            // SQLite may call `xClose` after a failed open if `pMethods` is set, so null keeps it
            // from calling through a wrapper without a working file.
            wrapped->Base.pMethods = nullptr;
            return result;
        }
        // Each call goes on to the system's own methods of that file, whatever its kind.
        static sqlite3_io_methods methods;
        // The table is filled at the first open and shared by later files. This works because a
        // lambda holds nothing of the file that was being opened when it was made.
        static bool made = false;
        if (!made) {
            made = true;
            methods = *wrapped->Real->pMethods;
            methods.xClose = [](sqlite3_file* file) { return RealOf(file)->pMethods->xClose(RealOf(file)); };
            methods.xRead = [](sqlite3_file* file, void* bytes, int amount, sqlite3_int64 offset) {
                return RealOf(file)->pMethods->xRead(RealOf(file), bytes, amount, offset);
            };
            methods.xWrite = [](sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
                sqlite3_int64 size = 0;
                // What counts is where the write ends. In a file of 8192 bytes, 4096 bytes at
                // offset 4096 end at 8192 and pass; at offset 8192 they would end at 12288 and are
                // refused. A size that cannot be read is treated as full.
                if (Full &&
                    (RealOf(file)->pMethods->xFileSize(RealOf(file), &size) != SQLITE_OK || offset + amount > size)) {
                    ++Refused;
                    return SQLITE_FULL;
                }
                return RealOf(file)->pMethods->xWrite(RealOf(file), bytes, amount, offset);
            };
            methods.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
                sqlite3_int64 now = 0;
                // Truncation can also make a file longer, which is refused like a write past its
                // end. Cutting it shorter goes through.
                if (Full && (RealOf(file)->pMethods->xFileSize(RealOf(file), &now) != SQLITE_OK || size > now)) {
                    ++Refused;
                    return SQLITE_FULL;
                }
                return RealOf(file)->pMethods->xTruncate(RealOf(file), size);
            };
            methods.xSync = [](sqlite3_file* file, int flags) {
                return RealOf(file)->pMethods->xSync(RealOf(file), flags);
            };
            methods.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
                return RealOf(file)->pMethods->xFileSize(RealOf(file), size);
            };
            methods.xLock = [](sqlite3_file* file, int lock) {
                return RealOf(file)->pMethods->xLock(RealOf(file), lock);
            };
            methods.xUnlock = [](sqlite3_file* file, int lock) {
                return RealOf(file)->pMethods->xUnlock(RealOf(file), lock);
            };
            methods.xCheckReservedLock = [](sqlite3_file* file, int* out) {
                return RealOf(file)->pMethods->xCheckReservedLock(RealOf(file), out);
            };
            methods.xFileControl = [](sqlite3_file* file, int op, void* arg) {
                return RealOf(file)->pMethods->xFileControl(RealOf(file), op, arg);
            };
            methods.xSectorSize = [](sqlite3_file* file) { return RealOf(file)->pMethods->xSectorSize(RealOf(file)); };
            methods.xDeviceCharacteristics = [](sqlite3_file* file) {
                return RealOf(file)->pMethods->xDeviceCharacteristics(RealOf(file));
            };
            // SQLite needs the four shared-memory methods for a write-ahead log, and version 2 of
            // the table is the first to have them.
            methods.xShmMap = [](sqlite3_file* file, int page, int size, int extend, void volatile** out) {
                return RealOf(file)->pMethods->xShmMap(RealOf(file), page, size, extend, out);
            };
            methods.xShmLock = [](sqlite3_file* file, int offset, int count, int flags) {
                return RealOf(file)->pMethods->xShmLock(RealOf(file), offset, count, flags);
            };
            methods.xShmBarrier = [](sqlite3_file* file) { RealOf(file)->pMethods->xShmBarrier(RealOf(file)); };
            methods.xShmUnmap = [](sqlite3_file* file, int drop) {
                return RealOf(file)->pMethods->xShmUnmap(RealOf(file), drop);
            };
            // Pages mapped into memory would go around the writes.
            methods.iVersion = 2;
            // SQLite looks for these two from version 3 on.
            methods.xFetch = nullptr;
            methods.xUnfetch = nullptr;
        }
        wrapped->Base.pMethods = &methods;
        return SQLITE_OK;
    }

    sqlite3_vfs* _system;
    sqlite3_vfs _vfs{};
};

/// A player's own read is answered from what is stored whatever the disk; only what must be written is refused.
TEST(Database, OnAFullDiskAReadIsAnsweredAndOnlyAWriteIsRefused) {
    // Declared first, so that it is the default before the server opens its file and is destroyed
    // after the server has closed it.
    const FullDisk disk;
    const TempFolder folder;
    VirtualClock clock;
    // Unseeded, as a real server is: its draws change with the time.
    server::GameServer server(folder / "pairtile.db", clock);
    const server::HeaderList phone = {{"X-Spinner-MpId", "phone"}};
    const std::string secret =
        server::Request{.Headers = server.Handle({"GET", "/api/time/", phone, ""}).Headers}.Header(
            server::Players::SecretHeader);
    const server::HeaderList device = {{"X-Spinner-MpId", "phone"}, {server::Players::SecretHeader, secret}};
    ASSERT_EQ(server.Handle({"PUT", "/api/profiles/", device, R"({"SerializedAt": 1})"}).Status, 200);
    // The same read works while there is room, so a refusal further down is owed to the full disk.
    ASSERT_EQ(server.Handle({"GET", "/api/profiles/", device, ""}).Status, 200);

    FullDisk::Full = true;
    LogWatch log;
    log.Expect("The server is out of space");
    // Now, and as time goes by: each read the game makes of the player's save.
    for (int hour = 0; hour < 6; ++hour) {
        // The answer to type "1" holds the save, so its body is compared; type "2" need only be
        // answered.
        for (const char* type : {"1", "2"}) {
            server::HeaderList read = device;
            read.emplace_back("X-Spinner-RequestType", type);
            const server::Answer answer = server.Handle({"GET", "/api/profiles/", read, ""});
            ASSERT_EQ(answer.Status, 200) << "hour " << hour << ": " << answer.Body;
            if (*type == '1')
                EXPECT_EQ(Json::Parse(answer.Body)["ProfileData"]["SerializedAt"], 1) << "hour " << hour;
        }
        // Six rounds an hour apart let work that falls due with time meet a read on the full disk.
        clock.Advance(TimeSpan::FromHours(1));
    }
    const std::string large = Json::Object({{"SerializedAt", 2}, {"Notes", std::string(200'000, 'n')}}).ToText();
    EXPECT_EQ(server.Handle({"PUT", "/api/profiles/", device, large}).Status, 507);
    // Without a write refused by the wrapper, the 507 above would have come from somewhere else.
    EXPECT_GT(FullDisk::Refused, 0);
    // Cleared before the server closes its files, and before a later test could find the switch
    // still set.
    FullDisk::Full = false;
    log.RejectOtherErrors();
    EXPECT_EQ(Json::Parse(server.Handle({"GET", "/api/profiles/", device, ""}).Body)["ProfileData"]["SerializedAt"], 1);
}

} // namespace
