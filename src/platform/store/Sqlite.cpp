/*
 * Wraps a SQLite connection, prepared statements and a transaction so that destructors release
 * them and failed calls surface as SqliteError. Statements and transactions hold a reference to
 * the database, which must outlive them. A statement is bound, then stepped row by row or run to
 * its end. A transaction begins in its constructor and is undone by its destructor unless
 * committed.
 */
#include "platform/store/Sqlite.h"

#include <sqlite3.h>

namespace platform {

SqliteError::SqliteError(int code, const std::string& message)
    : std::runtime_error(message), code_(code) {}

// The low byte of an extended code is its primary code: 267 (SQLITE_CORRUPT_VTAB) & 0xff is 11,
// SQLITE_CORRUPT.
bool SqliteError::meansNotADatabase() const {
    int primary = code_ & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& path) {
    int code =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        // A failed open still allocates a handle that carries the message.
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        // The destructor does not run when the constructor throws, so the handle is closed here,
        // once its message is copied.
        sqlite3_close(db_);
        throw SqliteError(code, message);
    }
    sqlite3_extended_result_codes(db_, 1);
}

// sqlite3_close refuses while statements are open, so they must be finalized first. PreferenceFile
// declares db_ before its statements, which destroys it after them.
SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

void SqliteDatabase::setBusyTimeout(int milliseconds) {
    int code = sqlite3_busy_timeout(db_, milliseconds);
    if (code != SQLITE_OK) fail(code);
}

void SqliteDatabase::execute(const char* sql) {
    int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) fail(code);
}

void SqliteDatabase::fail(int code) const { throw SqliteError(code, sqlite3_errmsg(db_)); }

SqliteStatement::SqliteStatement(const SqliteDatabase& db, std::string_view sql) : db_(db) {
    int code = sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()),
                                  &statement_, nullptr);
    if (code != SQLITE_OK) db.fail(code);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::bind(int parameter, int value) {
    int code = sqlite3_bind_int(statement_, parameter, value);
    if (code != SQLITE_OK) db_.fail(code);
}

void SqliteStatement::bind(int parameter, double value) {
    int code = sqlite3_bind_double(statement_, parameter, value);
    if (code != SQLITE_OK) db_.fail(code);
}

void SqliteStatement::bind(int parameter, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the viewed characters need
    // not last until the statement runs.
    int code = sqlite3_bind_text(statement_, parameter, value.data(),
                                 static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (code != SQLITE_OK) db_.fail(code);
}

bool SqliteStatement::step() {
    int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    std::string message = sqlite3_errmsg(db_.handle());
    sqlite3_reset(statement_);
    throw SqliteError(code, message);
}

void SqliteStatement::run() {
    while (step()) {
    }
    sqlite3_reset(statement_);
    // Bindings survive a reset. Clearing them makes a parameter left unbound NULL next time, not
    // the previous row's value.
    sqlite3_clear_bindings(statement_);
}

bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

int SqliteStatement::columnType(int column) const {
    return sqlite3_column_type(statement_, column);
}

int SqliteStatement::columnInt(int column) const { return sqlite3_column_int(statement_, column); }

// Returns the full value where columnInt() keeps the low 32 bits: 4294967297 would read there as
// 1.
long long SqliteStatement::columnInt64(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::columnDouble(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string SqliteStatement::columnText(int column) const {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& db) : db_(db) {
    // Taking the write lock up front makes a busy database fail here, before any work.
    db_.execute("BEGIN IMMEDIATE");
}

// Calls sqlite3_exec directly and ignores its result, because execute() could throw out of the
// destructor.
SqliteTransaction::~SqliteTransaction() {
    // SQLite rolls back by itself on some errors (disk full); only roll back what is still open.
    if (!committed_ && !sqlite3_get_autocommit(db_.handle()))
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::commit() {
    db_.execute("COMMIT");
    // Set after COMMIT has succeeded: if it throws, as on a busy database, the destructor still
    // rolls back.
    committed_ = true;
}

}  // namespace platform
