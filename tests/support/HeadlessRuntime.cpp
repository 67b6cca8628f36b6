/*
 * Builds and ends the runtime around each test. Both restarts replace only the runtime, and the
 * fresh one also the data folder; neither creates the Test scene again.
 */
#include "tests/support/HeadlessRuntime.hpp"

namespace Engine::Testing {
namespace {

RuntimeOptions TestOptions(const std::filesystem::path& assetsRoot, const std::filesystem::path& dataFolder) {
    RuntimeOptions options;
    options.assetsRoot = assetsRoot;
    options.dataFolder = dataFolder;
    return options;
}

} // namespace

void HeadlessRuntimeTest::SetUp() {
    Log::SetStderrEnabled(false);
    _log = std::make_unique<LogCapture>();
    _data = std::make_unique<ScopedTempFolder>("runtime");
    _runtime = std::make_unique<Runtime>(TestOptions(AssetsRoot(), dataFolder()));
    _runtime->CreateScene("Test");
}

void HeadlessRuntimeTest::TearDown() {
    // The runtime ends first, while its data folder and the log capture still exist for anything
    // its teardown does.
    _runtime.reset();
    _data.reset();
    _log.reset();
    Log::SetStderrEnabled(true);
}

void HeadlessRuntimeTest::RestartRuntime() {
    // Reset first, because a plain assignment would build the new runtime while the old one was
    // still alive.
    _runtime.reset();
    _runtime = std::make_unique<Runtime>(TestOptions(AssetsRoot(), dataFolder()));
}

void HeadlessRuntimeTest::RestartRuntimeOnFreshData() {
    _runtime.reset();
    _data = std::make_unique<ScopedTempFolder>("runtime");
    _runtime = std::make_unique<Runtime>(TestOptions(AssetsRoot(), dataFolder()));
}

} // namespace Engine::Testing
