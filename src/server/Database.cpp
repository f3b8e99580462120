#include "server/Database.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <cerrno>
#include <filesystem>

#include <sqlite3.h>

namespace server {
namespace {

int BindParameter(sqlite3_stmt* statement, int index, const Json& value) {
    if (value.IsNull())
        return sqlite3_bind_null(statement, index);
    if (value.IsBool())
        return sqlite3_bind_int(statement, index, value.TryBool());
    if (value.IsInt() || value.IsLong())
        return sqlite3_bind_int64(statement, index, value.TryLong());
    if (value.IsDouble())
        return sqlite3_bind_double(statement, index, value.TryDouble());
    const std::string text = value.IsString() ? value.TryString() : value.ToText();
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Json ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string_view(text, sqlite3_column_bytes(statement, column));
    }
}

/// More than the server's own statements, so that a tool's passing ones cannot crowd them out for long.
constexpr size_t KeptStatements = 512;

/// The pages that SQLite keeps between requests, in KiB. A request reads a few dozen pages of the game's database, and
/// the system keeps the file itself in memory: a page read again costs a few microseconds, and a larger cache held
/// its pages for the game's life. A request that changes more pages writes the rest of them to the log before it
/// ends, as SQLite does with any cache that fills.
constexpr int CachedKiB = 64;

/// Once a statement has run: it holds no read of the database, nor copies of its parameters, which a statement kept
/// for its next run held until then, a whole profile among them.
int Finish(sqlite3_stmt* statement) {
    const int result = sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
}

} // namespace

Database::Database(const std::string& file) : _file(file), _connection(nullptr, sqlite3_close) {
    if (std::error_code failure; file != InMemory) {
        std::filesystem::create_directories(std::filesystem::absolute(file).parent_path(), failure);
        if (failure)
            Fail("The database {} cannot be written ({}). Make its folder writable.", file, failure.message());
    }
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, 2000);
    // The log of changes is cut back after each checkpoint, so that one large transaction leaves no large file.
    // A commit is whole and outlives a crash of the process without waiting for the disk: the log is synced at its
    // checkpoints only, so a power cut may take the last moments' commits but leaves the database consistent.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON; "
            "PRAGMA journal_size_limit = 4194304");
    if (sqlite3_db_readonly(connection, "main") == 1)
        Check(SQLITE_READONLY);
    // Reading the schema filled a first block of pages at the default size, which goes once the cache is emptied.
    Execute(Format("PRAGMA cache_size = -{}", CachedKiB).c_str());
    sqlite3_db_release_memory(connection);
}

sqlite3_stmt* Database::Prepared(const char* statement, Statement& oneOff) {
    if (const auto kept = _prepared.find(statement); kept != _prepared.end()) {
        sqlite3_stmt* prepared = kept->second.get();
        Finish(prepared);
        return prepared;
    }
    // A hash shared by two texts only keeps the second a run early.
    const size_t hash = std::hash<std::string_view>()(statement);
    bool keep = false;
    if (_prepared.size() < KeptStatements) {
        keep = _once.erase(hash) > 0;
        if (!keep && _once.size() >= KeptStatements)
            _once.clear();
        if (!keep)
            _once.insert(hash);
    }
    sqlite3_stmt* prepared = nullptr;
    const int result =
        sqlite3_prepare_v3(_connection.get(), statement, -1, keep ? SQLITE_PREPARE_PERSISTENT : 0, &prepared, nullptr);
    Statement owned(prepared, sqlite3_finalize);
    Check(result);
    // A text without a statement compiles to nothing, and fails as it runs.
    if (!keep || !prepared)
        oneOff = std::move(owned);
    else
        _prepared.emplace(statement, std::move(owned));
    return prepared;
}

std::vector<Json> Database::Query(const char* statement, std::initializer_list<Json> parameters) {
    Statement oneOff(nullptr, sqlite3_finalize);
    sqlite3_stmt* prepared = Prepared(statement, oneOff);
    // However it ends, it holds no read of the database once it has returned.
    const Statement reset(prepared, Finish);
    for (int index = 1; const Json& parameter : parameters)
        Check(BindParameter(prepared, index++, parameter));

    std::vector<Json> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Json& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column)
            row.Set(sqlite3_column_name(prepared, column), ReadColumn(prepared, column));
    }
    Check(result);
    return rows;
}

Json Database::QueryOne(const char* statement, std::initializer_list<Json> parameters) {
    std::vector<Json> rows = Query(statement, parameters);
    return rows.empty() ? Json() : std::move(rows.front());
}

void Database::Execute(const char* statements) {
    Check(sqlite3_exec(_connection.get(), statements, nullptr, nullptr, nullptr));
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE)
        return;
    const std::string reason = _connection && sqlite3_errcode(_connection.get()) != SQLITE_OK
                                   ? sqlite3_errmsg(_connection.get())
                                   : sqlite3_errstr(result);
    const bool noRoom = (result & 0xFF) == SQLITE_FULL || ((result & 0xFF) == SQLITE_IOERR && _connection &&
                                                           sqlite3_system_errno(_connection.get()) == ENOSPC);
    if (noRoom) {
        Log::Error("The server is out of space: the database {} has no room left ({}). Free some space on its disk.",
                   _file, reason);
        throw Full();
    }
    switch (result & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        throw Damaged(Format("The database {} is damaged ({}). Move it aside, and the server starts with an empty one.",
                             _file, reason));
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        Fail("The database {} cannot be written ({}). Make the file and its folder writable.", _file, reason);
    default: Fail("Database error in {}: {}", _file, reason);
    }
}

Database::Transaction::Transaction(Database& database, Kind kind) : _database(database), _kind(kind) {
    // The cache keeps every page that it changes, rather than writing some to the log before the end.
    if (_kind == Undone)
        _database.Execute("PRAGMA cache_spill = OFF");
    try {
        _database.Execute("BEGIN IMMEDIATE");
    } catch (...) {
        if (_kind == Undone)
            sqlite3_exec(_database._connection.get(), "PRAGMA cache_spill = ON", nullptr, nullptr, nullptr);
        throw;
    }
}

Database::Transaction::~Transaction() {
    sqlite3* connection = _database._connection.get();
    if (!sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    if (_kind == Undone) {
        sqlite3_exec(connection, "PRAGMA cache_spill = ON", nullptr, nullptr, nullptr);
        // What it changed filled the cache past its size; the pages go back to the system.
        sqlite3_db_release_memory(connection);
    }
}

void Database::Transaction::Commit() {
    if (_kind == Undone)
        Fail("A transaction that is undone is never committed");
    _database.Execute("COMMIT");
}

} // namespace server
