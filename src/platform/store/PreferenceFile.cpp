/*
 * Keeps typed key-value pairs in an SQLite table: opening loads the whole table into a map, and
 * later writes bring single keys in line with the caller's map. Opening checks the schema, then
 * the columns, then reads the rows, and only afterwards changes the journal mode and prepares the
 * statements for writing. A caller thus gets either a ready file together with its values or an
 * exception.
 */
#include "platform/store/PreferenceFile.h"

#include <type_traits>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/StoredValue.h"

namespace platform {

namespace {

constexpr int busyTimeoutMs = 3;

struct Column {
    std::string name;
    std::string type;
    int notNull;
    int primaryKey;
    bool operator==(const Column&) const = default;
};

// What the file holds besides our table: someone's index or table, kept as it is.
struct SchemaFound {
    bool hasPreferences = false;
    std::vector<std::string> others;
};

SchemaFound readSchema(const SqliteDatabase& db) {
    // SQLite makes an index of its own, named sqlite_autoindex_..., for the table's TEXT primary
    // key. Without the filter it would be listed among the foreign objects.
    SqliteStatement objects(db,
                            "SELECT type, name FROM sqlite_master WHERE name NOT GLOB 'sqlite_*'");
    SchemaFound found;
    while (objects.step()) {
        std::string type = objects.columnText(0);
        std::string name = objects.columnText(1);
        if (type == "table" && name == "preferences")
            found.hasPreferences = true;
        else
            found.others.push_back(type + " '" + name + "'");
    }
    return found;
}

void checkColumns(const SqliteDatabase& db) {
    // Has to match the CREATE TABLE in readOrCreateTable, column order included. SQLite reports
    // key as nullable because a TEXT primary key does not imply NOT NULL, and value has an empty
    // type because none is declared.
    const std::vector<Column> expected{
        {"key", "TEXT", 0, 1}, {"kind", "INTEGER", 1, 0}, {"value", "", 0, 0}};
    SqliteStatement info(db, "PRAGMA table_info(preferences)");
    std::vector<Column> actual;
    // Fields 1, 2, 3 and 5 are name, type, not-null flag and place in the primary key; the default
    // value in field 4 is not compared.
    while (info.step())
        actual.push_back(
            {info.columnText(1), info.columnText(2), info.columnInt(3), info.columnInt(5)});
    if (actual != expected) throw InvalidStoreFile("its preferences table has other columns");
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

// Rows of an unknown kind stay in the file untouched; the game reads those keys as absent.
PreferenceMap readAll(const SqliteDatabase& db, const std::string& where,
                      const std::vector<std::string>& otherObjects) {
    PreferenceMap values;
    int unknownRows = 0;
    SqliteStatement rows(db, "SELECT key, kind, value FROM preferences");
    while (rows.step()) {
        StoredValue stored = readStoredValue(rows);
        if (stored.unknownKind) ++unknownRows;
        if (stored.coercion) logLine("Preferences: in " + where + ", " + *stored.coercion);
        if (stored.value) values.emplace(rows.columnText(0), std::move(*stored.value));
    }
    // Foreign objects and the count of unknown rows share one log line, and a file with neither
    // logs nothing here.
    std::vector<std::string> ignored = otherObjects;
    if (unknownRows > 0) ignored.push_back(std::to_string(unknownRows) + " rows of unknown kind");
    if (!ignored.empty())
        logLine("Preferences: " + where + " also holds " + joined(ignored) +
                "; the game leaves them as they are");
    return values;
}

// Checks and reads everything before the first write, so a file found invalid is moved aside
// exactly as it was. Only a file that cannot be read as a store is invalid.
PreferenceMap readOrCreateTable(SqliteDatabase& db, const std::string& where) {
    const SchemaFound schema = readSchema(db);
    if (schema.hasPreferences) {
        checkColumns(db);
        return readAll(db, where, schema.others);
    }
    // Other objects are tolerated beside a preferences table, but without one they mark the file
    // as belonging to something else. Only a file with no objects at all, such as a new one, gets
    // the table created.
    if (!schema.others.empty())
        throw InvalidStoreFile("it holds a foreign " + schema.others.front());
    db.execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
    return {};
}

void bindValue(SqliteStatement& upsert, const PreferenceValue& value) {
    // Fills parameters 2 and 3 only; write() binds the key as parameter 1. The kind stored next to
    // the value tells a later read which type to restore.
    std::visit(
        [&upsert](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) {
                upsert.bind(2, static_cast<int>(StoredKind::Int));
                upsert.bind(3, v);
            } else if constexpr (std::is_same_v<T, float>) {
                upsert.bind(2, static_cast<int>(StoredKind::Float));
                upsert.bind(3, static_cast<double>(v));
            } else {
                upsert.bind(2, static_cast<int>(StoredKind::Text));
                upsert.bind(3, std::string_view(v));
            }
        },
        value);
}

}  // namespace

PreferenceFile::Opened PreferenceFile::open(const std::filesystem::path& path) {
    try {
        auto db = std::make_unique<SqliteDatabase>(path);
        // Commits run on the frame: wait a moment for another connection's lock, no longer.
        db->setBusyTimeout(busyTimeoutMs);
        PreferenceMap values = readOrCreateTable(*db, "'" + path.string() + "'");
        // Switching to WAL writes to the file, so it has to wait until the checks have passed.
        db->execute("PRAGMA journal_mode=WAL");
        db->execute("PRAGMA synchronous=NORMAL");
        std::unique_ptr<PreferenceFile> file(new PreferenceFile(std::move(db)));
        return {std::move(file), std::move(values)};
    } catch (const SqliteError& error) {
        // Only this error turns into InvalidStoreFile; other SQLite errors pass on unchanged, so
        // the caller can tell them from a file that is no store.
        if (error.meansNotADatabase()) throw InvalidStoreFile(error.what());
        throw;
    }
}

// The statements are prepared on *db_, so the class must declare db_ before them: members are
// initialised in declaration order and destroyed in reverse.
PreferenceFile::PreferenceFile(std::unique_ptr<SqliteDatabase> db)
    : db_(std::move(db)),
      upsert_(*db_, "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?1, ?2, ?3)"),
      erase_(*db_, "DELETE FROM preferences WHERE key = ?1") {}

void PreferenceFile::write(const std::unordered_set<std::string>& keys,
                           const PreferenceMap& values) {
    SqliteTransaction transaction(*db_);
    for (const auto& key : keys) {
        auto found = values.find(key);
        // A listed key that the map lacks means deletion: keys {a, b} with values {a: 1} store a
        // and delete b. Deleting a key that has no row changes nothing.
        if (found == values.end()) {
            erase_.bind(1, key);
            erase_.run();
        } else {
            upsert_.bind(1, key);
            bindValue(upsert_, found->second);
            upsert_.run();
        }
    }
    // Reached only when each key has gone through, so one failing statement keeps the whole batch
    // from being committed here.
    transaction.commit();
}

}  // namespace platform
