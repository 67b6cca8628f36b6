/*
 * Serialises a VoxFile into .vox bytes in memory and can store them on disk. ToBytes validates the
 * models first, then appends the chunks in order; since sizes precede the data they describe, each
 * is written as zero and patched once its chunk is complete. ToPath writes those finished bytes in
 * one go.
 */
#include "engine/assets/VoxWriter.hpp"

#include "engine/core/Log.hpp"

#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

namespace {

class ByteWriter {
public:
    // Emits the low byte first on any host; the unsigned copy keeps the shifts free of sign bits.
    void Int32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            _bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    }

    void Id(std::string_view id) { _bytes.insert(_bytes.end(), id.begin(), id.end()); }

    void Byte(std::uint8_t value) { _bytes.push_back(value); }

    void Reserve(std::size_t bytes) { _bytes.reserve(bytes); }

    // Writes a chunk header with a content size patched in by EndChunk.
    std::size_t BeginChunk(std::string_view id) {
        Id(id);
        // This position, that of the two size fields, is what EndChunk needs to find the header
        // again.
        const std::size_t sizes = _bytes.size();
        Int32(0);
        Int32(0);
        return sizes;
    }

    // The 8 bytes taken off are the two size fields. A SIZE chunk with its fields at 24 ends at
    // 44, giving 44 - 24 - 8 = 12.
    void EndChunk(std::size_t sizes) { Patch(sizes, _bytes.size() - sizes - 8); }

    void Patch(std::size_t at, std::size_t value) {
        // Chunk sizes are signed 32-bit, so a larger one would read back as negative.
        if (value > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw std::invalid_argument("a .vox chunk cannot hold more than 2 GiB");
        for (int shift = 0; shift < 32; shift += 8)
            _bytes[at++] = static_cast<std::uint8_t>(value >> shift);
    }

    std::size_t Size() const noexcept { return _bytes.size(); }
    std::vector<std::uint8_t> Take() noexcept { return std::move(_bytes); }

private:
    std::vector<std::uint8_t> _bytes;
};

void Validate(const VoxModel& model, std::size_t index) {
    const std::string which = "model " + std::to_string(index);
    for (int size : {model.sizeX, model.sizeY, model.sizeZ}) {
        if (size < 1 || size > 256) throw std::invalid_argument(which + " has a size outside 1..256");
    }
    for (const VoxVoxel& v : model.voxels) {
        if (v.x >= model.sizeX || v.y >= model.sizeY || v.z >= model.sizeZ)
            throw std::invalid_argument(which + " has a voxel outside its size");
        if (v.colorIndex == 0) throw std::invalid_argument(which + " has a voxel of colour index 0");
    }
}

} // namespace

std::vector<std::uint8_t> VoxWriter::ToBytes(const VoxFile& file, VoxWriteOptions options) {
    for (std::size_t i = 0; i < file.models.size(); ++i)
        Validate(file.models[i], i);

    ByteWriter out;
    std::size_t voxels = 0;
    for (const VoxModel& model : file.models)
        voxels += model.voxels.size();
    // Each model needs 24 bytes for SIZE and 16 for the XYZI header and count, plus 4 per voxel;
    // 2048 more than covers the file header, PACK and palette.
    out.Reserve(2048 + file.models.size() * 40 + voxels * 4);
    out.Id("VOX ");
    out.Int32(150);
    // MAIN has no content of its own; everything is its children.
    out.Id("MAIN");
    out.Int32(0);
    const std::size_t mainChildren = out.Size();
    out.Int32(0);

    if (options.writePack) {
        const std::size_t pack = out.BeginChunk("PACK");
        out.Int32(static_cast<std::int32_t>(file.models.size()));
        out.EndChunk(pack);
    }
    for (const VoxModel& model : file.models) {
        const std::size_t size = out.BeginChunk("SIZE");
        out.Int32(model.sizeX);
        out.Int32(model.sizeY);
        out.Int32(model.sizeZ);
        out.EndChunk(size);

        const std::size_t xyzi = out.BeginChunk("XYZI");
        // A count too large for this cast never gets out, because EndChunk then throws on the
        // chunk's size.
        out.Int32(static_cast<std::int32_t>(model.voxels.size()));
        for (const VoxVoxel& v : model.voxels) {
            out.Byte(v.x);
            out.Byte(v.y);
            out.Byte(v.z);
            out.Byte(v.colorIndex);
        }
        out.EndChunk(xyzi);
    }
    if (options.writePalette) {
        const std::size_t rgba = out.BeginChunk("RGBA");
        for (const VoxColor& c : file.palette) {
            out.Byte(c.r);
            out.Byte(c.g);
            out.Byte(c.b);
            out.Byte(c.a);
        }
        out.EndChunk(rgba);
    }
    // Only the 4-byte children size itself is taken off: one empty model without PACK or palette
    // gives 60 - 16 - 4 = 40.
    out.Patch(mainChildren, out.Size() - mainChildren - 4);
    return out.Take();
}

bool VoxWriter::ToPath(const VoxFile& file, const std::filesystem::path& path, VoxWriteOptions options) {
    // Runs before the file is opened, so an invalid model throws without truncating an existing
    // file.
    const std::vector<std::uint8_t> bytes = ToBytes(file, options);
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so a late write error shows in the stream state tested next; a failed open
    // shows there too.
    stream.close();
    if (!stream) {
        Log::Error("cannot write '" + path.string() + "'");
        return false;
    }
    return true;
}

} // namespace Engine
