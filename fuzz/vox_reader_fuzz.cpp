// Feeds arbitrary bytes to the .vox reader: it must never crash, and whatever it accepts must be a model set
// the writer can write and the reader reads back unchanged.

#include "engine/assets/VoxReader.hpp"
#include "engine/assets/VoxWriter.hpp"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::VoxReadResult result = Engine::VoxReader::FromBytes({data, size});
    if (!result) {
        if (result.error.empty()) std::abort();
        return 0;
    }
    for (const Engine::VoxModel& model : result.file->models) {
        for (int axis : {model.sizeX, model.sizeY, model.sizeZ})
            if (axis < 1 || axis > 256) std::abort();
        if (model.voxels.size() * 4 > size) std::abort();
    }
    // The writer throws on anything the reader should have refused, which libFuzzer reports as a crash.
    const Engine::VoxReadResult again = Engine::VoxReader::FromBytes(Engine::VoxWriter::ToBytes(*result.file));
    if (!again || *again.file != *result.file) std::abort();
    return 0;
}
