#pragma once
// An asynchronous read of one file of the streaming-assets tree (the folder on disk or a packed archive): the read
// runs as a job on a worker, and the main thread polls isDone once per frame or awaits the result in a frame routine.

#include "engine/assets/FileResult.hpp"
#include "engine/assets/IFileSource.hpp"
#include "engine/jobs/JobHandle.hpp"

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class StreamingAssetRequest {
public:
    using Body = FileResult<std::vector<std::uint8_t>>;

    // Starts the read at once. The job shares the source, so the caller may drop its own share at any time; without
    // a source the request is done at once with an error.
    StreamingAssetRequest(std::shared_ptr<const IFileSource> source, std::string relPath);

    const std::string& path() const noexcept { return _state->path; }
    // Whether the result may be read; the job system decides in which frame a poll first answers yes.
    bool isDone() const noexcept { return _handle.IsCompleted(); }
    // The file's bytes, or why there are none; InvalidOperationError while the read runs.
    const Body& result() const;

    // `co_await request` in a frame routine resumes it in the first frame whose poll finds the read done.
    bool await_ready() const noexcept { return isDone(); }
    void await_suspend(std::coroutine_handle<> routine) const;
    const Body& await_resume() const { return result(); }

private:
    struct State {
        std::shared_ptr<const IFileSource> source;
        std::string path;
        Body body; // written by the job before its handle completes
    };
    struct ReadJob {
        std::shared_ptr<State> state;
        void Execute() const;
    };

    std::shared_ptr<State> _state;
    JobHandle _handle;
};

} // namespace Engine
