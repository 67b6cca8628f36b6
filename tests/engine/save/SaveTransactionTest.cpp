/*
 * Checks the all-or-nothing behaviour of save transactions against a real database file in a
 * temporary folder. A scope is opened on a store, writes go through the store itself, and they
 * last only if the scope is committed before it ends. Final results are read through a fresh store
 * on the same file, so they come from disk and not from memory.
 */
#include "engine/save/SaveTransaction.hpp"
#include "engine/core/Log.hpp"
#include "engine/save/SaveStore.hpp"
#include "tests/support/ScopedTempFolder.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using Engine::SaveStore;
using Engine::SaveTransaction;

class SaveTransactionTest : public ::testing::Test {
protected:
    fs::path file() const { return temp.path() / "save.sqlite3"; }

    Engine::Testing::ScopedTempFolder temp{"transaction"};
};

TEST_F(SaveTransactionTest, CommittedWritesAreKeptTogetherAndOthersUndone) {
    {
        SaveStore store(file());
        store.SetInt("coins", 100);
        {
            SaveTransaction purchase(store);
            store.SetInt("coins", 90);
            store.SetRecord("abilities", {{"Power", 2}});
            // Inside the scope the store already reads its own writes.
            EXPECT_EQ(store.GetInt("coins"), 90);
            EXPECT_TRUE(purchase.Commit());
            EXPECT_FALSE(purchase.Commit()) << "a scope commits once";
        }
        {
            // Leaves its block without Commit, so the destructor must undo both the number and the
            // record. Coins goes back to the 90 of the purchase, not to the 100 before it.
            SaveTransaction abandoned(store);
            store.SetInt("coins", 0);
            store.SetRecord("abilities", {{"Power", 3}});
        }
        EXPECT_EQ(store.GetInt("coins"), 90);
        // Writes after a scope are committed one by one again.
        store.SetInt("level", 4);
    }
    SaveStore reopened(file());
    EXPECT_EQ(reopened.GetInt("coins"), 90);
    EXPECT_EQ(reopened.GetRecord("abilities"), (nlohmann::json{{"Power", 2}}));
    EXPECT_EQ(reopened.GetInt("level"), 4);
}

TEST_F(SaveTransactionTest, AnInnerScopeUndoesOnlyItsOwnWrites) {
    SaveStore store(file());
    {
        SaveTransaction outer(store);
        store.SetInt("a", 1);
        {
            SaveTransaction inner(store);
            store.SetInt("b", 2);
        }
        {
            SaveTransaction inner(store);
            store.SetInt("c", 3);
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_FALSE(store.HasKey("b"));
        // An inner commit is not yet durable: another connection still sees nothing.
        EXPECT_FALSE(SaveStore(file()).HasKey("c"));
        EXPECT_TRUE(outer.Commit());
    }
    SaveStore other(file());
    EXPECT_EQ(other.GetInt("a"), 1);
    EXPECT_FALSE(other.HasKey("b"));
    EXPECT_EQ(other.GetInt("c"), 3);
}

TEST_F(SaveTransactionTest, AProcessKilledInsideATransactionLeavesTheStoreAsItWas) {
    {
        // Closed before the fork, because an SQLite connection must not be carried into a child
        // process.
        SaveStore store(file());
        store.SetInt("coins", 100);
        store.SetInt("level", 1);
    }
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        SaveStore store(file());
        SaveTransaction purchase(store);
        store.SetInt("level", 2);
        const char done = 1;
        // The byte tells the parent that the uncommitted write has been made, so the kill cannot
        // come too early. _exit ends the child without returning into the test runner.
        if (write(ready[1], &done, 1) != 1) _exit(3);
        // Killed here, between the two halves of the purchase.
        pause();
        _exit(2);
    }
    // With the parent's write end closed, a child that dies early makes read return 0 instead of
    // blocking forever.
    close(ready[1]);
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1);
    close(ready[0]);
    // SIGKILL cannot be caught, so no destructor runs and the old values have to be recovered from
    // the file itself.
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    SaveStore store(file());
    EXPECT_EQ(store.GetInt("level"), 1);
    EXPECT_EQ(store.GetInt("coins"), 100);
}

} // namespace
