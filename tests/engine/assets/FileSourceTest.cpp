/*
 * Holds the folder source and the zip source to the same contract: the same tree must give equal
 * bytes, listings and failures through either. SetUp writes a small tree to disk and packs it into
 * an archive behind the assets/StreamingAssets/ prefix, together with entries that must stay out
 * of reach. Most shared checks loop over both sources through IFileSource, while the later tests
 * build their own archives for damage, prefixes, implied folders and size limits. Archives are
 * made with libzip and, where a test needs a corrupt one, patched byte by byte afterwards.
 */
#include "engine/assets/StreamingAssets.hpp"
#include "engine/assets/ZipArchiveReader.hpp"
#include "engine/core/Log.hpp"
#include "tests/support/ScopedTempFolder.hpp"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Engine::FolderEntry;

// Creates the parent folders first, because an ofstream does not and would fail without a message.
void WriteFile(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Packs every file and folder under root into a zip, each name behind prefix; extra entries go in as given.
void BuildZip(const fs::path& root, const fs::path& archive, const std::string& prefix,
              const std::map<std::string, Bytes>& extra = {}, zip_int32_t method = ZIP_CM_DEFLATE) {
    // The ASSERT macros return from the function they stand in, so this helper must return void,
    // and a failure here does not by itself end the calling test.
    int code = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(zip, nullptr);
    std::vector<Bytes> keep; // libzip reads the buffers when the archive is closed
    // The bytes are moved into keep before libzip gets their address, since the source refers to
    // the buffer without copying it.
    const auto add = [&](const std::string& name, Bytes bytes) {
        keep.push_back(std::move(bytes));
        zip_source_t* source = zip_source_buffer(zip, keep.back().data(), keep.back().size(), 0);
        const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << name;
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), method, 0);
    };
    keep.reserve(1024);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Relative to root and with forward slashes, as zip names require: Models/Tree.vox becomes
        // assets/StreamingAssets/Models/Tree.vox.
        const std::string name = prefix + entry.path().lexically_relative(root).generic_string();
        if (entry.is_directory()) {
            ASSERT_GE(zip_dir_add(zip, name.c_str(), ZIP_FL_ENC_UTF_8), 0);
        } else {
            add(name, ReadFile(entry.path()));
        }
    }
    for (const auto& [name, bytes] : extra)
        add(name, bytes);
    // Closing is what compresses and writes the archive, so keep has to live until here and late
    // errors surface at this point.
    ASSERT_EQ(zip_close(zip), 0) << zip_strerror(zip);
}

// Repeatable pseudo-random bytes: the same seed gives the same content, and the 32-bit arithmetic
// wraps by design. The top byte is taken because the low bits of such a generator repeat after
// short cycles.
Bytes Pattern(std::size_t size, std::uint32_t seed) {
    Bytes bytes(size);
    for (auto& byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(seed >> 24);
    }
    return bytes;
}

class FileSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Many tests provoke warnings and errors on purpose; TearDown turns the output back on for
        // whatever runs next.
        Engine::Log::SetStderrEnabled(false);
        files = {
            {"Models/Tree.vox", Pattern(3000, 1)},
            {"Models/Rocks/Big.vox", Pattern(200000, 2)}, // spans several reads
            {"Models/Rocks/Small.vox", Bytes{0, 0, 0, 'V', 0}},
            {"readme.txt", Text("hello")},
            {"empty.bin", {}},
        };
        for (const auto& [path, bytes] : files)
            WriteFile(root() / path, bytes);
        // A folder without files exists in the archive only through its own directory entry, which
        // BuildZip adds for it.
        fs::create_directories(root() / "Empty");
        // The first extra entry lies outside the prefix, and the second climbs out of the tree by
        // its name; neither may be reachable through the reader.
        BuildZip(root(), archive(), "assets/StreamingAssets/",
                 {{"other/secret.txt", Text("outside the prefix")},
                  {"assets/StreamingAssets/../escape.txt", Text("escape")}});
        ASSERT_TRUE(zipReader.Init(archive()));
    }
    void TearDown() override { Engine::Log::SetStderrEnabled(true); }

    fs::path root() const { return temp.path() / "tree" / "StreamingAssets"; }
    fs::path archive() const { return temp.path() / "app.zip"; }

    // Must stay the first of these members: folder is initialised from root(), which reads temp,
    // and members are built in declaration order. It is also destroyed last, after the reader that
    // has the archive open.
    Engine::Testing::ScopedTempFolder temp{"assets"};
    std::map<std::string, Bytes> files;
    Engine::ZipArchiveReader zipReader;
    Engine::StreamingAssets folder{root()};
};

TEST_F(FileSourceTest, FolderAndArchiveGiveTheSameBytes) {
    for (const Engine::IFileSource* source :
         {static_cast<const Engine::IFileSource*>(&folder), static_cast<const Engine::IFileSource*>(&zipReader)}) {
        for (const auto& [path, bytes] : files) {
            EXPECT_TRUE(source->Exists(path)) << path;
            const auto read = source->ReadBytes(path);
            ASSERT_TRUE(read.ok()) << path << ": " << read.error();
            EXPECT_EQ(read.value(), bytes) << path;
        }
    }
}

TEST_F(FileSourceTest, FolderAndArchiveGiveTheSameListings) {
    // Listings hold direct children only, as bare names, in byte order with capitals first: Empty
    // and Models come before empty.bin.
    const std::map<std::string, std::vector<FolderEntry>> expected = {
        {"", {{"Empty", true}, {"Models", true}, {"empty.bin", false}, {"readme.txt", false}}},
        {"Models", {{"Rocks", true}, {"Tree.vox", false}}},
        {"Models/Rocks", {{"Big.vox", false}, {"Small.vox", false}}},
        {"Empty", {}},
    };
    for (const auto& [path, entries] : expected) {
        const auto fromFolder = folder.ListFolder(path);
        const auto fromZip = zipReader.ListFolder(path);
        ASSERT_TRUE(fromFolder.ok()) << path << ": " << fromFolder.error();
        ASSERT_TRUE(fromZip.ok()) << path << ": " << fromZip.error();
        EXPECT_EQ(fromFolder.value(), entries) << path;
        EXPECT_EQ(fromZip.value(), entries) << path;
    }
}

TEST_F(FileSourceTest, MissingFilesAndFoldersFailAlikeWithAMessage) {
    for (const Engine::IFileSource* source :
         {static_cast<const Engine::IFileSource*>(&folder), static_cast<const Engine::IFileSource*>(&zipReader)}) {
        // Beside a plainly missing file, these are a folder asked for as a file, a cut-off name
        // that prefix matching would accept, and an entry outside the archive prefix.
        for (const std::string path : {"Models/Bush.vox", "Models", "Models/Rocks/Big.vo", "other/secret.txt"}) {
            EXPECT_FALSE(source->Exists(path)) << path;
            const auto read = source->ReadBytes(path);
            ASSERT_FALSE(read.ok()) << path;
            EXPECT_NE(read.error().find(path), std::string::npos) << read.error();
            // Reading the value of a failed result must throw, so a caller that skips ok() cannot
            // mistake it for an empty file.
            EXPECT_THROW((void)read.value(), Engine::InvalidOperationError);
        }
        // Two of these are existing files, which must not list as empty folders.
        for (const std::string path : {"Models/Tree.vox", "Nothing", "Models/Rocks/Big.vox"}) {
            EXPECT_FALSE(source->ListFolder(path).ok()) << path;
        }
    }
}

TEST_F(FileSourceTest, PathsThatCouldLeaveTheRootAreRefused) {
    // A real file beside the root, so joining ../outside.txt to the root without a check would
    // find it and fail the test.
    WriteFile(temp.path() / "tree" / "outside.txt", Text("secret"));
    // Covers parent steps, absolute and drive paths, backslashes, and empty or dot segments.
    // Models/.. is refused even though it stays inside the root: the form of the path decides, not
    // where it ends up.
    const char* refused[] = {"../outside.txt", "Models/../../outside.txt", "Models/..",        "..",
                             "/etc/passwd",    "Models\\Tree.vox",         "Models//Tree.vox", "Models/Tree.vox/",
                             "./readme.txt",   "Models/./Tree.vox",        "C:/Windows",       "/",
                             "escape.txt"};
    for (const Engine::IFileSource* source :
         {static_cast<const Engine::IFileSource*>(&folder), static_cast<const Engine::IFileSource*>(&zipReader)}) {
        for (const std::string path : refused) {
            // A fresh capture for each path, so the count below spans the three calls made on it
            // and expects one warning in total.
            Engine::LogCapture capture;
            EXPECT_FALSE(source->Exists(path)) << path;
            const auto read = source->ReadBytes(path);
            EXPECT_FALSE(read.ok()) << path;
            EXPECT_FALSE(source->ListFolder(path).ok()) << path;
            // This path is well formed and merely names nothing, so it fails as missing, without
            // the word refused or a warning.
            if (path != "escape.txt") {
                EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "refused"), 1) << path;
                EXPECT_NE(read.error().find("refused"), std::string::npos) << read.error();
            }
        }
        // The length of 12 keeps the zero byte and the x after it. Code that passed this on as a C
        // string would stop at the zero and open readme.txt.
        EXPECT_FALSE(source->ReadBytes(std::string("readme.txt\0x", 12)).ok());
        EXPECT_FALSE(source->ReadBytes("").ok());
    }
}

// These paths look harmless as text, so the folder source has to resolve links to notice that they
// end outside its root.
TEST_F(FileSourceTest, SymbolicLinkOutOfTheFolderIsRefused) {
    WriteFile(temp.path() / "secret.txt", Text("secret"));
    fs::create_symlink(temp.path() / "secret.txt", root() / "link.txt");
    // Links to the temporary folder itself, so linkdir/secret.txt names a file that really exists.
    fs::create_directory_symlink(temp.path(), root() / "linkdir");
    EXPECT_FALSE(folder.ReadBytes("link.txt").ok());
    EXPECT_FALSE(folder.ReadBytes("linkdir/secret.txt").ok());
    EXPECT_FALSE(folder.ListFolder("linkdir").ok());
}

TEST_F(FileSourceTest, ArchiveReaderOpensOnceAndReadsFromManyThreads) {
    Engine::ZipArchiveReader shared;
    std::vector<std::thread> threads;
    // Threads count failures here instead of using assertions; the main thread checks the total
    // after joining them.
    std::atomic<int> mismatches{0};
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            // All eight threads race to open the same reader, and each call must report success,
            // whichever of them does the opening.
            if (!shared.Init(archive())) ++mismatches;
            for (int round = 0; round < 5; ++round) {
                for (const auto& [path, bytes] : files) {
                    const auto read = shared.ReadBytes(path);
                    if (!read.ok() || read.value() != bytes) ++mismatches;
                    if (!shared.Exists(path)) ++mismatches;
                }
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);

    Engine::LogCapture capture;
    // Opening again with another path succeeds but keeps the first archive: another.zip was never
    // created, and readme.txt is still found.
    EXPECT_TRUE(shared.Init(temp.path() / "another.zip"));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "already open"), 1);
    EXPECT_TRUE(shared.Exists("readme.txt"));
}

TEST_F(FileSourceTest, ArchiveThatCannotBeOpenedFailsEveryRequestClearly) {
    WriteFile(temp.path() / "garbage.zip", Pattern(5000, 3));
    // One path does not exist and the other holds 5000 bytes that are no zip; both must fail in
    // the same way.
    for (const fs::path& bad : {temp.path() / "missing.zip", temp.path() / "garbage.zip"}) {
        Engine::ZipArchiveReader reader;
        Engine::LogCapture capture;
        EXPECT_FALSE(reader.Init(bad));
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error, "cannot be opened"), 1);
        EXPECT_FALSE(reader.IsOpen());
        EXPECT_FALSE(reader.Exists("readme.txt"));
        const auto read = reader.ReadBytes("readme.txt");
        ASSERT_FALSE(read.ok());
        EXPECT_NE(read.error().find("not open"), std::string::npos);
        EXPECT_FALSE(reader.ListFolder("").ok());
        // A failed open may be retried with a good archive.
        EXPECT_TRUE(reader.Init(archive()));
        EXPECT_TRUE(reader.Exists("readme.txt"));
    }
}

TEST_F(FileSourceTest, DamagedEntryDataIsReportedNotReturned) {
    const Bytes marker = Text("MARKER-0123456789-MARKER-0123456789");
    WriteFile(temp.path() / "plain" / "data.bin", marker);
    const fs::path stored = temp.path() / "stored.zip";
    // Stored without compression, so the marker appears literally in the archive and can be found
    // by a byte search.
    BuildZip(temp.path() / "plain", stored, "", {}, ZIP_CM_STORE);
    Bytes raw = ReadFile(stored);
    const auto at = std::search(raw.begin(), raw.end(), marker.begin(), marker.end());
    ASSERT_NE(at, raw.end());
    // Flips every bit of one data byte and leaves the headers and the recorded checksum as they
    // were, so the entry is still listed but its content no longer matches its CRC.
    at[5] ^= 0xff;
    WriteFile(stored, raw);

    Engine::ZipArchiveReader reader("");
    ASSERT_TRUE(reader.Init(stored));
    ASSERT_TRUE(reader.Exists("data.bin"));
    const auto read = reader.ReadBytes("data.bin");
    EXPECT_FALSE(read.ok());
    EXPECT_NE(read.error().find("could not be read"), std::string::npos) << read.error();
}

TEST_F(FileSourceTest, ArchivePrefixSelectsTheTree) {
    // With an empty prefix, paths are full entry names, so the short name readme.txt is not found.
    Engine::ZipArchiveReader whole("");
    ASSERT_TRUE(whole.Init(archive()));
    EXPECT_TRUE(whole.Exists("assets/StreamingAssets/readme.txt"));
    EXPECT_TRUE(whole.Exists("other/secret.txt"));
    EXPECT_FALSE(whole.Exists("readme.txt"));

    // A prefix given without its final slash gets one, so it cannot also match a sibling folder
    // whose name merely starts the same way.
    Engine::ZipArchiveReader noSlash("assets/StreamingAssets");
    EXPECT_EQ(noSlash.entryPrefix(), "assets/StreamingAssets/");
    ASSERT_TRUE(noSlash.Init(archive()));
    EXPECT_EQ(noSlash.ReadBytes("Models/Tree.vox").value(), files.at("Models/Tree.vox"));
}

TEST_F(FileSourceTest, ArchiveWithoutFolderEntriesListsTheFoldersItsFilesImply) {
    // An empty root makes BuildZip add no entries of its own, so the archive holds just the given
    // files and no directory entries.
    fs::create_directories(temp.path() / "none");
    std::map<std::string, Bytes> entries;
    for (const auto& [path, bytes] : files)
        entries["assets/StreamingAssets/" + path] = bytes;
    const fs::path flat = temp.path() / "flat.zip";
    BuildZip(temp.path() / "none", flat, "", entries);
    Engine::ZipArchiveReader reader;
    ASSERT_TRUE(reader.Init(flat));
    for (const std::string path : {"", "Models", "Models/Rocks"}) {
        const auto fromFolder = folder.ListFolder(path);
        const auto fromZip = reader.ListFolder(path);
        ASSERT_TRUE(fromZip.ok()) << path << ": " << fromZip.error();
        std::vector<FolderEntry> expected = fromFolder.value();
        // No file lies in Empty, so without a directory entry nothing in the archive implies that
        // it exists.
        std::erase_if(expected, [](const FolderEntry& entry) { return entry.name == "Empty"; });
        EXPECT_EQ(fromZip.value(), expected) << path;
    }
}

// Rewrites the uncompressed size that the local and the central header of the archive's only entry declare.
void DeclareSize(const fs::path& archive, std::uint32_t size) {
    Bytes raw = ReadFile(archive);
    // Overwrites four bytes at an offset from the first match of the signature, which is why the
    // archive may have just one entry.
    const auto patch = [&raw, size](const Bytes& signature, std::size_t offset) {
        const auto at = std::search(raw.begin(), raw.end(), signature.begin(), signature.end());
        ASSERT_NE(at, raw.end());
        // Zip stores numbers with the low byte first: 1000 is 0x3E8 and is written as E8 03 00 00.
        for (int k = 0; k < 4; ++k)
            at[static_cast<std::ptrdiff_t>(offset) + k] = static_cast<std::uint8_t>(size >> (8 * k));
    };
    // The uncompressed size sits 22 bytes into the local header and 24 into the central one. Both
    // are changed so that the two headers still agree.
    patch({'P', 'K', 3, 4}, 22);
    patch({'P', 'K', 1, 2}, 24);
    WriteFile(archive, raw);
}

TEST_F(FileSourceTest, ArchiveReaderBoundsWhatItInflates) {
    fs::create_directories(temp.path() / "none");
    const fs::path bomb = temp.path() / "bomb.zip";
    BuildZip(temp.path() / "none", bomb, "", {{"zeros.bin", Bytes(4u << 20, 0)}, {"small.bin", Bytes(1000, 7)}});
    ASSERT_LT(fs::file_size(bomb), 64u << 10) << "a few kilobytes that inflate to megabytes";

    // The 4 MiB entry is over the 1 MiB entry limit, but the archive is within its total. It
    // therefore opens, and only reading the large entry fails.
    Engine::ZipArchiveReader perEntry("", {.maxEntryBytes = 1u << 20, .maxTotalBytes = 64u << 20});
    ASSERT_TRUE(perEntry.Init(bomb));
    const auto zeros = perEntry.ReadBytes("zeros.bin");
    ASSERT_FALSE(zeros.ok());
    EXPECT_EQ(zeros.error(), "File \"zeros.bin\" declares 4194304 bytes, more than the limit of 1048576");
    EXPECT_EQ(perEntry.ReadBytes("small.bin").value(), Bytes(1000, 7));

    // Here each entry is within its own limit, but together they declare 4194304 + 1000 bytes,
    // 1000 over the total, so opening fails.
    Engine::ZipArchiveReader total("", {.maxEntryBytes = 64u << 20, .maxTotalBytes = 4u << 20});
    Engine::LogCapture capture;
    EXPECT_FALSE(total.Init(bomb));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error, "bomb.zip is refused: its files inflate to more than the limit "
                                                     "of 4194304 bytes"),
              1);
    EXPECT_FALSE(total.IsOpen());
}

TEST_F(FileSourceTest, AnEntryThatInflatesToOtherThanItsDeclaredSizeIsRefused) {
    fs::create_directories(temp.path() / "none");
    struct Case {
        std::uint32_t declared;
        const char* error;
    };
    // The data is really 200000 bytes: the first case declares too few, so inflating must stop at
    // the limit, and the second declares too many, so the data ends early.
    for (const Case& c : {Case{1000, "inflates to more than the 1000 bytes its entry declares"},
                          Case{300000, "inflates to 200000 bytes, not the 300000 bytes its entry declares"}}) {
        const fs::path lying = temp.path() / "lying.zip";
        BuildZip(temp.path() / "none", lying, "", {{"data.bin", Bytes(200000, 1)}});
        DeclareSize(lying, c.declared);
        Engine::ZipArchiveReader reader("");
        // Opening succeeds because the false size shows only when the entry is inflated.
        ASSERT_TRUE(reader.Init(lying));
        const auto read = reader.ReadBytes("data.bin");
        ASSERT_FALSE(read.ok()) << c.declared;
        EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
    }
}

} // namespace
