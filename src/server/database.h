#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "support/files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vorthane::server {

/// Anything that keeps the server from starting, or a request from being stored. Never holds a user's data.
struct ServerError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One SQLite file. Statements are string literals and values are always bound, so no input can become SQL.
class Database {
public:
    /// A literal statement.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };

    using Parameter = std::variant<std::int64_t, std::string_view, ByteSpan>;
    using Parameters = std::initializer_list<Parameter>;

    Database(const std::string& path, Durability durability);

    /// Runs a statement and answers how many rows it changed.
    int execute(Sql sql, Parameters parameters = {});

    /// The first column of the first row; empty when there is no row or it is NULL.
    std::optional<int> queryInt(Sql sql, Parameters parameters = {});
    std::optional<Bytes> queryBytes(Sql sql, Parameters parameters = {});

    /// Runs `work` as one transaction. When it throws, nothing has changed.
    auto transaction(auto work) {
        execute("BEGIN IMMEDIATE");
        try {
            auto result = work();
            execute("COMMIT");
            return result;
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// Steps a statement to its first row. The answer resets it, rather than freeing it, when it goes.
    Statement run(Sql sql, Parameters parameters);
    sqlite3_stmt* prepare(Sql sql);
    void check(int code) const;
    void rollBack();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::map<std::string_view, Statement> statements_;
};

}  // namespace vorthane::server
