/*
 * Checks that AtomicFileWriter replaces a file as a whole or leaves the old one as it was, with no
 * temporary file left in the folder. Each test writes through the real file system, then compares
 * the file's content, the folder listing or the error text. Running out of space is provoked with
 * a process-wide file size limit, which has to be lifted again before the test goes on.
 */
#include "engine/assets/AtomicFileWriter.hpp"
#include "tests/support/ScopedTempFolder.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened reads as an empty string, so a missing target fails the content
// comparison instead of throwing.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Directory iteration has no fixed order, so comparing the result with a list is reliable for a
// single expected name.
std::vector<fs::path> Listing(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

class AtomicFileWriterTest : public ::testing::Test {
protected:
    Testing::ScopedTempFolder folder{"atomic"};
    fs::path target() const { return folder.path() / "shot.png"; }
};

TEST_F(AtomicFileWriterTest, WritesAndReplacesWholeFilesLeavingNothingBeside) {
    std::string error;
    ASSERT_TRUE(AtomicFileWriter::Write(target(), Bytes{'o', 'l', 'd', '!'}, error)) << error;
    // The new content is one byte shorter than the old, so overwriting in place without truncating
    // would leave \"new!\".
    ASSERT_TRUE(AtomicFileWriter::Write(target(), Bytes{'n', 'e', 'w'}, error)) << error;
    EXPECT_EQ(Read(target()), "new");
    EXPECT_EQ(Listing(folder.path()), std::vector<fs::path>{"shot.png"});
}

TEST_F(AtomicFileWriterTest, AWriteThatRunsOutOfSpaceLeavesTheOldFileAndNoTemporary) {
    std::string error;
    ASSERT_TRUE(AtomicFileWriter::Write(target(), Bytes{'o', 'l', 'd'}, error)) << error;
    // A file size limit fails writes past it the way a full disk does, in this process only.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past the limit raises SIGXFSZ, which ends the process by default; when it is ignored,
    // the write call returns an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowers the soft limit alone. The hard limit stays, so the process may raise the soft one
    // back without privileges.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // 5000 bytes against a limit of 1000 makes the write fail partway. The result is kept and
    // checked after the limit and handler are restored, so a failing check cannot leave them
    // changed.
    const bool written = AtomicFileWriter::Write(target(), Bytes(5000, 7), error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(Read(target()), "old");
    EXPECT_EQ(Listing(folder.path()), std::vector<fs::path>{"shot.png"});
}

TEST_F(AtomicFileWriterTest, FailuresSayWhatAndWhere) {
    struct Case {
        fs::path file;
        std::string error;
    };
    // One failure for each stage: writing the data, creating the parent folder, and replacing a
    // target that is itself a folder.
    const Case cases[] = {
        {"/dev/full", "cannot write '/dev/full': No space left on device"},
        {folder.path() / "missing" / "shot.png", "cannot create '" + (folder.path() / "missing").string()},
        {folder.path(), "cannot replace '" + folder.path().string() + "'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AtomicFileWriter::Write(c.file, Bytes(100, 1), error)) << c.file;
        // rfind from position 0 matches at the start alone, so the expected text is a prefix and
        // any system detail after it is free.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    EXPECT_TRUE(fs::is_character_file("/dev/full")) << "a device is written in place, never replaced";
}

} // namespace
} // namespace Engine
