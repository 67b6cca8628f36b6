/*
 * Checks that a data folder has at most one lock holder at a time, whether the rival is a forked
 * process or a second lock in the same one, and that the folder is free again once the holder is
 * destroyed.
 */
#include "engine/save/DataFolderLock.hpp"
#include "tests/support/ScopedTempFolder.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using Engine::DataFolderLock;

// Whether a new process could take the folder's lock; it changes nothing either way.
bool AnotherProcessGetsTheLock(const fs::path& folder) {
    const pid_t child = fork();
    if (child == 0) {
        const DataFolderLock lock(folder);
        // The answer travels as the exit code, 0 for held. _exit ends the child here, without the
        // test program's own cleanup.
        _exit(lock.isHeld() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(DataFolderLockTest, OneHolderPerFolderUntilItGoes) {
    Engine::Testing::ScopedTempFolder temp("lock");
    const fs::path folder = temp.path() / "data";
    const fs::path other = temp.path() / "other";
    {
        // Held until the end of this block; the checks after it need the lock to be gone.
        const DataFolderLock first(folder);
        ASSERT_TRUE(first.isHeld());
        EXPECT_TRUE(fs::exists(folder / DataFolderLock::FileName));
        EXPECT_FALSE(AnotherProcessGetsTheLock(folder));
        EXPECT_FALSE(DataFolderLock(folder).isHeld()) << "a second lock in the same process";
        EXPECT_TRUE(AnotherProcessGetsTheLock(other)) << "another folder is free";
    }
    EXPECT_TRUE(AnotherProcessGetsTheLock(folder));
    EXPECT_TRUE(DataFolderLock(folder).isHeld());
}

} // namespace
