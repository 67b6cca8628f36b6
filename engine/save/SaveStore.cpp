/*
 * Keeps typed values under string keys in one SQLite table, each row holding a type tag beside its
 * value. Opening tries the file first, sets a damaged one aside for a fresh store, and otherwise
 * falls back to a copy in memory or an empty store there. Getters share Read and setters share
 * Write, which runs through Change. Damage met later makes HandleFailure replace the whole
 * connection, so no statement may be in use when it is called.
 */
#include "engine/save/SaveStore.hpp"

#include "engine/core/Log.hpp"
#include "engine/save/DataFolder.hpp"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace Engine {
namespace fs = std::filesystem;
namespace {

// Marks a file as ours, so that another program's database is never read as a save store.
constexpr std::int32_t ApplicationId = 0x56534156;
// Written to user_version and compared on each open. A store with another number counts as damaged
// and is moved aside, so raising this without a conversion in CheckSchema gives up the existing
// saves.
constexpr std::int32_t SchemaVersion = 1;

bool IsDamage(int code) noexcept {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, which is SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Takes the raw number because it comes from the database and may match no enumerator; such a tag
// is reported as unknown.
const char* TypeName(std::int32_t type) noexcept {
    switch (static_cast<SaveValueType>(type)) {
    case SaveValueType::Int:
        return "int";
    case SaveValueType::Int64:
        return "int64";
    case SaveValueType::Float:
        return "float";
    case SaveValueType::String:
        return "string";
    case SaveValueType::Bool:
        return "bool";
    case SaveValueType::Record:
        return "record";
    }
    return "unknown";
}

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

// Owns one prepared statement. Finalising null does nothing, so an object whose Prepare failed or
// never ran can still be destroyed.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_stmt); }

    int Prepare(sqlite3* db, const char* sql) {
        // The persistent flag tells SQLite that the statement will be kept for a long time and
        // reused; -1 means the SQL ends at its terminating zero.
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &_stmt, nullptr);
    }
    sqlite3_stmt* get() const noexcept { return _stmt; }

private:
    sqlite3_stmt* _stmt = nullptr;
};

// Leaves a statement ready for its next use, whatever happened to this one.
class StatementUse {
public:
    // Keeps only the raw pointer, so the Statement must outlive this object.
    explicit StatementUse(const Statement& statement) noexcept : _stmt(statement.get()) {}
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    ~StatementUse() {
        // The reset ends the read or write that the statement had open. Clearing afterwards drops
        // the pointer to the caller's key, which BindKey does not copy. The code returned by the
        // reset is ignored because the step already reported it.
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
    }
    sqlite3_stmt* get() const noexcept { return _stmt; }

private:
    sqlite3_stmt* _stmt;
};

int BindKey(sqlite3_stmt* stmt, std::string_view key) {
    // An empty view may carry no pointer, which SQLite would bind as NULL.
    return sqlite3_bind_text64(stmt, 1, key.empty() ? "" : key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not outlive this call.
    return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // UTC keeps the names independent of the local time zone. The format yields 15 characters and
    // a terminator, well within the 32 bytes.
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    // Appends to the file name itself, so "a.db" becomes "a.db-wal"; the / operator would name a
    // file inside a folder called a.db.
    result += std::string(suffix);
    return result;
}

// Renames the store and its journal files aside; the shared-memory index is rebuilt by SQLite, so it goes.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    const std::string stamp = ".corrupt-" + Timestamp();
    fs::path aside = WithSuffix(file, stamp);
    std::error_code ec;
    // A second damaged store within the same second gets "-2", the next "-3". The check matters
    // because a rename replaces an existing file without asking.
    for (int n = 2; fs::exists(aside, ec) || fs::exists(WithSuffix(aside, "-wal"), ec); ++n) {
        aside = WithSuffix(file, stamp + "-" + std::to_string(n));
    }
    // SQLite finds a journal by database name plus suffix, so each file keeps its suffix behind
    // the new name. A journal left at the old name would be met by the fresh store.
    for (std::string_view suffix : {"", "-wal", "-journal"}) {
        const fs::path from = WithSuffix(file, suffix);
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, WithSuffix(aside, suffix), ec);
        // Giving up here keeps the caller from beginning a fresh store at this path.
        if (ec) {
            error = "cannot rename " + from.string() + ": " + ec.message();
            return std::nullopt;
        }
    }
    fs::remove(WithSuffix(file, "-shm"), ec);
    return aside;
}

// Damaged leads to the file being moved aside; Failed leaves it where it is and lets a read-only
// copy be tried.
enum class OpenOutcome { Ok, Damaged, Failed };

} // namespace

// One connection with the statements prepared on it. They live and die together, so replacing this
// object replaces everything that depends on the old file.
class SaveStore::Database {
public:
    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    // The connection closes once the statements, destroyed after this body, are finalised.
    ~Database() { sqlite3_close_v2(handle); }

    // Memory opens an empty store that lives in this object; CopyOfFile fills it from the file, read-only.
    enum class Where { File, Memory, CopyOfFile };
    // Call once per object. On any result but Ok, reason says why and the object is to be
    // discarded, since it may hold a half-prepared connection.
    OpenOutcome Open(const fs::path& file, Where where, std::string& reason);

    sqlite3* handle = nullptr;
    Statement select;
    Statement upsert;
    Statement has;
    Statement remove;
    Statement removeAll;

private:
    OpenOutcome Fail(int code, std::string_view during, std::string& reason) const {
        // Joins the general text of the code with the connection's own latest message. The handle
        // is null when SQLite could not even allocate a connection.
        reason = std::string(during) + ": " + sqlite3_errstr(code);
        if (handle != nullptr && sqlite3_errmsg(handle) != nullptr)
            reason += " (" + std::string(sqlite3_errmsg(handle)) + ")";
        return IsDamage(code) ? OpenOutcome::Damaged : OpenOutcome::Failed;
    }
    // Runs a statement without parameters and hands each row's first column to onRow.
    template <class OnRow>
    int Query(const char* sql, OnRow onRow) {
        Statement statement;
        int rc = statement.Prepare(handle, sql);
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            rc = sqlite3_step(statement.get());
            if (rc == SQLITE_ROW) onRow(statement.get());
        }
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    OpenOutcome CheckSchema(std::string& reason);
    int CopyFrom(const fs::path& file);
};

namespace {

// A file name as a URI path: everything but unreserved characters and '/' percent-encoded.
std::string UriPath(const fs::path& file) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    // The unsigned type matters: isalnum is undefined for negative values, which bytes of UTF-8
    // names can be as plain char. A space, 0x20, becomes %20, and a '?' becomes %3F, which would
    // otherwise begin the URI's query.
    for (const unsigned char c : fs::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

int CopyDatabase(sqlite3* from, sqlite3* to) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    // A backup that cannot start leaves its error on the destination connection.
    if (backup == nullptr) return sqlite3_errcode(to);
    // A count of -1 copies all pages in a single step.
    const int step = sqlite3_backup_step(backup, -1);
    const int finish = sqlite3_backup_finish(backup);
    // Finish has to run in either case to release the backup. A step stopped by a lock is not
    // reported by finish, so the step's own code wins unless it was DONE.
    return step == SQLITE_DONE ? finish : step;
}

} // namespace

int SaveStore::Database::CopyFrom(const fs::path& file) {
    // A write-ahead store in a folder that takes no new files opens only as immutable, which reads the main file
    // alone; a clean close left everything there.
    const std::string plain = UriPath(file) + "?mode=ro";
    int rc = SQLITE_CANTOPEN;
    for (const std::string& uri : {plain, plain + "&immutable=1"}) {
        sqlite3* source = nullptr;
        // The first pass opens the file normally for reading; the immutable one follows only if
        // opening or copying failed.
        rc = sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                             nullptr);
        if (rc == SQLITE_OK) rc = CopyDatabase(source, handle);
        // SQLite usually hands out a connection even when opening fails, so it is closed on both
        // paths; closing null does nothing.
        sqlite3_close_v2(source);
        if (rc == SQLITE_OK) return rc;
    }
    return rc;
}

OpenOutcome SaveStore::Database::Open(const fs::path& file, Where where, std::string& reason) {
    const bool inMemory = where != Where::File;
    const std::string name = inMemory ? ":memory:" : file.string();
    int rc = sqlite3_open_v2(name.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "open", reason);
    // SQLite quietly opens a write-protected file read-only although writing was asked for, so
    // success above does not prove that values can be saved. Failed sends the caller on to the
    // read-only copy.
    if (!inMemory && sqlite3_db_readonly(handle, "main") == 1) {
        reason = "open: the file is read-only";
        return OpenOutcome::Failed;
    }
    // Copied before the checks below, so the copy has to pass the same integrity and schema tests
    // as a file.
    if (where == Where::CopyOfFile) {
        rc = CopyFrom(file);
        if (rc != SQLITE_OK) return Fail(rc, "read-only copy", reason);
    }
    sqlite3_extended_result_codes(handle, 1);
    // Waits up to 2000 ms for another connection's lock before a call reports busy.
    sqlite3_busy_timeout(handle, 2000);

    std::string journalMode;
    rc = Query("PRAGMA journal_mode=WAL",
               [&](sqlite3_stmt* row) { journalMode = reinterpret_cast<const char*>(sqlite3_column_text(row, 0)); });
    if (rc != SQLITE_OK) return Fail(rc, "journal mode", reason);
    if (!inMemory && journalMode != "wal")
        Log::Warning("Save store " + file.string() + " runs in journal mode " + journalMode + ", not WAL");
    // In write-ahead mode, FULL syncs the log at each commit, so that a finished write survives a
    // power cut.
    rc = sqlite3_exec(handle, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "synchronous mode", reason);

    std::string check;
    rc = Query("PRAGMA quick_check", [&](sqlite3_stmt* row) {
        // A sound database gives the single row "ok", a broken one a row per problem; the first is
        // enough for the log.
        if (check.empty()) check = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    });
    if (rc != SQLITE_OK) return Fail(rc, "integrity check", reason);
    if (check != "ok") {
        reason = "integrity check: " + check;
        return OpenOutcome::Damaged;
    }
    // Must come before the statements are prepared: a new file has no kv table until this creates
    // it.
    if (const OpenOutcome schema = CheckSchema(reason); schema != OpenOutcome::Ok) return schema;

    // The numbers are relied on elsewhere: key, type and value are parameters 1, 2 and 3, and the
    // select returns type as column 0 and value as column 1. The upsert changes an existing row in
    // place, so a key has one row and may change its type.
    const std::pair<Statement*, const char*> statements[] = {
        {&select, "SELECT type, value FROM kv WHERE key = ?1"},
        {&upsert, "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
                  "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&has, "SELECT 1 FROM kv WHERE key = ?1"},
        {&remove, "DELETE FROM kv WHERE key = ?1"},
        {&removeAll, "DELETE FROM kv"},
    };
    for (auto [statement, sql] : statements) {
        rc = statement->Prepare(handle, sql);
        if (rc != SQLITE_OK) return Fail(rc, "prepare", reason);
    }
    return OpenOutcome::Ok;
}

OpenOutcome SaveStore::Database::CheckSchema(std::string& reason) {
    std::int64_t applicationId = 0, version = 0, objects = 0;
    // Makes a row callback that stores into target, which must outlive the query.
    const auto readInt = [](std::int64_t& target) {
        return [&target](sqlite3_stmt* row) { target = sqlite3_column_int64(row, 0); };
    };
    int rc = Query("PRAGMA application_id", readInt(applicationId));
    if (rc == SQLITE_OK) rc = Query("PRAGMA user_version", readInt(version));
    if (rc == SQLITE_OK) rc = Query("SELECT count(*) FROM sqlite_schema", readInt(objects));
    if (rc != SQLITE_OK) return Fail(rc, "schema", reason);

    // Only a file with no marks and no objects is taken as new. Another program's database with
    // both ids at 0 but 3 tables has objects = 3, so it goes on to the comparison below and is
    // refused.
    if (applicationId == 0 && version == 0 && objects == 0) {
        // The value column has no declared type on purpose of the type checks: SQLite then stores
        // what was bound unchanged. Under an INTEGER column 2.0 would turn into the integer 2,
        // which GetFloat refuses. The transaction makes the table and both marks appear together
        // or not at all.
        const std::string create =
            "BEGIN;"
            "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
            "PRAGMA application_id=" +
            std::to_string(ApplicationId) + ";PRAGMA user_version=" + std::to_string(SchemaVersion) + ";COMMIT;";
        rc = sqlite3_exec(handle, create.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            // Execution stops at the first failing statement, which can leave the transaction
            // open.
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
            return Fail(rc, "create schema", reason);
        }
        return OpenOutcome::Ok;
    }
    std::string columns;
    // A missing kv table gives no rows and no error, leaving columns empty. Ordering by cid makes
    // the joined text comparable, and each name adds a space, hence the one at the end of the
    // expected text.
    rc = Query("SELECT name FROM pragma_table_info('kv') ORDER BY cid", [&](sqlite3_stmt* row) {
        columns += reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        columns += ' ';
    });
    if (rc != SQLITE_OK) return Fail(rc, "schema", reason);
    if (applicationId != ApplicationId || version != SchemaVersion || columns != "key type value ") {
        reason = "not a save store of this application (application id " + std::to_string(applicationId) +
                 ", version " + std::to_string(version) + ", columns " + (columns.empty() ? "none" : columns) + ")";
        // Damaged also covers a foreign or differently versioned database, which is therefore
        // renamed rather than written to.
        return OpenOutcome::Damaged;
    }
    return OpenOutcome::Ok;
}

// Returns a usable store or throws, and sets persistent to whether changes reach the file. Errors
// gather in reason as the fallbacks fail, so that the final log line can tell the whole story.
std::unique_ptr<SaveStore::Database> SaveStore::OpenDatabase(const fs::path& file, bool& persistent) {
    std::string reason;
    auto db = std::make_unique<Database>();
    OpenOutcome outcome = db->Open(file, Database::Where::File, reason);
    if (outcome == OpenOutcome::Damaged) {
        // The connection must be closed before the files are renamed, or it would go on using them
        // under their new names.
        db.reset();
        std::string moveError;
        if (auto aside = MoveAside(file, moveError)) {
            Log::Error("Save store " + file.string() + " is damaged (" + reason + "); moved aside to " +
                       aside->string() + " and a fresh store begun");
            db = std::make_unique<Database>();
            // Tried once only: if the fresh store fails as well, the code below falls back to
            // memory.
            outcome = db->Open(file, Database::Where::File, reason);
        } else {
            reason += "; " + moveError;
        }
    }
    if (outcome == OpenOutcome::Ok) {
        persistent = true;
        return db;
    }
    persistent = false;
    // A store that can be read but not written (a read-only file or folder) still hands back what was saved.
    std::error_code ec;
    // A file still considered damaged is not copied, and a path that is missing or a folder has
    // nothing to copy.
    if (outcome == OpenOutcome::Failed && fs::is_regular_file(file, ec)) {
        std::string copyReason;
        db = std::make_unique<Database>();
        if (db->Open(file, Database::Where::CopyOfFile, copyReason) == OpenOutcome::Ok) {
            Log::Warning("Save store " + file.string() + " cannot be written (" + reason +
                         "); saved values are loaded, but nothing of this run can be saved");
            return db;
        }
        reason += "; " + copyReason;
    }
    Log::Error("Save store " + file.string() + " cannot be used (" + reason +
               "); values are kept in memory for this run only");
    db = std::make_unique<Database>();
    // Memory is the last resort, so only its failure reaches the caller as an exception.
    if (db->Open(file, Database::Where::Memory, reason) != OpenOutcome::Ok)
        throw std::runtime_error("Save store in memory: " + reason);
    return db;
}

fs::path SaveStore::DefaultPath() {
    return DataFolder::Path() / DefaultFileName;
}

// Members initialise in declaration order: _file has to be declared before _db, and so does
// _persistent if it has an initialiser, which would otherwise overwrite what OpenDatabase stored.
SaveStore::SaveStore(fs::path file) : _file(std::move(file)), _db(OpenDatabase(_file, _persistent)) {}

SaveStore::~SaveStore() = default;

// Returns true when the store was replaced and a retry makes sense, false when the failure was
// only logged. No StatementUse may be alive here, because its destructor would touch a statement
// already finalised. Damage in a store kept in memory is only logged, as there is no file to set
// aside.
bool SaveStore::HandleFailure(std::string_view action, std::string_view key, int code) const {
    if (IsDamage(code) && _persistent) {
        Log::Error("Save store " + _file.string() + " failed to " + std::string(action) + " " + Quoted(key) + ": " +
                   sqlite3_errstr(code));
        // Closed first, so that the old connection is gone before OpenDatabase opens or renames
        // the file.
        _db.reset();
        _db = OpenDatabase(_file, _persistent);
        return true;
    }
    Log::Error("Save store " + _file.string() + " failed to " + std::string(action) + " " + Quoted(key) + ": " +
               sqlite3_errstr(code) + " (" + sqlite3_errmsg(_db->handle) + ")");
    return false;
}

template <class T, class Extract>
T SaveStore::Read(std::string_view key, SaveValueType type, T defaultValue, Extract extract) const {
    int rc = SQLITE_OK;
    std::int32_t storedType = 0;
    std::optional<T> value;
    {
        // The block ends this use before HandleFailure can destroy the statement. The value is
        // extracted inside it because column data is lost at the reset.
        StatementUse use(_db->select);
        rc = BindKey(use.get(), key);
        if (rc == SQLITE_OK) rc = sqlite3_step(use.get());
        if (rc == SQLITE_ROW) {
            storedType = sqlite3_column_int(use.get(), 0);
            if (storedType == static_cast<std::int32_t>(type)) value = extract(use.get());
        }
    }
    // DONE without a row means that the key is absent, which is normal and not logged.
    if (rc == SQLITE_DONE) return defaultValue;
    if (rc != SQLITE_ROW) {
        // Not retried even if the store was replaced, since a fresh one has no such key.
        HandleFailure("read", key, rc);
        return defaultValue;
    }
    if (storedType != static_cast<std::int32_t>(type)) {
        Log::Warning("Save key " + Quoted(key) + " holds a " + TypeName(storedType) + " value, read as " +
                     TypeName(static_cast<std::int32_t>(type)) + "; using the default");
        return defaultValue;
    }
    if (!value) {
        Log::Warning("Save key " + Quoted(key) + " holds a damaged " + TypeName(storedType) +
                     " value; using the default");
        return defaultValue;
    }
    return std::move(*value);
}

template <class Run>
bool SaveStore::Change(std::string_view action, std::string_view key, Run run) {
    // A second attempt only follows a damaged store being replaced by a fresh one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Reads _db anew on each attempt, because HandleFailure may have replaced it. If the first
        // run hits corruption, the second works on the new store; a busy or full disk ends the
        // loop at once. The run function must end its StatementUse before it returns.
        const int rc = run(*_db);
        if (rc == SQLITE_DONE) return true;
        if (!HandleFailure(action, key, rc)) return false;
    }
    return false;
}

template <class Bind>
bool SaveStore::Write(std::string_view key, SaveValueType type, Bind bind) {
    // The bind function fills parameter 3 and may be called twice, so it must leave its captured
    // value intact.
    return Change("write", key, [&](Database& db) {
        StatementUse use(db.upsert);
        int rc = BindKey(use.get(), key);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(use.get(), 2, static_cast<std::int32_t>(type));
        if (rc == SQLITE_OK) rc = bind(use.get());
        return rc == SQLITE_OK ? sqlite3_step(use.get()) : rc;
    });
}

std::int32_t SaveStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return Read(key, SaveValueType::Int, defaultValue, [](sqlite3_stmt* row) -> std::optional<std::int32_t> {
        // Read at 64 bits so that the range check sees the whole number: 3000000000 is refused as
        // above 2147483647, where a 32-bit read would cut it to another value.
        const std::int64_t value = sqlite3_column_int64(row, 1);
        if (sqlite3_column_type(row, 1) != SQLITE_INTEGER || value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(value);
    });
}

std::int64_t SaveStore::GetInt64(std::string_view key, std::int64_t defaultValue) const {
    return Read(key, SaveValueType::Int64, defaultValue, [](sqlite3_stmt* row) -> std::optional<std::int64_t> {
        if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
        return sqlite3_column_int64(row, 1);
    });
}

float SaveStore::GetFloat(std::string_view key, float defaultValue) const {
    return Read(key, SaveValueType::Float, defaultValue, [](sqlite3_stmt* row) -> std::optional<float> {
        switch (sqlite3_column_type(row, 1)) {
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(row, 1));
        case SQLITE_NULL: // SQLite keeps a NaN as NULL
            return std::numeric_limits<float>::quiet_NaN();
        default:
            return std::nullopt;
        }
    });
}

std::string SaveStore::GetString(std::string_view key, std::string defaultValue) const {
    return Read(key, SaveValueType::String, std::move(defaultValue),
                [](sqlite3_stmt* row) -> std::optional<std::string> {
                    if (sqlite3_column_type(row, 1) != SQLITE_TEXT) return std::nullopt;
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
                    // The length comes from SQLite, not from a terminator, so zeros inside a text
                    // survive. It is asked for after the text, when it counts the UTF-8 bytes.
                    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
                });
}

bool SaveStore::GetBool(std::string_view key, bool defaultValue) const {
    return Read(key, SaveValueType::Bool, defaultValue, [](sqlite3_stmt* row) -> std::optional<bool> {
        const std::int64_t value = sqlite3_column_int64(row, 1);
        // A tag of Bool with any number but 0 or 1 is treated as damaged rather than as true.
        if (sqlite3_column_type(row, 1) != SQLITE_INTEGER || (value != 0 && value != 1)) return std::nullopt;
        return value == 1;
    });
}

nlohmann::json SaveStore::GetRecord(std::string_view key, nlohmann::json defaultValue) const {
    return Read(key, SaveValueType::Record, std::move(defaultValue),
                [](sqlite3_stmt* row) -> std::optional<nlohmann::json> {
                    if (sqlite3_column_type(row, 1) != SQLITE_TEXT) return std::nullopt;
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
                    // The final false turns parse exceptions off; malformed JSON yields a
                    // discarded value instead, which Read reports before using the default.
                    auto record = nlohmann::json::parse(text, text + sqlite3_column_bytes(row, 1), nullptr, false);
                    if (record.is_discarded()) return std::nullopt;
                    return record;
                });
}

bool SaveStore::SetInt(std::string_view key, std::int32_t value) {
    return Write(key, SaveValueType::Int, [value](sqlite3_stmt* stmt) { return sqlite3_bind_int(stmt, 3, value); });
}

bool SaveStore::SetInt64(std::string_view key, std::int64_t value) {
    return Write(key, SaveValueType::Int64, [value](sqlite3_stmt* stmt) { return sqlite3_bind_int64(stmt, 3, value); });
}

bool SaveStore::SetFloat(std::string_view key, float value) {
    return Write(key, SaveValueType::Float,
                 [value](sqlite3_stmt* stmt) { return sqlite3_bind_double(stmt, 3, static_cast<double>(value)); });
}

bool SaveStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, SaveValueType::String, [value](sqlite3_stmt* stmt) { return BindText(stmt, 3, value); });
}

bool SaveStore::SetBool(std::string_view key, bool value) {
    return Write(key, SaveValueType::Bool,
                 [value](sqlite3_stmt* stmt) { return sqlite3_bind_int(stmt, 3, value ? 1 : 0); });
}

bool SaveStore::SetRecord(std::string_view key, const nlohmann::json& value) {
    std::string text;
    try {
        // Dumping throws for strings that are not valid UTF-8. It happens before the store is
        // touched, so the old record stays, and the caller gets an exception rather than false.
        text = value.dump();
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument("Save record " + Quoted(key) + " cannot be written as JSON: " + error.what());
    }
    return Write(key, SaveValueType::Record, [&text](sqlite3_stmt* stmt) { return BindText(stmt, 3, text); });
}

// Runs SQL without parameters directly on the connection. Unlike Change it neither replaces a
// damaged store nor retries; a failure is logged and returned as false.
bool SaveStore::Execute(const char* sql, std::string_view action) {
    const int rc = sqlite3_exec(_db->handle, sql, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    Log::Error("Save store " + _file.string() + " failed to " + std::string(action) + ": " + sqlite3_errstr(rc) + " (" +
               sqlite3_errmsg(_db->handle) + ")");
    return false;
}

bool SaveStore::HasKey(std::string_view key) const {
    int rc = SQLITE_OK;
    {
        // Scoped as in Read, so that the statement is released before HandleFailure may replace
        // the store.
        StatementUse use(_db->has);
        rc = BindKey(use.get(), key);
        if (rc == SQLITE_OK) rc = sqlite3_step(use.get());
    }
    // True for a value of any type, so a getter for another type can still return its default.
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return rc == SQLITE_ROW;
    HandleFailure("look up", key, rc);
    return false;
}

bool SaveStore::DeleteKey(std::string_view key) {
    return Change("delete", key, [key](Database& db) {
        StatementUse use(db.remove);
        const int rc = BindKey(use.get(), key);
        // A delete that matches no row also ends in DONE, so removing an absent key counts as
        // success.
        return rc == SQLITE_OK ? sqlite3_step(use.get()) : rc;
    });
}

bool SaveStore::DeleteAll() {
    // The words "every key" only fill the key's place in a log message; the statement has no
    // parameters to bind.
    return Change("delete", "every key", [](Database& db) {
        StatementUse use(db.removeAll);
        return sqlite3_step(use.get());
    });
}

} // namespace Engine
