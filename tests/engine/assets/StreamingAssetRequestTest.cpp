/*
 * Checks when and with what a StreamingAssetRequest finishes, for a folder and for a zip archive.
 * Fetch is the routine under test: it awaits a request and notes the result and the frame in which
 * it resumed. FramesUntilResumed starts it and steps one frame, so tests can demand a delay of
 * exactly one, even with busy workers. The remaining tests cover inline execution, reading a
 * result too early and a request without a source.
 */
#include "engine/assets/StreamingAssetRequest.hpp"
#include "engine/assets/StreamingAssets.hpp"
#include "engine/assets/ZipArchiveReader.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Time.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "tests/engine/core/Recorder.hpp"
#include "tests/support/HeadlessRuntime.hpp"
#include "tests/support/HeldWorkers.hpp"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Body = StreamingAssetRequest::Body;

// Compared byte for byte. The zero bytes in it catch code that treats file content as text.
const Bytes model = {'V', 'O', 'X', ' ', 150, 0, 0, 0, 1, 2, 3};

struct Outcome {
    std::optional<Body> body;
    // Stays -1 until the routine resumes, which no real frame number can equal.
    int resumedAt = -1;
};

// Source and path are taken by value because the coroutine outlives the call that starts it. The
// outcome is a reference, so it has to outlive the routine.
Routine Fetch(std::shared_ptr<const IFileSource> source, std::string path, Outcome& outcome) {
    const StreamingAssetRequest request(std::move(source), std::move(path));
    outcome.body = co_await request;
    outcome.resumedAt = Time::frameCount();
}

class StreamingAssetRequestTest : public HeadlessRuntimeTest {
protected:
    void SetUp() override {
        // The base goes first, as the paths below lie in its data folder.
        HeadlessRuntimeTest::SetUp();
        fs::create_directories(folder() / "Models");
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // anything reads them.
        std::ofstream(folder() / "Models/tree.vox", std::ios::binary)
            .write(reinterpret_cast<const char*>(model.data()), static_cast<std::streamsize>(model.size()));
        std::ofstream(folder() / "Models/none.vox", std::ios::binary);

        int code = 0;
        zip_t* zip = zip_open(archivePath().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        ASSERT_NE(zip, nullptr);
        for (const char* name : {"assets/StreamingAssets/Models/tree.vox", "assets/StreamingAssets/Models/none.vox"}) {
            const bool empty = std::string(name).ends_with("none.vox");
            // libzip reads the buffer when the archive is closed, which is fine for model because
            // it lives as long as the program. A length of 0 makes the entry for none.vox empty.
            zip_source_t* source = zip_source_buffer(zip, model.data(), empty ? 0 : model.size(), 0);
            ASSERT_GE(zip_file_add(zip, name, source, ZIP_FL_ENC_UTF_8), 0);
        }
        ASSERT_EQ(zip_close(zip), 0);
    }

    fs::path folder() const { return dataFolder() / "StreamingAssets"; }
    fs::path archivePath() const { return dataFolder() / "application.zip"; }
    std::shared_ptr<const IFileSource> Archive() const {
        auto reader = std::make_shared<ZipArchiveReader>();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // to return one.
        EXPECT_TRUE(reader->Init(archivePath()));
        return reader;
    }

    // Starts the read in a routine; the frame loop then resumes it one frame later, whatever the executor.
    int FramesUntilResumed(std::shared_ptr<const IFileSource> source, const std::string& path, Outcome& outcome) {
        const int start = Time::frameCount();
        owner().StartRoutine(Fetch(std::move(source), path, outcome));
        Step();
        // If the routine has not resumed, resumedAt is still -1 and the difference is negative, so
        // it cannot pass for the expected 1.
        return outcome.resumedAt - start;
    }

    Recorder& owner() {
        // Created on first use and then shared, so routines started in one test run on the same
        // owner.
        if (!_owner) _owner = &SceneObject::Create("Owner").AddComponent<Recorder>();
        return *_owner;
    }

private:
    Recorder* _owner = nullptr;
};

TEST_F(StreamingAssetRequestTest, FolderAndArchiveAnswerAlikeInTheNextFrame) {
    struct Row {
        const char* path;
        std::optional<Bytes> bytes; // empty: an error naming the path
    };
    // An empty file must succeed with no bytes, and so stay distinct from a missing or refused
    // one, which fails with an error.
    const Row rows[] = {
        {"Models/tree.vox", model},
        {"Models/none.vox", Bytes{}},
        {"Models/missing.vox", std::nullopt},
        {"../outside.vox", std::nullopt},
    };
    for (const bool packed : {false, true})
        for (const Row& row : rows) {
            const std::string what = std::string(row.path) + (packed ? " packed" : " folder");
            const std::shared_ptr<const IFileSource> source =
                packed ? Archive() : std::make_shared<StreamingAssets>(folder());
            Outcome outcome;
            EXPECT_EQ(FramesUntilResumed(source, row.path, outcome), 1) << what;
            ASSERT_TRUE(outcome.body) << what;
            EXPECT_EQ(outcome.body->ok(), row.bytes.has_value()) << what;
            if (row.bytes) {
                EXPECT_EQ(outcome.body->value(), *row.bytes) << what;
            } else {
                EXPECT_NE(outcome.body->error().find(row.path), std::string::npos) << outcome.body->error();
            }
        }
}

TEST_F(StreamingAssetRequestTest, ResultLandsInTheSameFrameWhenEveryWorkerIsBusy) {
    for (const ExecutorKind kind : {ExecutorKind::FrameExact, ExecutorKind::ThreadPool}) {
        const JobExecutorScope executor(kind);
        // Declared after the executor scope, so it is destroyed first, while that executor is
        // still in place.
        HeldWorkers held;
        Outcome outcome;
        EXPECT_EQ(FramesUntilResumed(Archive(), "Models/tree.vox", outcome), 1) << int(kind);
        ASSERT_TRUE(outcome.body) << int(kind);
        EXPECT_EQ(outcome.body->value(), model) << int(kind);
    }
}

TEST_F(StreamingAssetRequestTest, ResultCannotBeReadWhileTheReadIsOwed) {
    const StreamingAssetRequest request(std::make_shared<StreamingAssets>(folder()), "Models/tree.vox");
    // Frame-exact: in the frame it was made in, the read counts as running.
    EXPECT_FALSE(request.isDone());
    EXPECT_THROW(static_cast<void>(request.result()), InvalidOperationError);
    Step();
    ASSERT_TRUE(request.isDone());
    EXPECT_EQ(request.result().value(), model);
}

TEST_F(StreamingAssetRequestTest, InlineReadIsDoneBeforeTheRoutineWaits) {
    // Replaces the executor for this test, so the read runs within the call that requests it.
    const JobExecutorScope inlineJobs(ExecutorKind::Inline);
    Outcome outcome;
    const int frame = Time::frameCount();
    owner().StartRoutine(Fetch(std::make_shared<StreamingAssets>(folder()), "Models/tree.vox", outcome));
    // No Step comes before this: the routine found its request done and ran to the end inside
    // StartRoutine, in the same frame.
    ASSERT_TRUE(outcome.body);
    EXPECT_EQ(outcome.resumedAt, frame);
    EXPECT_EQ(outcome.body->value(), model);
}

TEST_F(StreamingAssetRequestTest, WithoutASourceTheRequestFailsAtOnce) {
    const StreamingAssetRequest request(nullptr, "Models/tree.vox");
    // There is nothing to read, so the request is done without a frame step, and its error still
    // names the path.
    ASSERT_TRUE(request.isDone());
    EXPECT_FALSE(request.result().ok());
    EXPECT_NE(request.result().error().find("Models/tree.vox"), std::string::npos);
}

} // namespace
} // namespace Engine::Testing
