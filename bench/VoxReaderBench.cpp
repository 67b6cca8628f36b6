// Reading a full 256^3 model (16M voxels) from bytes in memory: the worst case a .vox file can hold.

#include "engine/assets/VoxReader.hpp"
#include "engine/assets/VoxWriter.hpp"

#include <benchmark/benchmark.h>

namespace {

// Builds a completely filled model and serialises it with VoxWriter, then times VoxReader parsing
// those bytes. The bytes are a function-local static, so they are built once, on the first call,
// and later calls return the same buffer. The benchmark fetches them before its loop, which keeps
// the building out of the measured time.
const std::vector<std::uint8_t>& FullModelBytes() {
    static const std::vector<std::uint8_t> bytes = [] {
        Engine::VoxFile file;
        Engine::VoxModel model{256, 256, 256, {}};
        model.voxels.reserve(256u * 256u * 256u);
        // The colour index cycles through 1 to 255 and skips 0: a coordinate sum of 254 gives 255,
        // and 255 gives 1 again.
        for (int z = 0; z < 256; ++z)
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x)
                    model.voxels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                            static_cast<std::uint8_t>(z),
                                            static_cast<std::uint8_t>(1 + (x + y + z) % 255)});
        file.models.push_back(std::move(model));
        return Engine::VoxWriter::ToBytes(file);
    }();
    return bytes;
}

void BM_ReadFullModel(benchmark::State& state) {
    const std::vector<std::uint8_t>& bytes = FullModelBytes();
    for (auto _ : state) {
        Engine::VoxReadResult result = Engine::VoxReader::FromBytes(bytes);
        if (!result) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result);
    }
    // Throughput counts the size of the serialised input, not the memory the parsed model takes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
    state.counters["voxels"] = 256.0 * 256.0 * 256.0;
}
BENCHMARK(BM_ReadFullModel)->Unit(benchmark::kMillisecond);

} // namespace
