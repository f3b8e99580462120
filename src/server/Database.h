#pragma once

#include "engine/json/Json.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace server {

/// SQLite, with JSON values for parameters and rows. Failures throw.
///
///     for (const Json& row : database.Query("SELECT name FROM teams WHERE level >= ?", {level}))
///         names.Add(row["name"]);
class Database {
public:
    static constexpr const char* InMemory = ":memory:";

    /// Creates the file, and the folders above it, where they are missing.
    explicit Database(const std::string& file);

    /// One statement. An array or object is bound as its text; a row is an object keyed by column name.
    /// The statement is a literal, so that no input can become part of it.
    std::vector<Json> Query(const char* statement, std::initializer_list<Json> parameters = {});
    /// The first row, or null.
    Json QueryOne(const char* statement, std::initializer_list<Json> parameters = {});
    /// Any number of statements without parameters.
    void Execute(const char* statements);

    /// Undoes what was changed during its life, unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;

        /// Returns once the changes are on the disk.
        void Commit();

    private:
        Database& _database;
    };

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace server
