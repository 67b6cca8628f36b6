#include "engine/assets/StreamingAssetRequest.hpp"
#include "engine/assets/StreamingAssets.hpp"
#include "engine/assets/ZipArchiveReader.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Time.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "tests/engine/core/Recorder.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>
#include <zip.h>

#include <chrono>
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

const Bytes model = {'V', 'O', 'X', ' ', 150, 0, 0, 0, 1, 2, 3};

struct Outcome {
    std::optional<Body> body;
    int resumedAt = -1;
};

Routine Fetch(std::shared_ptr<const IFileSource> source, std::string path, Outcome& outcome) {
    const StreamingAssetRequest request(std::move(source), std::move(path));
    outcome.body = co_await request;
    outcome.resumedAt = Time::frameCount();
}

class StreamingAssetRequestTest : public HeadlessRuntimeTest {
protected:
    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        fs::create_directories(folder() / "Models");
        std::ofstream(folder() / "Models/tree.vox", std::ios::binary)
            .write(reinterpret_cast<const char*>(model.data()), static_cast<std::streamsize>(model.size()));
        std::ofstream(folder() / "Models/none.vox", std::ios::binary);

        int code = 0;
        zip_t* zip = zip_open(archivePath().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        ASSERT_NE(zip, nullptr);
        for (const char* name : {"assets/StreamingAssets/Models/tree.vox", "assets/StreamingAssets/Models/none.vox"}) {
            const bool empty = std::string(name).ends_with("none.vox");
            zip_source_t* source = zip_source_buffer(zip, model.data(), empty ? 0 : model.size(), 0);
            ASSERT_GE(zip_file_add(zip, name, source, ZIP_FL_ENC_UTF_8), 0);
        }
        ASSERT_EQ(zip_close(zip), 0);
    }

    fs::path folder() const { return dataFolder() / "StreamingAssets"; }
    fs::path archivePath() const { return dataFolder() / "application.zip"; }
    std::shared_ptr<const IFileSource> Archive() const {
        auto reader = std::make_shared<ZipArchiveReader>();
        EXPECT_TRUE(reader->Init(archivePath()));
        return reader;
    }

    // Real-time polling lands in whichever frame the worker has finished by; the bound only stops a hung read.
    void StepUntilDone(const Outcome& outcome) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!outcome.body && std::chrono::steady_clock::now() < deadline)
            Step();
    }

    Recorder& owner() {
        if (!_owner) _owner = &SceneObject::Create("Owner").AddComponent<Recorder>();
        return *_owner;
    }

private:
    Recorder* _owner = nullptr;
};

TEST_F(StreamingAssetRequestTest, FolderAndArchiveAnswerAlikeOnAWorker) {
    const JobExecutorScope pool(ExecutorKind::ThreadPool);
    struct Row {
        const char* path;
        std::optional<Bytes> bytes; // empty: an error naming the path
    };
    const Row rows[] = {
        {"Models/tree.vox", model},
        {"Models/none.vox", Bytes{}},
        {"Models/missing.vox", std::nullopt},
        {"../outside.vox", std::nullopt},
    };
    for (const bool packed : {false, true})
        for (const Row& row : rows) {
            const std::shared_ptr<const IFileSource> source =
                packed ? Archive() : std::make_shared<StreamingAssets>(folder());
            Outcome outcome;
            owner().StartRoutine(Fetch(source, row.path, outcome));
            StepUntilDone(outcome);
            ASSERT_TRUE(outcome.body) << row.path << (packed ? " packed" : " folder");
            EXPECT_EQ(outcome.body->ok(), row.bytes.has_value()) << row.path << (packed ? " packed" : " folder");
            if (row.bytes) {
                EXPECT_EQ(outcome.body->value(), *row.bytes) << row.path << (packed ? " packed" : " folder");
            } else {
                EXPECT_NE(outcome.body->error().find(row.path), std::string::npos) << outcome.body->error();
            }
        }
}

TEST_F(StreamingAssetRequestTest, DroppedSourceStaysAliveForTheRead) {
    const JobExecutorScope pool(ExecutorKind::ThreadPool);
    Outcome outcome;
    owner().StartRoutine(Fetch(Archive(), "Models/tree.vox", outcome));
    StepUntilDone(outcome);
    ASSERT_TRUE(outcome.body);
    EXPECT_EQ(outcome.body->value(), model);
}

TEST_F(StreamingAssetRequestTest, InlineReadIsDoneBeforeTheRoutineWaits) {
    const JobExecutorScope inlineJobs(ExecutorKind::Inline);
    Outcome outcome;
    const int frame = Time::frameCount();
    owner().StartRoutine(Fetch(std::make_shared<StreamingAssets>(folder()), "Models/tree.vox", outcome));
    ASSERT_TRUE(outcome.body);
    EXPECT_EQ(outcome.resumedAt, frame);
    EXPECT_EQ(outcome.body->value(), model);
}

TEST_F(StreamingAssetRequestTest, WithoutASourceTheRequestFailsAtOnce) {
    const StreamingAssetRequest request(nullptr, "Models/tree.vox");
    ASSERT_TRUE(request.isDone());
    EXPECT_FALSE(request.result().ok());
    EXPECT_NE(request.result().error().find("Models/tree.vox"), std::string::npos);
}

} // namespace
} // namespace Engine::Testing
