#pragma once
// HeadlessRuntimeTest: a fresh runtime per test over the repository's assets, with a private data folder, a log
// capture and frame stepping; everything (objects, statics with a reset hook) is torn down after each test. Jobs run
// frame-exact unless a fixture or test chooses otherwise, so a result lands in the same frame on every run.

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "tests/support/ScopedTempFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace Engine::Testing {

class HeadlessRuntimeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Runtime& runtime() { return *_runtime; }
    void StepFrames(int frames) { _runtime->StepFrames(frames); }
    void Step() { _runtime->Step(); }
    // Steps until done holds, at most maxFrames frames; says whether it holds.
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            Step();
        return done();
    }
    const std::filesystem::path& dataFolder() const { return _data->path(); }
    LogCapture& log() { return *_log; }
    // Ends the runtime early (tests of teardown behaviour); TearDown then has nothing left to end.
    void EndRuntime() { _runtime.reset(); }
    // Starts a new runtime over the same data folder, as a second launch of the game would.
    void RestartRuntime();
    // Starts a new runtime over a new, empty data folder, as a first launch on another machine would.
    void RestartRuntimeOnFreshData();
    // The assets folder the runtime reads; a fixture with assets of its own names their folder.
    virtual std::filesystem::path AssetsRoot() const { return VANTOR_ASSETS_DIR; }

private:
    // First, so that a derived fixture's own executor scope is made after it and wins.
    JobExecutorScope _jobs{ExecutorKind::FrameExact};
    std::unique_ptr<LogCapture> _log;
    std::unique_ptr<ScopedTempFolder> _data;
    std::unique_ptr<Runtime> _runtime;
};

} // namespace Engine::Testing
