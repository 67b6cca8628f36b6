/*
 * Checks a typed key-value store kept in one SQLite file, often by writing in an inner scope,
 * closing the store and opening the file again. Sql and WriteRaw change the file behind the
 * store's back to bring about damage. The answer depends on the trouble: a single bad value reads
 * as the default with a warning, a damaged or foreign file is moved aside for a new one, a file
 * that cannot be opened leaves the store in memory, and a read-only one is loaded but not written.
 * Two tests fork, one to kill a writer and one to shed root rights.
 */
#include "engine/save/SaveStore.hpp"
#include "engine/core/Log.hpp"
#include "tests/support/ScopedTempFolder.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using Engine::LogLevel;
using Engine::SaveStore;
using nlohmann::json;

class SaveStoreTest : public ::testing::Test {
protected:
    // The tests provoke warnings and errors on purpose and count them with LogCapture, so stderr
    // is kept quiet. The switch is global, hence the reset in TearDown.
    void SetUp() override { Engine::Log::SetStderrEnabled(false); }
    void TearDown() override { Engine::Log::SetStderrEnabled(true); }

    fs::path file() const { return temp.path() / "save.sqlite3"; }
    // Lists the files that were moved aside. A write-ahead log moved along with one is left out,
    // so each incident counts once.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(temp.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("save.sqlite3.corrupt-") && !name.ends_with("-wal")) found.push_back(entry.path());
        }
        return found;
    }
    void WriteRaw(const fs::path& path, const std::string& bytes) const {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // Runs SQL straight on the file, as another program or a damaged disk would.
    void Sql(const std::string& sql) const {
        // Opens a connection of its own and creates the file if there is none. The tests call this
        // while no store has the file open.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        // The message is allocated by SQLite and must be freed by it; freeing null does nothing.
        sqlite3_free(error);
        sqlite3_close(db);
    }

    Engine::Testing::ScopedTempFolder temp{"save"};
};

TEST_F(SaveStoreTest, EveryTypeReadsBackAfterReopening) {
    // Mixes nested objects, text beyond ASCII, and a list of an integer, a fraction and null.
    const json record = {{"abilityLevel", {{"Size", 3}, {"Speed", 1}}}, {"name", "ü"}, {"list", {1, 2.5, nullptr}}};
    // The length is given because the text holds a zero byte, where a plain C string would end.
    // The last byte, 0xff, is never valid in UTF-8, so strings must be kept as raw bytes.
    const std::string binary("a\0b\xff", 4);
    {
        SaveStore store(file());
        ASSERT_TRUE(store.isPersistent());
        EXPECT_TRUE(store.SetInt("PLAY_LEVEL_NO", 12));
        EXPECT_TRUE(store.SetInt("min", std::numeric_limits<std::int32_t>::min()));
        EXPECT_TRUE(store.SetInt64("big", std::numeric_limits<std::int64_t>::max()));
        EXPECT_TRUE(store.SetInt64("small", std::numeric_limits<std::int64_t>::min()));
        EXPECT_TRUE(store.SetFloat("f", 0.1f));
        EXPECT_TRUE(store.SetFloat("inf", -std::numeric_limits<float>::infinity()));
        EXPECT_TRUE(store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
        EXPECT_TRUE(store.SetFloat("tiny", std::numeric_limits<float>::denorm_min()));
        EXPECT_TRUE(store.SetFloat("negzero", -0.0f));
        EXPECT_TRUE(store.SetString("s", binary));
        EXPECT_TRUE(store.SetString("empty", ""));
        EXPECT_TRUE(store.SetBool("yes", true));
        EXPECT_TRUE(store.SetBool("no", false));
        EXPECT_TRUE(store.SetRecord("ABILITY_GAME_SAVE_DATA", record));
    }
    // The defaults used below differ from the stored values, so a value that was lost cannot pass
    // for one that was read.
    SaveStore store(file());
    EXPECT_EQ(store.GetInt("PLAY_LEVEL_NO", 1), 12);
    EXPECT_EQ(store.GetInt("min", 1), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetInt64("big"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(store.GetInt64("small"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(store.GetFloat("f"), 0.1f);
    EXPECT_EQ(store.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN is not equal even to itself, so a plain comparison would fail.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    // -0.0 equals 0.0 in a comparison; only the sign bit tells them apart.
    EXPECT_TRUE(std::signbit(store.GetFloat("negzero", 1.0f)));
    EXPECT_EQ(store.GetString("s", "x"), binary);
    EXPECT_EQ(store.GetString("empty", "x"), "");
    EXPECT_TRUE(store.GetBool("yes", false));
    EXPECT_FALSE(store.GetBool("no", true));
    EXPECT_EQ(store.GetRecord("ABILITY_GAME_SAVE_DATA"), record);
}

// The mode is recorded in the database file, so a plain connection can still see it after the
// store has closed.
TEST_F(SaveStoreTest, FileIsKeptInWriteAheadLogMode) {
    { SaveStore store(file()); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(SaveStoreTest, AbsentKeysReadAsTheGivenDefaults) {
    SaveStore store(file());
    Engine::LogCapture capture;
    EXPECT_EQ(store.GetInt("PLAY_LEVEL_NO", 1), 1);
    EXPECT_EQ(store.GetInt("PLAYER_COINS"), 0);
    EXPECT_EQ(store.GetInt64("a", -5), -5);
    EXPECT_EQ(store.GetFloat("a", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("a", "fallback"), "fallback");
    EXPECT_TRUE(store.GetBool("a", true));
    EXPECT_EQ(store.GetRecord("a", json{{"Size", 1}}), (json{{"Size", 1}}));
    EXPECT_FALSE(store.HasKey("a"));
    // A missing key is normal and stays silent, unlike a key that holds another type.
    EXPECT_TRUE(capture.entries().empty());
}

// Types are never converted, not even where the value would fit: the 7 stored as an int64 does not
// read as an int. Each failed read gives the default and one warning that names the key.
TEST_F(SaveStoreTest, ValueOfAnotherTypeReadsAsTheDefaultWithAWarning) {
    SaveStore store(file());
    store.SetInt("int", 7);
    store.SetInt64("int64", 7);
    store.SetFloat("float", 7.0f);
    store.SetString("string", "7");
    store.SetBool("bool", true);
    store.SetRecord("record", json{{"v", 7}});
    struct Case {
        const char* key;
        std::function<bool(const SaveStore&)> readsDefault;
    };
    // Each default differs from what a conversion would give, such as -1 against 7, or false
    // against a 7 taken as true.
    const Case cases[] = {
        {"int64", [](const SaveStore& s) { return s.GetInt("int64", -1) == -1; }},
        {"float", [](const SaveStore& s) { return s.GetInt("float", -1) == -1; }},
        {"int", [](const SaveStore& s) { return s.GetInt64("int", -1) == -1; }},
        {"int", [](const SaveStore& s) { return s.GetFloat("int", -1.0f) == -1.0f; }},
        {"int", [](const SaveStore& s) { return s.GetString("int", "d") == "d"; }},
        {"string", [](const SaveStore& s) { return s.GetRecord("string", json("d")) == json("d"); }},
        {"int", [](const SaveStore& s) { return s.GetBool("int", false) == false; }},
        {"bool", [](const SaveStore& s) { return s.GetInt("bool", -1) == -1; }},
        {"record", [](const SaveStore& s) { return s.GetString("record", "d") == "d"; }},
    };
    for (const auto& c : cases) {
        // One capture per case, so each key's warning is counted by itself.
        Engine::LogCapture capture;
        EXPECT_TRUE(c.readsDefault(store)) << c.key;
        EXPECT_EQ(capture.Count(LogLevel::Warning, c.key), 1) << c.key;
    }
    // The stored value is untouched by the failed reads.
    EXPECT_EQ(store.GetInt("int", -1), 7);
}

// A key holds one value together with its type, so writing a string leaves no int behind.
TEST_F(SaveStoreTest, WritingAnotherTypeReplacesTheValue) {
    SaveStore store(file());
    store.SetInt("k", 3);
    store.SetString("k", "three");
    EXPECT_EQ(store.GetString("k"), "three");
    Engine::LogCapture capture;
    EXPECT_EQ(store.GetInt("k", -1), -1);
}

TEST_F(SaveStoreTest, TamperedValuesReadAsTheDefaultWithAWarning) {
    { SaveStore store(file()); }
    // The four values break their type in turn: 5000000000 is beyond the 32-bit maximum of
    // 2147483647, a text stands for a number, a bool is neither 0 nor 1, and a JSON object is
    // never closed.
    Sql("INSERT INTO kv VALUES('wide', 1, 5000000000), ('text', 1, 'x'), ('bool', 5, 2), ('rec', 6, '{broken');");
    SaveStore store(file());
    Engine::LogCapture capture;
    EXPECT_EQ(store.GetInt("wide", -1), -1);
    EXPECT_EQ(store.GetInt("text", -1), -1);
    // A 2 taken as true would give the same result, so it is the count of four warnings that shows
    // it was refused.
    EXPECT_TRUE(store.GetBool("bool", true));
    EXPECT_EQ(store.GetRecord("rec", json::array()), json::array());
    EXPECT_EQ(capture.Count(LogLevel::Warning, "damaged"), 4);
}

TEST_F(SaveStoreTest, HasDeleteAndDeleteAll) {
    SaveStore store(file());
    store.SetInt("a", 1);
    store.SetString("b", "2");
    store.SetBool("c", true);
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_TRUE(store.DeleteKey("a"));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 9), 9);
    // Deleting a key that is not there counts as success.
    EXPECT_TRUE(store.DeleteKey("never there"));
    EXPECT_TRUE(store.HasKey("b"));
    EXPECT_TRUE(store.DeleteAll());
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    store.SetInt("after", 4);
    EXPECT_EQ(store.GetInt("after"), 4);
}

// Keys must reach the database as plain data. The list has quotes that would end a literal, a
// parameter marker, pattern wildcards, an empty key, two keys that differ only in case, and one
// that matches another up to its zero byte.
TEST_F(SaveStoreTest, KeysAreStoredAsTheyStandWhateverTheyLookLike) {
    const std::vector<std::string> keys = {
        "'; DROP TABLE kv; --",
        "x' OR '1'='1",
        "\"; DELETE FROM kv; --",
        "?1",
        "%",
        "_",
        "",
        "Key",
        "key",
        std::string("nul\0inside", 10),
        "nul",
        "\xe3\x83\xac\xe3\x83\x99\xe3\x83\xab",
        std::string(5000, 'k'),
    };
    {
        SaveStore store(file());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Every key gets its own number, so two keys that were treated as one would show as an
            // overwritten value.
            ASSERT_TRUE(store.SetInt(keys[i], static_cast<std::int32_t>(i) + 100));
        }
    }
    SaveStore store(file());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store.GetInt(keys[i], -1), static_cast<std::int32_t>(i) + 100) << i;
    }
    EXPECT_TRUE(store.DeleteKey("'; DROP TABLE kv; --"));
    EXPECT_FALSE(store.HasKey("'; DROP TABLE kv; --"));
    // "Key" is at index 7, so 107 shows that "key" did not overwrite it and that the table
    // survived the deletion above.
    EXPECT_EQ(store.GetInt("Key", -1), 107);
}

// The child writes without end and reports each index through a pipe. Once 150 has been reported,
// the parent kills it at whatever point it has reached, then expects every reported pair to be in
// the file.
TEST_F(SaveStoreTest, EveryCommittedWriteSurvivesTheProcessBeingKilled) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        SaveStore store(file());
        for (std::int32_t i = 0;; ++i) {
            const std::string key = "k" + std::to_string(i);
            // Leaves by _exit so that the child never returns into the test and runs the fixture's
            // teardown as well.
            if (!store.SetInt(key, i * 7) || !store.SetRecord(key + "r", json{{"i", i}})) _exit(2);
            // Reported only once both writes have returned, that is, been committed.
            if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(3);
        }
    }
    // With its own write end open, the parent would never see the pipe close if the child died
    // early, and read would block for good.
    close(pipeEnds[1]);
    std::int32_t last = -1, got = 0;
    // So small a write to a pipe is not split, so each read gets a whole number.
    while (last < 150 && read(pipeEnds[0], &got, sizeof got) == sizeof got)
        last = got;
    // SIGKILL cannot be caught, so the child's store gets no chance to close or flush anything.
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(pipeEnds[0]);
    // An exit code of 2 or 3 would mean that the child failed to write before it could be killed.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended with status " << WEXITSTATUS(status);
    ASSERT_GE(last, 150);

    SaveStore store(file());
    // A write cut off by the kill must not be taken for a damaged file.
    EXPECT_TRUE(AsideFiles().empty());
    for (std::int32_t i = 0; i <= last; ++i) {
        const std::string key = "k" + std::to_string(i);
        ASSERT_EQ(store.GetInt(key, -1), i * 7) << key;
        ASSERT_EQ(store.GetRecord(key + "r"), (json{{"i", i}})) << key;
    }
}

TEST_F(SaveStoreTest, GarbageFileIsMovedAsideAndAFreshStoreWorks) {
    std::string garbage(8192, '\0');
    // A fixed pattern, the same in every run. Its first byte is 13, so it cannot pass for the text
    // that opens a SQLite file.
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
    WriteRaw(file(), garbage);
    {
        Engine::LogCapture capture;
        SaveStore store(file());
        EXPECT_EQ(capture.Count(LogLevel::Error, "moved aside"), 1);
        EXPECT_TRUE(store.isPersistent());
        EXPECT_EQ(store.GetInt("PLAY_LEVEL_NO", 1), 1);
        EXPECT_TRUE(store.SetInt("PLAY_LEVEL_NO", 2));
    }
    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0], std::ios::binary);
    // The old file is kept byte for byte, so its contents are not lost.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
    Engine::LogCapture capture;
    // The replacement is an ordinary store: it opens without an error and has kept the new value.
    SaveStore reopened(file());
    EXPECT_EQ(reopened.GetInt("PLAY_LEVEL_NO", 1), 2);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(SaveStoreTest, DatabaseOfAnotherShapeIsMovedAside) {
    // Valid databases that do not fit the store: one without a kv table, one whose kv lacks the
    // type column, and one with all three columns but user_version 7.
    for (const std::string sql : {"CREATE TABLE other(x);", "CREATE TABLE kv(key TEXT, value);",
                                  "PRAGMA user_version=7; CREATE TABLE kv(key TEXT, type INT, value);"}) {
        Sql(sql);
        Engine::LogCapture capture;
        SaveStore store(file());
        EXPECT_EQ(capture.Count(LogLevel::Error, "moved aside"), 1) << sql;
        EXPECT_TRUE(store.SetInt("a", 1)) << sql;
        EXPECT_EQ(store.GetInt("a"), 1) << sql;
        // Lets the next case start without a file.
        fs::remove(file());
    }
    EXPECT_EQ(AsideFiles().size(), 3u);
}

// The 400 values of 200 bytes come to 80,000 bytes, so the file reaches well past the overwritten
// stretch from 12288 to 28671. Its beginning stays intact, so a check of the header alone would
// miss the damage.
TEST_F(SaveStoreTest, CorruptPagesAreDetectedAndMovedAside) {
    {
        SaveStore store(file());
        for (int i = 0; i < 400; ++i)
            store.SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    // Pages still held in the log would take precedence over those in the file and could hide the
    // damage.
    ASSERT_FALSE(fs::exists(fs::path(file()) += "-wal")) << "closing should checkpoint the log";
    std::fstream raw(file(), std::ios::binary | std::ios::in | std::ios::out);
    raw.seekp(4096 * 3);
    const std::string noise(4096 * 4, '\x5a');
    raw.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    raw.close();

    Engine::LogCapture capture;
    SaveStore store(file());
    EXPECT_EQ(capture.Count(LogLevel::Error, "moved aside"), 1);
    EXPECT_EQ(AsideFiles().size(), 1u);
    // The whole file is given up, not only the damaged pages, so older keys are gone from the new
    // store.
    EXPECT_FALSE(store.HasKey("key1"));
    EXPECT_TRUE(store.SetInt("fresh", 1));
}

TEST_F(SaveStoreTest, UnusableFileKeepsValuesInMemoryAndLeavesItAlone) {
    // A folder in the file's place cannot be opened as a database, but it is not a damaged one
    // either, so it must not be moved.
    fs::create_directories(file());
    Engine::LogCapture capture;
    SaveStore store(file());
    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(capture.Count(LogLevel::Error, "in memory"), 1);
    EXPECT_TRUE(store.SetInt("a", 5));
    EXPECT_EQ(store.GetInt("a"), 5);
    EXPECT_TRUE(fs::is_directory(file()));
    EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(SaveStoreTest, ReadOnlyStoreOrFolderLoadsWhatWasSavedAndWarnsItCannotSave) {
    struct Case {
        const char* name;
        fs::perms file;
        fs::perms folder;
    };
    // In write-ahead log mode SQLite needs files beside the database, so a read-only folder
    // prevents writing even if the file itself allows it. In the first case the folder is open to
    // all, so the child meets only the file's mode.
    const Case cases[] = {{"read-only file", fs::perms(0444), fs::perms(0777)},
                          {"read-only folder", fs::perms(0666), fs::perms(0555)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes the folder writable so that the file of the previous case can be removed.
        fs::permissions(temp.path(), fs::perms(0755));
        fs::remove(file());
        {
            SaveStore store(file());
            ASSERT_TRUE(store.SetInt("PLAY_LEVEL_NO", 7));
        }
        fs::permissions(file(), c.file);
        fs::permissions(temp.path(), c.folder);
        // In a child that cannot override file modes (root can), so that the modes are what the store meets.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group has to go first: once the user is no longer root, changing it would be
            // refused.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
            Engine::LogCapture capture;
            SaveStore store(file());
            // A failed assertion in the child would not reach the parent's test result, so each
            // check leaves with an exit code of its own.
            if (store.isPersistent()) _exit(11);
            if (store.GetInt("PLAY_LEVEL_NO", 1) != 7) _exit(12);
            if (capture.Count(LogLevel::Warning, "cannot be written") != 1) _exit(13);
            if (capture.Count(LogLevel::Error) != 0) _exit(14);
            // The run goes on with its own values, which are not saved.
            if (!store.SetInt("PLAY_LEVEL_NO", 8) || store.GetInt("PLAY_LEVEL_NO") != 8) _exit(15);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Restored before the child's status is judged, as a failed ASSERT returns at once and
        // would leave the modes behind.
        fs::permissions(temp.path(), fs::perms(0755));
        fs::permissions(file(), fs::perms(0644));
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        // The child's 8 lived only in its memory, so the 7 saved before must still be there.
        EXPECT_EQ(SaveStore(file()).GetInt("PLAY_LEVEL_NO", 1), 7) << "the file is left as it was";
        EXPECT_TRUE(AsideFiles().empty());
    }
}

TEST_F(SaveStoreTest, RecordThatIsNotJsonTextIsRefused) {
    SaveStore store(file());
    // The bytes ff fe are not valid UTF-8 and so cannot be written as JSON text. The call has to
    // throw before anything is stored, so the key stays absent.
    EXPECT_THROW(store.SetRecord("r", json(std::string("\xff\xfe"))), std::invalid_argument);
    EXPECT_FALSE(store.HasKey("r"));
}

} // namespace
