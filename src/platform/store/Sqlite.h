#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Thin RAII over the SQLite C API, private to the preference store.

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message);
    // The bytes are not a database, or a damaged one.
    bool meansNotADatabase() const;

private:
    int code_;
};

class SqliteDatabase {
public:
    // Opens read-write, creating the file when missing.
    explicit SqliteDatabase(const std::filesystem::path& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // How long a statement waits for another connection's lock before it fails as busy.
    void setBusyTimeout(int milliseconds);
    void execute(const char* sql);
    [[noreturn]] void fail(int code) const;
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

class SqliteStatement {
public:
    SqliteStatement(const SqliteDatabase& db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1, columns from 0, as in SQLite.
    void bind(int parameter, int value);
    void bind(int parameter, double value);
    void bind(int parameter, std::string_view value);
    // Steps to the next row; false once done.
    bool step();
    // Runs a statement that returns no rows, then readies it for new bindings.
    void run();

    bool isNull(int column) const;
    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
    int columnType(int column) const;
    int columnInt(int column) const;
    long long columnInt64(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;

private:
    const SqliteDatabase& db_;
    sqlite3_stmt* statement_ = nullptr;
};

// Rolls back unless commit() succeeded.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void commit();

private:
    SqliteDatabase& db_;
    bool committed_ = false;
};

}  // namespace platform
