/*
 * Turns the bytes of a .vox file into a VoxFile by walking the chunks directly under MAIN. ChunkAt
 * checks each header against the end of its parent before handing out views, and Visit dispatches
 * on the chunk id. A model arrives in two steps, SIZE and then XYZI, with the half-built model
 * held in the parser between them. Errors are thrown as ReadError inside the parser and become the
 * error text of a VoxReadResult in FromBytes.
 */
#include "engine/assets/VoxReader.hpp"

#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>

namespace Engine {

namespace {

constexpr std::size_t ChunkHeaderSize = 12;
constexpr int MaxModelSize = 256;
constexpr std::size_t PaletteBytes = 256 * 4;

static_assert(sizeof(VoxVoxel) == 4, "voxels are copied straight from the file's 4-byte records");

struct ReadError {
    std::string message;
};

// Assembles a little-endian value whatever the host's byte order: 2c 01 00 00 gives 300. The
// caller must have checked that four bytes are there.
std::int32_t ReadInt32(std::span<const std::uint8_t> bytes, std::size_t offset) noexcept {
    const std::uint32_t value =
        static_cast<std::uint32_t>(bytes[offset]) | static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
        static_cast<std::uint32_t>(bytes[offset + 2]) << 16 | static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
    return static_cast<std::int32_t>(value);
}

// The id and both spans are views into the parser's input, so a Chunk must not outlive those
// bytes.
struct Chunk {
    std::string_view id;
    std::size_t offset = 0; // of its header, from the start of the file
    std::span<const std::uint8_t> content;
    std::span<const std::uint8_t> children;
};

// Ids come straight from the file, so bytes outside printable ASCII become '?' to keep messages
// readable.
std::string Quoted(std::string_view id) {
    std::string text = "'";
    for (char c : id)
        text += (c >= 0x20 && c < 0x7f) ? c : '?';
    return text + "'";
}

std::string Where(const Chunk& chunk) {
    return "chunk " + Quoted(chunk.id) + " at offset " + std::to_string(chunk.offset);
}

// Good for one Parse call, since the finished file is moved out of it. The input is borrowed and
// must outlive the parser.
class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> bytes) noexcept : _bytes(bytes) {}

    VoxFile Parse() {
        if (_bytes.size() < 8 || std::memcmp(_bytes.data(), "VOX ", 4) != 0) throw ReadError{"not a .vox file"};
        if (_bytes.size() == 8) throw ReadError{"missing chunk 'MAIN' at offset 8"};
        // Bytes after MAIN belong to no chunk and are ignored.
        const Chunk main = ChunkAt(8, _bytes.size());
        if (main.id != "MAIN") throw ReadError{"expected chunk 'MAIN' at offset 8, found " + Quoted(main.id)};

        // MAIN's own content is skipped. With no content and 1000 bytes of children, end is 8 + 12
        // + 1000 = 1020 and the first child starts at 20.
        const std::size_t end = main.offset + ChunkHeaderSize + main.content.size() + main.children.size();
        std::size_t offset = end - main.children.size();
        while (offset < end) {
            const Chunk chunk = ChunkAt(offset, end);
            Visit(chunk);
            // ChunkAt has proved that the whole chunk fits, so offset cannot pass end, and it
            // grows by at least 12, so the loop ends. A child's own children are stepped over
            // unread.
            offset += ChunkHeaderSize + chunk.content.size() + chunk.children.size();
        }
        // A SIZE that is last in the file has no later chunk to expose it, so it is caught here.
        if (_pendingSize) throw ReadError{Where(*_pendingSize) + " has no 'XYZI' after it"};
        return std::move(_file);
    }

private:
    // Needs offset <= parentEnd, or the unsigned subtraction would wrap; Parse ensures this before
    // both of its calls.
    Chunk ChunkAt(std::size_t offset, std::size_t parentEnd) const {
        if (parentEnd - offset < ChunkHeaderSize)
            throw ReadError{"truncated chunk header at offset " + std::to_string(offset)};
        Chunk chunk;
        chunk.id = std::string_view(reinterpret_cast<const char*>(_bytes.data() + offset), 4);
        chunk.offset = offset;
        const std::int32_t contentSize = ReadInt32(_bytes, offset + 4);
        const std::int32_t childrenSize = ReadInt32(_bytes, offset + 8);
        if (contentSize < 0 || childrenSize < 0) throw ReadError{"negative size in " + Where(chunk)};
        const std::size_t left = parentEnd - offset - ChunkHeaderSize;
        const auto content = static_cast<std::size_t>(contentSize);
        const auto children = static_cast<std::size_t>(childrenSize);
        // Written as subtractions so that no sum can overflow; left - content cannot wrap because
        // content > left is tested first.
        if (content > left || children > left - content) throw ReadError{"truncated " + Where(chunk)};
        chunk.content = _bytes.subspan(offset + ChunkHeaderSize, content);
        chunk.children = _bytes.subspan(offset + ChunkHeaderSize + content, children);
        return chunk;
    }

    static void RequireContent(const Chunk& chunk, std::size_t needed) {
        if (chunk.content.size() < needed)
            throw ReadError{Where(chunk) + " holds " + std::to_string(chunk.content.size()) + " bytes, needs " +
                            std::to_string(needed)};
    }

    void Visit(const Chunk& chunk) {
        if (chunk.id == "SIZE") {
            ReadSize(chunk);
        } else if (chunk.id == "XYZI") {
            ReadVoxels(chunk);
        } else if (chunk.id == "RGBA") {
            RequireContent(chunk, PaletteBytes);
            // Entries are copied in the file's order, without shifting by one, which is the layout
            // ColorOf expects. If several RGBA chunks occur, the last one wins.
            std::memcpy(_file.palette.data(), chunk.content.data(), PaletteBytes);
        }
        // Everything else (pack count, scene graph, materials, layers, render and camera settings, notes, index
        // maps) carries nothing a model needs; the pack count in particular is not trusted for anything.
    }

    // Opens a model that ReadVoxels completes. Two SIZE chunks in a row are an error, because the
    // first would be left without voxels.
    void ReadSize(const Chunk& chunk) {
        if (_pendingSize) throw ReadError{Where(*_pendingSize) + " has no 'XYZI' after it"};
        RequireContent(chunk, 12);
        VoxModel model;
        int* axes[] = {&model.sizeX, &model.sizeY, &model.sizeZ};
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const std::int32_t size = ReadInt32(chunk.content, axis * 4);
            if (size > MaxModelSize)
                throw ReadError{"model size " + std::to_string(size) + " exceeds 256 in " + Where(chunk)};
            if (size < 1) throw ReadError{"model size " + std::to_string(size) + " is below 1 in " + Where(chunk)};
            *axes[axis] = size;
        }
        // Set only after all three axes have passed, so a pending chunk implies that _pendingModel
        // has valid sizes.
        _pendingSize = chunk;
        _pendingModel = std::move(model);
    }

    void ReadVoxels(const Chunk& chunk) {
        if (!_pendingSize) throw ReadError{Where(chunk) + " has no 'SIZE' before it"};
        RequireContent(chunk, 4);
        const std::int32_t count = ReadInt32(chunk.content, 0);
        if (count < 0) throw ReadError{"negative voxel count " + std::to_string(count) + " in " + Where(chunk)};
        // Checked before the resize, so a false count cannot cause a large allocation: 20 bytes of
        // content leave room for (20 - 4) / 4 = 4 voxels.
        const std::size_t capacity = (chunk.content.size() - 4) / sizeof(VoxVoxel);
        if (static_cast<std::size_t>(count) > capacity)
            throw ReadError{"truncated " + Where(chunk) + ": " + std::to_string(count) + " voxels, room for " +
                            std::to_string(capacity)};

        VoxModel& model = _pendingModel;
        model.voxels.resize(static_cast<std::size_t>(count));
        // An empty vector may have a null data(), which memcpy must not be given even for zero
        // bytes.
        if (count > 0)
            std::memcpy(model.voxels.data(), chunk.content.data() + 4, model.voxels.size() * sizeof(VoxVoxel));
        // Without an early exit the check vectorises; the search for the culprit runs only on damaged input.
        if (!AllValid(model)) {
            for (std::size_t i = 0; i < model.voxels.size(); ++i)
                if (!Valid(model.voxels[i], model)) throw ReadError{BadVoxel(model, i, chunk)};
        }
        _file.models.push_back(std::move(model));
        // Clearing both pending members makes the next XYZI require a SIZE of its own.
        _pendingModel = {};
        _pendingSize.reset();
    }

    // Must agree exactly with AllValid. If it accepted a voxel that AllValid rejects, the search
    // in ReadVoxels would find no culprit and the model would be kept.
    static bool Valid(const VoxVoxel& v, const VoxModel& model) noexcept {
        return v.x < model.sizeX && v.y < model.sizeY && v.z < model.sizeZ && v.colorIndex != 0;
    }

    // Sizes are 1..256, so every field of a voxel is in range when (byte - low) <= span on its own byte lane;
    // sixteen lanes at a time with no early exit lets the compiler test whole vector registers.
    static bool AllValid(const VoxModel& model) noexcept {
        // For sizeX 10 the span is 9, so x = 9 passes and x = 10 fails; for size 256 it is 255 and
        // any byte passes. A colour index of 0 minus 1 wraps to 255, which exceeds 254 and fails.
        const std::uint8_t low[4] = {0, 0, 0, 1};
        const std::uint8_t span[4] = {static_cast<std::uint8_t>(model.sizeX - 1),
                                      static_cast<std::uint8_t>(model.sizeY - 1),
                                      static_cast<std::uint8_t>(model.sizeZ - 1), 254};
        std::uint8_t lows[16], spans[16];
        // Sixteen is a multiple of the four fields, so lane j tests the same field in every block.
        for (std::size_t j = 0; j < 16; ++j) {
            lows[j] = low[j % 4];
            spans[j] = span[j % 4];
        }
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(model.voxels.data());
        const std::size_t size = model.voxels.size() * sizeof(VoxVoxel);
        std::uint8_t bad = 0;
        std::size_t i = 0;
        for (; i + 16 <= size; i += 16) {
            for (std::size_t j = 0; j < 16; ++j)
                bad |= static_cast<std::uint8_t>(static_cast<std::uint8_t>(bytes[i + j] - lows[j]) > spans[j]);
        }
        // Handles the up to three voxels left over. Here i starts at a multiple of 16, so i % 4
        // still selects the right field.
        for (; i < size; ++i)
            bad |= static_cast<std::uint8_t>(static_cast<std::uint8_t>(bytes[i] - lows[i % 4]) > spans[i % 4]);
        return bad == 0;
    }

    static std::string BadVoxel(const VoxModel& model, std::size_t index, const Chunk& chunk) {
        const VoxVoxel& v = model.voxels[index];
        const std::string which = "voxel " + std::to_string(index) + " of " + Where(chunk);
        if (v.colorIndex == 0) return which + " has colour index 0";
        return which + " at (" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
               ") lies outside the model size " + std::to_string(model.sizeX) + " x " + std::to_string(model.sizeY) +
               " x " + std::to_string(model.sizeZ);
    }

    std::span<const std::uint8_t> _bytes;
    // Starts with the default palette, which therefore remains when no RGBA chunk replaces it.
    VoxFile _file;
    // Doubles as the flag that _pendingModel is in use and as the source of the offset for error
    // messages.
    std::optional<Chunk> _pendingSize;
    VoxModel _pendingModel;
};

} // namespace

// Only ReadError becomes a result; other exceptions, such as a failed allocation, pass through to
// the caller.
VoxReadResult VoxReader::FromBytes(std::span<const std::uint8_t> bytes) {
    try {
        return {Parser(bytes).Parse(), {}};
    } catch (const ReadError& error) {
        return {std::nullopt, error.message};
    }
}

VoxReadResult VoxReader::FromPath(const std::filesystem::path& path) {
    const std::string name = "'" + path.string() + "'";
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code) return {std::nullopt, "cannot open " + name + ": " + code.message()};
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return {std::nullopt, "cannot open " + name};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // Asks for exactly the size taken above, so a file that has shrunk since then fails here. An
    // empty file reads zero bytes and is then rejected by FromBytes.
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return {std::nullopt, "cannot read " + name};
    VoxReadResult result = FromBytes(bytes);
    if (!result) result.error = name + ": " + result.error;
    return result;
}

} // namespace Engine
