/*
 * Checks that the writer throws on models that break the format's limits, that its options add
 * exactly the expected bytes, and that a failed write to a path is logged and returned as false.
 */
#include "engine/assets/VoxWriter.hpp"
#include "engine/assets/VoxReader.hpp"
#include "engine/core/Log.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Engine::VoxFile;
using Engine::VoxModel;
using Engine::VoxWriter;

TEST(VoxWriterTest, RefusesModelsTheReaderWouldReject) {
    const VoxModel bad[] = {
        {0, 4, 4, {}},
        {4, 257, 4, {}},
        {4, 4, -1, {}},
        {4, 4, 4, {{4, 0, 0, 1}}},
        {4, 4, 4, {{0, 0, 4, 1}}},
        {4, 4, 4, {{1, 1, 1, 0}}},
    };
    for (const VoxModel& model : bad) {
        VoxFile file;
        // The bad model comes second, so checking just the first one would not be enough.
        file.models = {VoxModel{1, 1, 1, {{0, 0, 0, 1}}}, model};
        EXPECT_THROW(VoxWriter::ToBytes(file), std::invalid_argument)
            << model.sizeX << " x " << model.sizeY << " x " << model.sizeZ;
    }
}

TEST(VoxWriterTest, OptionsDecideWhichChunksAreWritten) {
    VoxFile file;
    file.models = {VoxModel{2, 2, 2, {{1, 1, 1, 4}}}};
    // File header, MAIN header, SIZE with three integers, then XYZI with its count and one voxel:
    // 64 bytes in all. A pack chunk adds 12 + 4, a palette 12 + 1024.
    const std::size_t modelOnly = 8 + 12 + (12 + 12) + (12 + 4 + 4);
    EXPECT_EQ(VoxWriter::ToBytes(file, {.writePalette = false}).size(), modelOnly);
    EXPECT_EQ(VoxWriter::ToBytes(file, {.writePalette = false, .writePack = true}).size(), modelOnly + 16);
    EXPECT_EQ(VoxWriter::ToBytes(file).size(), modelOnly + 12 + 1024);
}

TEST(VoxWriterTest, UnwritablePathIsReportedNotThrown) {
    VoxFile file;
    file.models = {VoxModel{1, 1, 1, {{0, 0, 0, 1}}}};
    // Keeps the expected error off the console. The checks below do not return on failure, so the
    // line that turns it on again is still reached.
    Engine::Log::SetStderrEnabled(false);
    Engine::LogCapture capture;
    EXPECT_FALSE(VoxWriter::ToPath(file, "no-such-folder-for-vox/inner/model.vox"));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error, "cannot write 'no-such-folder-for-vox/inner/model.vox'"), 1);
    Engine::Log::SetStderrEnabled(true);
}

} // namespace
