#include "server/Database.h"

#include "engine/base/Format.h"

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

} // namespace

Database::Database(const std::string& file) : _connection(nullptr, sqlite3_close) {
    if (file != InMemory)
        std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    if (result != SQLITE_OK)
        Fail("Cannot open {}: {}", file, sqlite3_errstr(result));
    sqlite3_busy_timeout(connection, 2000);
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

std::vector<Json> Database::Query(const char* statement, std::initializer_list<Json> parameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);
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
    if (result != SQLITE_OK && result != SQLITE_DONE)
        Fail("Database error: {}", sqlite3_errmsg(_connection.get()));
}

Database::Transaction::Transaction(Database& database) : _database(database) {
    _database.Execute("BEGIN");
}

Database::Transaction::~Transaction() {
    if (sqlite3* connection = _database._connection.get(); !sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    _database.Execute("COMMIT");
}

} // namespace server
