#include "platform/store/PreferenceFile.h"

#include <limits>
#include <type_traits>
#include <vector>

namespace platform {

namespace {

// Stored in the kind column; never renumber, files on players' devices hold these.
enum class StoredKind : int { Int = 0, Float = 1, Text = 2 };

struct Column {
    std::string name;
    std::string type;
    int notNull;
    int primaryKey;
    bool operator==(const Column&) const = default;
};

// An empty database is a store not yet set up; otherwise our table must be the only object.
bool hasPreferencesTable(const SqliteDatabase& db) {
    SqliteStatement objects(db,
                            "SELECT type, name FROM sqlite_master WHERE name NOT GLOB 'sqlite_*'");
    bool found = false;
    while (objects.step()) {
        std::string type = objects.columnText(0);
        std::string name = objects.columnText(1);
        if (type != "table" || name != "preferences")
            throw InvalidStoreFile("it holds a foreign " + type + " '" + name + "'");
        found = true;
    }
    return found;
}

void checkColumns(const SqliteDatabase& db) {
    const std::vector<Column> expected{
        {"key", "TEXT", 0, 1}, {"kind", "INTEGER", 1, 0}, {"value", "", 0, 0}};
    SqliteStatement info(db, "PRAGMA table_info(preferences)");
    std::vector<Column> actual;
    while (info.step())
        actual.push_back(
            {info.columnText(1), info.columnText(2), info.columnInt(3), info.columnInt(5)});
    if (actual != expected) throw InvalidStoreFile("its preferences table has other columns");
}

PreferenceValue readValue(const SqliteStatement& row) {
    int kind = row.columnInt(1);
    switch (static_cast<StoredKind>(kind)) {
        case StoredKind::Int:
            return row.columnInt(2);
        case StoredKind::Float:
            // SQLite stores a NaN as NULL.
            if (row.isNull(2)) return std::numeric_limits<float>::quiet_NaN();
            return static_cast<float>(row.columnDouble(2));
        case StoredKind::Text:
            return row.columnText(2);
    }
    throw InvalidStoreFile("key '" + row.columnText(0) + "' has unknown kind " +
                           std::to_string(kind));
}

PreferenceMap readAll(const SqliteDatabase& db) {
    PreferenceMap values;
    SqliteStatement rows(db, "SELECT key, kind, value FROM preferences");
    while (rows.step()) values.emplace(rows.columnText(0), readValue(rows));
    return values;
}

// Checks and reads everything before the first write, so a file found invalid is moved aside
// exactly as it was.
PreferenceMap readOrCreateTable(SqliteDatabase& db) {
    if (hasPreferencesTable(db)) {
        checkColumns(db);
        return readAll(db);
    }
    db.execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
    return {};
}

void bindValue(SqliteStatement& upsert, const PreferenceValue& value) {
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
        PreferenceMap values = readOrCreateTable(*db);
        db->execute("PRAGMA journal_mode=WAL");
        db->execute("PRAGMA synchronous=NORMAL");
        std::unique_ptr<PreferenceFile> file(new PreferenceFile(std::move(db)));
        return {std::move(file), std::move(values)};
    } catch (const SqliteError& error) {
        if (error.meansNotADatabase()) throw InvalidStoreFile(error.what());
        throw;
    }
}

PreferenceFile::PreferenceFile(std::unique_ptr<SqliteDatabase> db)
    : db_(std::move(db)),
      upsert_(*db_, "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?1, ?2, ?3)"),
      erase_(*db_, "DELETE FROM preferences WHERE key = ?1") {}

void PreferenceFile::write(const std::unordered_set<std::string>& keys,
                           const PreferenceMap& values) {
    SqliteTransaction transaction(*db_);
    for (const auto& key : keys) {
        auto found = values.find(key);
        if (found == values.end()) {
            erase_.bind(1, key);
            erase_.run();
        } else {
            upsert_.bind(1, key);
            bindValue(upsert_, found->second);
            upsert_.run();
        }
    }
    transaction.commit();
}

}  // namespace platform
