#pragma once
// The key-value save store: typed values and JSON records with defaults, kept in one SQLite file.
// Each write is committed and synced before it returns, unless a SaveTransaction groups it with others; a damaged
// file is moved aside and a fresh store begun, and a read-only one is read into memory.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Stored beside every value; a read of another type than the one written yields the caller's default.
enum class SaveValueType : std::int32_t { Int = 1, Int64 = 2, Float = 3, String = 4, Bool = 5, Record = 6 };

// Owned and used by one thread at a time (the main thread in the game). Keys are any strings and are only ever
// bound as statement parameters.
class SaveStore {
public:
    static constexpr std::string_view DefaultFileName = "save.sqlite3";

    // The default store file in the user's data folder.
    static std::filesystem::path DefaultPath();

    // Opens the file, creating it. A damaged or foreign file is renamed with a ".corrupt-<timestamp>" suffix and a
    // fresh store starts in its place; a file that cannot be opened at all leaves a store that lives in memory only.
    // Both are logged as errors. A file that can be read but not written (or whose folder is read-only) is copied
    // into memory with a warning: its values read back, and this run's writes are lost when the store closes.
    explicit SaveStore(std::filesystem::path file);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    const std::filesystem::path& file() const noexcept { return _file; }
    // False when the file cannot be written and values last only as long as this object.
    bool isPersistent() const noexcept { return _persistent; }

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string defaultValue = {}) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    nlohmann::json GetRecord(std::string_view key, nlohmann::json defaultValue = {}) const;

    // Each returns whether the value is stored; a failure is also logged.
    bool SetInt(std::string_view key, std::int32_t value);
    bool SetInt64(std::string_view key, std::int64_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool SetBool(std::string_view key, bool value);
    // Throws std::invalid_argument for a record that cannot be written as JSON (strings that are not UTF-8).
    bool SetRecord(std::string_view key, const nlohmann::json& value);

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

private:
    class Database;
    friend class SaveTransaction;

    // Runs a statement without parameters or rows (the transaction's savepoints); a failure is logged.
    bool Execute(const char* sql, std::string_view action);

    static std::unique_ptr<Database> OpenDatabase(const std::filesystem::path& file, bool& persistent);
    // Reacts to a failed statement; true when the store was found damaged and replaced, so a write may be retried.
    bool HandleFailure(std::string_view action, std::string_view key, int code) const;
    template <class T, class Extract>
    T Read(std::string_view key, SaveValueType type, T defaultValue, Extract extract) const;
    template <class Bind>
    bool Write(std::string_view key, SaveValueType type, Bind bind);
    // Runs a statement that changes the store; run(Database&) answers the SQLite result code.
    template <class Run>
    bool Change(std::string_view action, std::string_view key, Run run);

    std::filesystem::path _file;
    // Set while _db is opened, so it is declared before it.
    mutable bool _persistent = false;
    // Replaced when the store turns out damaged mid-run, which a read can discover too.
    mutable std::unique_ptr<Database> _db;
};

} // namespace Engine
