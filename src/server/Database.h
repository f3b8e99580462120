#pragma once

#include "engine/json/Json.h"
#include "server/Request.h"

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// SQLite, with JSON values for parameters and rows. Failures throw.
///
///     for (const Json& row : database.Query("SELECT name FROM teams WHERE level >= ?", {level}))
///         names.Add(row["name"]);
class Database {
public:
    static constexpr const char* InMemory = ":memory:";

    /// The file is no database, or a damaged one. Moved aside, it makes room for an empty database.
    class Damaged : public std::runtime_error {
    public:
        using runtime_error::runtime_error;
    };

    /// The disk, or the database's own bound, has no room for a change: it is undone, and the request or the hub's
    /// call is refused as the server being out of space. The log has the details.
    class Full : public Refusal {
    public:
        Full() : Refusal(507, "The server is out of space") {}
    };

    /// Creates the file, and the folders above it, where they are missing. Every failure names the file, and says what
    /// would mend it.
    explicit Database(const std::string& file);

    /// One statement. An array or object is bound as its text; a row is an object keyed by column name.
    /// The statement is a literal, so that no input can become part of it.
    std::vector<Json> Query(const char* statement, std::initializer_list<Json> parameters = {});
    /// The first row, or null.
    Json QueryOne(const char* statement, std::initializer_list<Json> parameters = {});
    /// Any number of statements without parameters.
    void Execute(const char* statements);

    /// Undoes what was changed during its life, unless it is committed. It holds the right to write from its start on,
    /// so that another server on the same file makes it wait rather than fail.
    class Transaction {
    public:
        /// One that is `Undone` writes nothing at all, however much it changes: its changes stay in memory until it
        /// ends, and are then undone, so that a full disk cannot fail it.
        enum Kind { Kept, Undone };

        explicit Transaction(Database& database, Kind kind = Kept);
        ~Transaction();
        Transaction(const Transaction&) = delete;

        /// Returns once the changes are on the disk.
        void Commit();

    private:
        Database& _database;
        Kind _kind;
    };

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// The statement compiled, reset and without parameters: the one kept for its text, or else `oneOff`.
    sqlite3_stmt* Prepared(const char* statement, Statement& oneOff);
    void Check(int result) const;

    std::string _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    /// Compiling a statement costs more than running most of them: each text that comes again is compiled once more
    /// and kept, while there is room. Finalised before the connection closes.
    std::unordered_map<std::string, Statement> _prepared;
    /// The texts that came once, by their hash: most of the start's run only then, and kept they took the room of
    /// all the rest for the game's life.
    std::unordered_set<size_t> _once;
};

} // namespace server
