/*
 * Checks how .vox bytes turn into models, a palette or an error text. Good input mostly comes from
 * VoxWriter, so a round trip can compare whole VoxFile values, while damaged input mostly comes
 * from RawVox, which frames chunks by hand and leaves their content to the test. Many expected
 * errors quote a byte offset, and these follow from the layout: 8 bytes of file header and 12 of
 * MAIN header put the first child chunk at offset 20. The path tests at the end run the same
 * reader on real files in a temporary folder.
 */
#include "engine/assets/VoxReader.hpp"
#include "engine/assets/VoxWriter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Engine::VoxColor;
using Engine::VoxFile;
using Engine::VoxModel;
using Engine::VoxReader;
using Engine::VoxVoxel;
using Engine::VoxWriter;
using Bytes = std::vector<std::uint8_t>;

// Assembles raw .vox bytes chunk by chunk, so tests can state malformed files the writer refuses to make.
class RawVox {
public:
    // The sizes in the chunk header come from the vectors passed in, so the framing is right even
    // when the content makes no sense. Children are expected as bytes that are already encoded.
    RawVox& Chunk(std::string_view id, const Bytes& content, const Bytes& children = {}) {
        // Must run before Append, while the size of _children is still the start of the new chunk
        // and not its end.
        _chunkOffsets.push_back(_children.size());
        Append(_children, id, content, children);
        return *this;
    }

    // Header, then a MAIN whose sizes cover exactly the chunks added.
    Bytes Build() const {
        // The magic is four characters including the space, followed by the version 150 as a
        // little-endian 32-bit integer.
        Bytes file = {'V', 'O', 'X', ' ', 150, 0, 0, 0};
        // MAIN has no content of its own here; all added chunks count as its children, so its
        // children size is _children.size().
        Append(file, "MAIN", {}, _children);
        return file;
    }

    // Offsets in the built file where each chunk starts, and where the file ends.
    std::vector<std::size_t> Boundaries() const {
        // 20 is the 8-byte file header plus MAIN's 12-byte chunk header, the place where the first
        // child begins.
        std::vector<std::size_t> offsets = {20};
        for (std::size_t offset : _chunkOffsets)
            offsets.push_back(20 + offset);
        // With no chunks added this repeats 20, and otherwise the first chunk does, so callers
        // must accept duplicate offsets. The last entry equals the size of the file from Build.
        offsets.push_back(20 + _children.size());
        return offsets;
    }

    // Encodes integers as chunk content without any range check, so negative and huge values reach
    // the reader as they are.
    static Bytes Ints(std::initializer_list<std::int32_t> values) {
        Bytes bytes;
        for (std::int32_t value : values)
            PushInt(bytes, value);
        return bytes;
    }

    // The count is written as given and not compared with the list, so a test can claim more
    // voxels than it supplies: a count of 3 with two voxels gives 4 + 8 content bytes.
    static Bytes Voxels(std::int32_t count, std::initializer_list<VoxVoxel> voxels) {
        Bytes bytes = Ints({count});
        for (const VoxVoxel& v : voxels)
            bytes.insert(bytes.end(), {v.x, v.y, v.z, v.colorIndex});
        return bytes;
    }

private:
    static void PushInt(Bytes& bytes, std::int32_t value) {
        // Going through unsigned makes the shifts below bring in zero bits and gives negative
        // values their two's complement bytes: -1 becomes four 0xff bytes.
        const auto bits = static_cast<std::uint32_t>(value);
        // Lowest byte first: 300 is 0x12c and is stored as 2c 01 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    }

    // Writes id, content size, children size, content, children, in that order. A chunk takes 12
    // bytes plus both parts, so a SIZE with three integers takes 24. The content and children must
    // not be the same vector as out, because growing it would invalidate the range being copied.
    static void Append(Bytes& out, std::string_view id, const Bytes& content, const Bytes& children) {
        out.insert(out.end(), id.begin(), id.end());
        PushInt(out, static_cast<std::int32_t>(content.size()));
        PushInt(out, static_cast<std::int32_t>(children.size()));
        out.insert(out.end(), content.begin(), content.end());
        out.insert(out.end(), children.begin(), children.end());
    }

    // The encoded chunks back to back, without the MAIN header, which Build puts in front.
    Bytes _children;
    // Counted from the start of _children, not of the file; Boundaries adds the 20 bytes in front.
    std::vector<std::size_t> _chunkOffsets;
};

// Applies no checks, so the sizes and voxels are kept exactly as the test states them.
VoxModel Model(int x, int y, int z, std::vector<VoxVoxel> voxels) {
    return VoxModel{x, y, z, std::move(voxels)};
}

// The sizes differ on each axis so that swapped axes show up in a comparison. The voxel at (2, 1,
// 3) is the far corner of a 3 x 2 x 4 model, and x = 255 in a model 256 wide is the largest
// coordinate a byte can hold.
VoxFile TwoModelFile() {
    VoxFile file;
    file.models.push_back(Model(3, 2, 4, {{0, 0, 0, 1}, {2, 1, 3, 255}, {1, 0, 2, 7}}));
    file.models.push_back(Model(256, 1, 5, {{255, 0, 4, 2}}));
    for (std::size_t k = 0; k < file.palette.size(); ++k) {
        // The four channels follow different formulas, so mixing up their order changes the entry.
        // The third wraps around at 256: k = 40 gives 280, stored as 24. The fourth is always odd
        // and therefore never zero.
        file.palette[k] = {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(255 - k),
                           static_cast<std::uint8_t>(k * 7), static_cast<std::uint8_t>(k | 1)};
    }
    return file;
}

// Runs with and without the pack chunk, which must make no difference to the result. The palette
// is written both times, since its entries differ from the default ones.
TEST(VoxReaderTest, WriterOutputReadsBackUnchanged) {
    const VoxFile original = TwoModelFile();
    for (bool pack : {false, true}) {
        const Engine::VoxReadResult result = VoxReader::FromBytes(VoxWriter::ToBytes(original, {true, pack}));
        ASSERT_TRUE(result) << result.error;
        EXPECT_TRUE(result.error.empty());
        EXPECT_EQ(*result.file, original) << "pack chunk " << pack;
    }
}

TEST(VoxReaderTest, ModelsKeepFileOrderAndVoxelOrder) {
    VoxFile file;
    // Model i is i x (6 - i) x 2, from 1 x 5 x 2 to 5 x 1 x 2, so the sizes alone tell the models
    // apart. Both voxels sit at (0, 0, 1), which catches a reader that merges or sorts voxels by
    // position.
    for (int i = 1; i <= 5; ++i)
        file.models.push_back(Model(i, 6 - i, 2, {{0, 0, 1, static_cast<std::uint8_t>(i)}, {0, 0, 1, 9}}));
    const auto result = VoxReader::FromBytes(VoxWriter::ToBytes(file));
    ASSERT_TRUE(result) << result.error;
    ASSERT_EQ(result.file->models.size(), 5u);
    for (int i = 1; i <= 5; ++i) {
        const VoxModel& model = result.file->models[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(model.sizeX, i);
        EXPECT_EQ(model.sizeY, 6 - i);
        ASSERT_EQ(model.voxels.size(), 2u);
        EXPECT_EQ(model.voxels[0].colorIndex, i) << "duplicates at one position stay in file order";
        EXPECT_EQ(model.voxels[1].colorIndex, 9);
    }
}

// Palette entries count from 0 and colour indices from 1, so entry 0 colours index 1 and entry 254
// colours index 255. The two ends are checked because a shift by one shows there.
TEST(VoxReaderTest, PaletteEntryColoursTheNextIndex) {
    VoxFile file = TwoModelFile();
    file.palette[0] = {10, 20, 30, 40};
    file.palette[254] = {1, 2, 3, 4};
    const auto result = VoxReader::FromBytes(VoxWriter::ToBytes(file));
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.file->ColorOf(1), (VoxColor{10, 20, 30, 40}));
    EXPECT_EQ(result.file->ColorOf(255), (VoxColor{1, 2, 3, 4}));
}

// The palette of TwoModelFile is not stored here, so the one read back has to come from the
// reader's side. The models must be unaffected by its absence.
TEST(VoxReaderTest, FileWithoutPaletteGetsTheDefaultPalette) {
    const auto result = VoxReader::FromBytes(VoxWriter::ToBytes(TwoModelFile(), {.writePalette = false}));
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.file->palette, VoxFile::DefaultPalette());
    EXPECT_EQ(result.file->models, TwoModelFile().models);
}

TEST(VoxReaderTest, DefaultPaletteMatchesThePublishedTable) {
    // Entries of the format's table, given as 0xAABBGGRR per colour index.
    const std::pair<int, std::uint32_t> published[] = {
        {1, 0xffffffff},   {2, 0xffccffff},   {6, 0xff00ffff},   {7, 0xffffccff},   {36, 0xff0000ff},
        {37, 0xffffffcc},  {215, 0xff330000}, {216, 0xff0000ee}, {218, 0xff0000bb}, {250, 0xff888888},
        {225, 0xff000011}, {226, 0xff00ee00}, {236, 0xffee0000}, {246, 0xffeeeeee}, {255, 0xff111111}};
    for (auto [index, abgr] : published) {
        // Takes red from the lowest byte and alpha from the highest: 0xff0000ff is red 255, green
        // 0, blue 0, alpha 255, which is opaque red.
        const VoxColor expected{static_cast<std::uint8_t>(abgr), static_cast<std::uint8_t>(abgr >> 8),
                                static_cast<std::uint8_t>(abgr >> 16), static_cast<std::uint8_t>(abgr >> 24)};
        EXPECT_EQ(VoxFile().ColorOf(static_cast<std::uint8_t>(index)), expected) << "colour index " << index;
    }
    // The table above lists a sample, so this compares each pair of indices once. A repeated entry
    // elsewhere in the palette would be found here.
    const VoxFile file;
    for (int index = 1; index <= 255; ++index) {
        for (int other = 1; other < index; ++other)
            EXPECT_NE(file.ColorOf(static_cast<std::uint8_t>(index)), file.ColorOf(static_cast<std::uint8_t>(other)))
                << index << " and " << other << " share a colour";
    }
}

// Puts unneeded chunks before, between and after two SIZE and XYZI pairs. The reader has to step
// over content and children alike, as with nGRP and its 8 bytes of children, or it would take the
// next chunk from the wrong offset. The last chunk has an unprintable id and 3 bytes of content,
// so skipping must not depend on known names or on sizes divisible by four.
TEST(VoxReaderTest, SkipsChunksTheModelsDoNotNeed) {
    const Bytes transform = RawVox::Ints({0, 0, -1, -1, 1, 0});
    const Bytes raw = RawVox()
                          .Chunk("PACK", RawVox::Ints({0x7fffffff}))
                          .Chunk("nTRN", transform)
                          .Chunk("SIZE", RawVox::Ints({2, 2, 2}))
                          .Chunk("XYZI", RawVox::Voxels(1, {{1, 1, 1, 3}}))
                          .Chunk("nGRP", RawVox::Ints({1, 0, 0}), RawVox::Ints({7, 7}))
                          .Chunk("nSHP", RawVox::Ints({2, 0, 1, 0, 0}))
                          .Chunk("MATL", RawVox::Ints({1, 0}))
                          .Chunk("SIZE", RawVox::Ints({1, 1, 1}))
                          .Chunk("XYZI", RawVox::Voxels(1, {{0, 0, 0, 5}}))
                          .Chunk("LAYR", {})
                          .Chunk("\x01\xff\x7fZ", {1, 2, 3})
                          .Build();
    const auto result = VoxReader::FromBytes(raw);
    ASSERT_TRUE(result) << result.error;
    ASSERT_EQ(result.file->models.size(), 2u) << "the pack count is not what decides the models";
    EXPECT_EQ(result.file->models[0], Model(2, 2, 2, {{1, 1, 1, 3}}));
    EXPECT_EQ(result.file->models[1], Model(1, 1, 1, {{0, 0, 0, 5}}));
}

TEST(VoxReaderTest, IgnoresBytesAfterMain) {
    Bytes raw = VoxWriter::ToBytes(TwoModelFile());
    // These bytes lie beyond the end that MAIN's children size gives. The same kind of leftover
    // inside MAIN is an error, as the stray byte case further down shows.
    raw.insert(raw.end(), {'j', 'u', 'n', 'k', 1});
    const auto result = VoxReader::FromBytes(raw);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(*result.file, TwoModelFile());
}

// A bare MAIN is a valid file of 20 bytes, and a voxel count of 0 is a valid model. An empty model
// still has to appear in the list.
TEST(VoxReaderTest, EmptyModelAndNoModelsAreValid) {
    const auto none = VoxReader::FromBytes(RawVox().Build());
    ASSERT_TRUE(none) << none.error;
    EXPECT_TRUE(none.file->models.empty());
    const auto empty =
        VoxReader::FromBytes(RawVox().Chunk("SIZE", RawVox::Ints({4, 4, 4})).Chunk("XYZI", RawVox::Ints({0})).Build());
    ASSERT_TRUE(empty) << empty.error;
    ASSERT_EQ(empty.file->models.size(), 1u);
    EXPECT_TRUE(empty.file->models[0].voxels.empty());
}

TEST(VoxReaderTest, EveryTruncationAtAChunkBoundaryIsAnError) {
    RawVox raw;
    raw.Chunk("PACK", RawVox::Ints({2}))
        .Chunk("SIZE", RawVox::Ints({8, 8, 8}))
        .Chunk("XYZI", RawVox::Voxels(2, {{0, 0, 0, 1}, {7, 7, 7, 2}}))
        .Chunk("nTRN", RawVox::Ints({0, 0}))
        .Chunk("SIZE", RawVox::Ints({3, 3, 3}))
        .Chunk("XYZI", RawVox::Voxels(1, {{2, 2, 2, 3}}))
        .Chunk("RGBA", Bytes(1024, 0x40));
    const Bytes bytes = raw.Build();
    // The whole file must read well first, otherwise the failures below would prove nothing about
    // the cuts.
    ASSERT_TRUE(VoxReader::FromBytes(bytes));
    // MAIN's size still describes the whole file, so each cut is reported against MAIN at offset
    // 8, even where the remaining chunks are complete. The final boundary is the full length and
    // is skipped.
    for (std::size_t cut : raw.Boundaries()) {
        if (cut >= bytes.size()) continue;
        const auto result = VoxReader::FromBytes(std::span(bytes).first(cut));
        EXPECT_FALSE(result) << "cut at " << cut;
        EXPECT_NE(result.error.find("truncated chunk 'MAIN' at offset 8"), std::string::npos)
            << "cut at " << cut << ": " << result.error;
    }
}

TEST(VoxReaderTest, EveryTruncationOfASmallFileIsAnError) {
    const Bytes bytes = VoxWriter::ToBytes(TwoModelFile(), {.writePalette = true, .writePack = true});
    // Starts with no bytes at all and ends one byte short. Cuts inside the first 20 bytes fail for
    // different reasons than later ones, so the test asks for some error text and not for a
    // certain one.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        const auto result = VoxReader::FromBytes(std::span(bytes).first(cut));
        EXPECT_FALSE(result) << "cut at " << cut;
        EXPECT_FALSE(result.error.empty()) << "cut at " << cut;
    }
}

// Each case holds one damaged file and a part of the message it must give. The offsets come from
// the layout: a first SIZE at 20 takes 24 bytes, so an XYZI after it is at 44, and if that holds
// just a count of 4 bytes, the next chunk is at 60.
TEST(VoxReaderTest, DamagedFilesGiveClearErrors) {
    const Bytes size4 = RawVox::Ints({4, 4, 4});
    struct Case {
        const char* name;
        Bytes bytes;
        const char* error;
    };
    // MAIN's children size moved by delta, so MAIN ends before or after what it holds.
    const auto resized = [](Bytes bytes, int delta) {
        // Offset 16 is the low byte of MAIN's children size, after the 8-byte header, the id and
        // the content size. Changing this byte alone is enough as long as the sum stays within 0
        // to 255, such as 24 + 1 = 25.
        bytes[16] = static_cast<std::uint8_t>(bytes[16] + delta);
        return bytes;
    };
    // Overwrites four bytes in place and keeps the file length. For the first child, offset 24 is
    // its content size and 28 its children size; for MAIN, 16 is the children size.
    const auto withInt = [](Bytes bytes, std::size_t offset, std::int32_t value) {
        const Bytes encoded = RawVox::Ints({value});
        std::copy(encoded.begin(), encoded.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
        return bytes;
    };
    Bytes wrongMagic = RawVox().Build();
    wrongMagic[3] = 'X';
    Bytes notMain = RawVox().Build();
    // Turns the id at offset 8 into 'NAIN', which the error has to quote.
    notMain[8] = 'N';
    Bytes headerOnly = RawVox().Build();
    // Leaves the magic and version and nothing of MAIN.
    headerOnly.resize(8);
    Bytes strayByte = RawVox().Chunk("SIZE", size4).Chunk("XYZI", RawVox::Ints({0})).Build();
    // Still outside MAIN at this point, where it would be ignored; the case below also raises
    // MAIN's size by 1 to take it in, leaving one byte at offset 60 where a 12-byte header would
    // have to fit.
    strayByte.push_back(0);

    // The counts and sizes near 0x7fffffff are there for overflow: that many voxels of four bytes
    // exceed 32 bits, and 0x7ffffff0 plus the content offset 32 exceeds a signed 32-bit integer.
    // Unprintable id bytes appear as question marks in the error, written with backslashes here so
    // that they cannot form trigraphs.
    const Case cases[] = {
        {"empty input", {}, "not a .vox file"},
        {"wrong magic", wrongMagic, "not a .vox file"},
        {"header only", headerOnly, "missing chunk 'MAIN' at offset 8"},
        {"first chunk not MAIN", notMain, "expected chunk 'MAIN' at offset 8, found 'NAIN'"},
        {"MAIN longer than the file", resized(RawVox().Chunk("SIZE", size4).Build(), 1),
         "truncated chunk 'MAIN' at offset 8"},
        {"negative MAIN size", withInt(RawVox().Build(), 16, -1), "negative size in chunk 'MAIN' at offset 8"},
        {"stray bytes too short for a header", resized(strayByte, 1), "truncated chunk header at offset 60"},
        {"size above 256", RawVox().Chunk("SIZE", RawVox::Ints({4, 300, 4})).Chunk("XYZI", RawVox::Ints({0})).Build(),
         "model size 300 exceeds 256 in chunk 'SIZE' at offset 20"},
        {"zero size", RawVox().Chunk("SIZE", RawVox::Ints({4, 4, 0})).Chunk("XYZI", RawVox::Ints({0})).Build(),
         "model size 0 is below 1"},
        {"negative size", RawVox().Chunk("SIZE", RawVox::Ints({-4, 4, 4})).Chunk("XYZI", RawVox::Ints({0})).Build(),
         "model size -4 is below 1"},
        {"short SIZE", RawVox().Chunk("SIZE", RawVox::Ints({4, 4})).Build(),
         "chunk 'SIZE' at offset 20 holds 8 bytes, needs 12"},
        {"negative voxel count", RawVox().Chunk("SIZE", size4).Chunk("XYZI", RawVox::Ints({-1})).Build(),
         "negative voxel count -1 in chunk 'XYZI' at offset 44"},
        {"count beyond the chunk",
         RawVox().Chunk("SIZE", size4).Chunk("XYZI", RawVox::Voxels(3, {{0, 0, 0, 1}, {1, 1, 1, 1}})).Build(),
         "truncated chunk 'XYZI' at offset 44: 3 voxels, room for 2"},
        {"huge count", RawVox().Chunk("SIZE", size4).Chunk("XYZI", RawVox::Ints({0x7fffffff})).Build(), "room for 0"},
        {"XYZI without content", RawVox().Chunk("SIZE", size4).Chunk("XYZI", {}).Build(), "holds 0 bytes, needs 4"},
        {"voxel x outside",
         RawVox().Chunk("SIZE", size4).Chunk("XYZI", RawVox::Voxels(2, {{1, 1, 1, 1}, {4, 0, 0, 1}})).Build(),
         "voxel 1 of chunk 'XYZI' at offset 44 at (4, 0, 0) lies outside the model size 4 x 4 x 4"},
        {"voxel z outside",
         RawVox().Chunk("SIZE", RawVox::Ints({4, 4, 2})).Chunk("XYZI", RawVox::Voxels(1, {{3, 3, 2, 1}})).Build(),
         "at (3, 3, 2) lies outside the model size 4 x 4 x 2"},
        {"colour index 0", RawVox().Chunk("SIZE", size4).Chunk("XYZI", RawVox::Voxels(1, {{0, 0, 0, 0}})).Build(),
         "voxel 0 of chunk 'XYZI' at offset 44 has colour index 0"},
        {"SIZE without XYZI at the end", RawVox().Chunk("SIZE", size4).Build(),
         "chunk 'SIZE' at offset 20 has no 'XYZI' after it"},
        {"SIZE followed by SIZE",
         RawVox().Chunk("SIZE", size4).Chunk("SIZE", size4).Chunk("XYZI", RawVox::Ints({0})).Build(),
         "chunk 'SIZE' at offset 20 has no 'XYZI' after it"},
        {"XYZI without SIZE", RawVox().Chunk("XYZI", RawVox::Ints({0})).Build(),
         "chunk 'XYZI' at offset 20 has no 'SIZE' before it"},
        {"XYZI twice",
         RawVox().Chunk("SIZE", size4).Chunk("XYZI", RawVox::Ints({0})).Chunk("XYZI", RawVox::Ints({0})).Build(),
         "chunk 'XYZI' at offset 60 has no 'SIZE' before it"},
        {"short palette", RawVox().Chunk("RGBA", Bytes(1020, 1)).Build(),
         "chunk 'RGBA' at offset 20 holds 1020 bytes, needs 1024"},
        {"negative child content size", withInt(RawVox().Chunk("nTRN", Bytes(8, 0)).Build(), 24, -8),
         "negative size in chunk 'nTRN' at offset 20"},
        {"negative child children size", withInt(RawVox().Chunk("nGRP", {}, Bytes(8, 0)).Build(), 28, -1),
         "negative size in chunk 'nGRP' at offset 20"},
        {"child content beyond MAIN", withInt(RawVox().Chunk("SIZE", size4).Build(), 24, 0x7ffffff0),
         "truncated chunk 'SIZE' at offset 20"},
        {"child longer than MAIN", resized(RawVox().Chunk("nTRN", {}, Bytes(4, 0)).Build(), -1),
         "truncated chunk 'nTRN' at offset 20"},
        {"unprintable id cut short", resized(RawVox().Chunk("\x01\x02\x03\x04", Bytes(8, 0)).Build(), -1),
         "truncated chunk '\?\?\?\?' at offset 20"},
    };
    for (const Case& c : cases) {
        const auto result = VoxReader::FromBytes(c.bytes);
        EXPECT_FALSE(result) << c.name;
        // Searching for a part lets the cases leave out the rest of the message. A file that is
        // wrongly accepted with an empty error fails here as well.
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.name << ": " << result.error;
    }
}

class VoxPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the folder name, so different tests do not share
        // files.
        _folder = std::filesystem::temp_directory_path() /
                  ("vox_reader_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left; it is not an error if the folder does not
        // exist.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::filesystem::path _folder;
};

TEST_F(VoxPathTest, WrittenFileReadsBackFromItsPath) {
    const std::filesystem::path path = _folder / "two.vox";
    ASSERT_TRUE(VoxWriter::ToPath(TwoModelFile(), path));
    const auto result = VoxReader::FromPath(path);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(*result.file, TwoModelFile());
}

TEST_F(VoxPathTest, MissingPathAndFolderAreErrors) {
    // The folder is tried too because some platforms let a stream open a directory and fail at the
    // first read. Both paths must give the same message.
    for (const std::filesystem::path& path : {_folder / "missing.vox", _folder}) {
        const auto result = VoxReader::FromPath(path);
        EXPECT_FALSE(result) << path;
        EXPECT_NE(result.error.find("cannot open '" + path.string() + "'"), std::string::npos) << result.error;
    }
}

TEST_F(VoxPathTest, DamagedFileErrorNamesThePath) {
    const std::filesystem::path path = _folder / "damaged.vox";
    Bytes bytes = VoxWriter::ToBytes(TwoModelFile());
    // The writer's output is 1152 bytes here, so 576 remain while MAIN still claims 1132 bytes of
    // children.
    bytes.resize(bytes.size() / 2);
    {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // file before the reader opens it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const auto result = VoxReader::FromPath(path);
    EXPECT_FALSE(result);
    // Compares the whole text: the path in quotes, then the same message that reading from bytes
    // gives.
    EXPECT_EQ(result.error, "'" + path.string() + "': truncated chunk 'MAIN' at offset 8");
}

} // namespace
