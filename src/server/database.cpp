/*
 * Runs SQL on one SQLite connection. Each statement is compiled once and kept by its text; `run`
 * binds, steps and hands it out, and it is reset when the caller lets go. `check` turns failures
 * into `ServerError`.
 */
#include "server/database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include "support/enums.h"

namespace vorthane::server {
namespace {

/// How long to wait for another process, such as one that is adding a coupon.
constexpr int busyTimeoutMilliseconds = 2000;

struct Binder {
    sqlite3_stmt* statement;
    int position;

    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, position, number); }
    int operator()(std::string_view text) const {
        // An empty view may hold a null pointer, which SQLite would bind as NULL. SQLITE_TRANSIENT
        // makes it copy the text, as bindings outlast the call.
        return sqlite3_bind_text64(statement, position, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    int operator()(ByteSpan bytes) const {
        return sqlite3_bind_blob64(statement, position, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }
};

bool hasValue(sqlite3_stmt* statement) {
    return sqlite3_data_count(statement) > 0 && sqlite3_column_type(statement, 0) != SQLITE_NULL;
}

}  // namespace

Database::Database(const std::string& path, Durability durability) : connection_(nullptr, sqlite3_close) {
    // Asked first, because opening creates the file.
    const bool isNew = !fileExists(path);
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(path.c_str(), &opened);
    // Stored before the check, since a failed open can still leave a handle to close and to read
    // the message from.
    connection_.reset(opened);
    check(code);
    // An id is all that it takes to use an account, so the file is for the server's own user.
    if (isNew) ::chmod(path.c_str(), S_IRUSR | S_IWUSR);

    sqlite3_busy_timeout(opened, busyTimeoutMilliseconds);
    execute(durability == Durability::Synced ? Sql("PRAGMA synchronous = FULL") : Sql("PRAGMA synchronous = OFF"));
    execute("PRAGMA journal_mode = WAL");
}

int Database::execute(Sql sql, Parameters parameters) {
    run(sql, parameters);
    // Counts only for INSERT, UPDATE and DELETE; other statements leave the previous count
    // standing.
    return sqlite3_changes(connection_.get());
}

std::optional<int> Database::queryInt(Sql sql, Parameters parameters) {
    const Statement row = run(sql, parameters);
    if (!hasValue(row.get())) return std::nullopt;
    return sqlite3_column_int(row.get(), 0);
}

std::optional<Bytes> Database::queryBytes(Sql sql, Parameters parameters) {
    const Statement row = run(sql, parameters);
    if (!hasValue(row.get())) return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(row.get(), 0));
    // Copied out before `row` goes, because the reset ends the blob's life.
    return Bytes(bytes, bytes + sqlite3_column_bytes(row.get(), 0));
}

Database::Statement Database::run(Sql sql, Parameters parameters) {
    // Held from here on, so a failed bind or step resets the statement too. Bindings survive a
    // reset, so every call must pass all its parameters.
    Statement running(prepare(sql), sqlite3_reset);
    for (int position = 1; const Parameter& parameter : parameters) {
        check(std::visit(Binder{running.get(), position++}, parameter));
    }
    check(sqlite3_step(running.get()));
    return running;
}

sqlite3_stmt* Database::prepare(Sql sql) {
    if (const auto known = statements_.find(sql.text); known != statements_.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql.text, -1, &statement, nullptr));
    // The key is only a view, which holds because `Sql` takes literals alone.
    statements_.emplace(sql.text, Statement(statement, sqlite3_finalize));
    return statement;
}

void Database::check(int code) const {
    if (!isOneOf(code, SQLITE_OK, SQLITE_ROW, SQLITE_DONE)) {
        throw ServerError(std::string("account database: ") + sqlite3_errmsg(connection_.get()));
    }
}

/// This fails only when SQLite has already rolled back by itself.
void Database::rollBack() {
    // The result is ignored because a throw here would replace the error being handled.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace vorthane::server
