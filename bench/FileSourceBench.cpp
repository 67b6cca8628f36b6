// Reading model-sized files from the streaming-assets folder and from the packed archive, alone and from jobs.
#include "engine/assets/StreamingAssets.hpp"
#include "engine/assets/ZipArchiveReader.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// File i holds 4096 << i bytes, so the eight files run from 4 KiB to 512 KiB.
constexpr int FileCount = 8;

// One tree on disk and the same tree packed, built once for the whole program.
struct Fixture {
    fs::path folder = fs::temp_directory_path() / ("engine-assets-bench-" + std::to_string(::getpid()));
    // The zip sources below point into these buffers without copying or owning them, and libzip
    // reads them only in zip_close. Growing the outer vector moves the inner ones, which keeps
    // their heap buffers in place.
    std::vector<std::vector<char>> contents;
    std::unique_ptr<Engine::StreamingAssets> disk;
    Engine::ZipArchiveReader archive{""};

    Fixture() {
        fs::create_directories(folder / "tree");
        int code = 0;
        zip_t* zip = zip_open((folder / "app.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        for (int i = 0; i < FileCount; ++i) {
            std::vector<char> bytes(static_cast<std::size_t>(4096) << i);
            for (std::size_t b = 0; b < bytes.size(); ++b)
                bytes[b] = static_cast<char>((b * 31) % 97);
            // The temporary stream closes at the end of this statement, so the file is complete
            // before anything reads it.
            std::ofstream(folder / "tree" / Name(i), std::ios::binary).write(bytes.data(), bytes.size());
            contents.push_back(std::move(bytes));
            zip_file_add(zip, Name(i).c_str(),
                         zip_source_buffer(zip, contents.back().data(), contents.back().size(), 0), 0);
        }
        // Closing is what writes the archive, so it has to come before archive.Init opens it.
        zip_close(zip);
        disk = std::make_unique<Engine::StreamingAssets>(folder / "tree");
        archive.Init(folder / "app.zip");
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~Fixture() {
        std::error_code error;
        fs::remove_all(folder, error);
    }
    static std::string Name(int i) { return "model" + std::to_string(i) + ".vox"; }
};

// Built on the first call. In the threaded runs several threads may arrive together;
// initialization of a local static lets one build it while the others wait.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void Read(benchmark::State& state, const Engine::IFileSource& source) {
    const std::string name = Fixture::Name(static_cast<int>(state.range(0)));
    std::int64_t bytes = 0;
    for (auto _ : state) {
        auto result = source.ReadBytes(name);
        bytes += static_cast<std::int64_t>(result.value().size());
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(bytes);
}

void BM_ReadFolder(benchmark::State& state) {
    Read(state, *Shared().disk);
}
void BM_ReadArchive(benchmark::State& state) {
    Read(state, Shared().archive);
}
// A step of 3 picks files 0, 3 and 6, that is 4, 32 and 256 KiB, each read by 1, 2, 4 and 8
// threads.
BENCHMARK(BM_ReadFolder)->DenseRange(0, FileCount - 1, 3)->ThreadRange(1, 8);
BENCHMARK(BM_ReadArchive)->DenseRange(0, FileCount - 1, 3)->ThreadRange(1, 8);

void BM_ArchiveExists(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Shared().archive.Exists("model3.vox"));
}
BENCHMARK(BM_ArchiveExists);

} // namespace
