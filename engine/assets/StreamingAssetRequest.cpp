#include "engine/assets/StreamingAssetRequest.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/Routine.hpp"
#include "engine/jobs/JobSystem.hpp"

#include <exception>
#include <utility>

namespace Engine {

StreamingAssetRequest::StreamingAssetRequest(std::shared_ptr<const IFileSource> source, std::string relPath)
    // What the request answers unless the read replaces it, so a job that dies halfway still leaves an error.
    : _state(std::make_shared<State>(
          State{std::move(source), relPath, Body::Failure("Reading \"" + relPath + "\" failed")})) {
    if (!_state->source) {
        _state->body = Body::Failure("No streaming assets to read \"" + _state->path + "\" from");
        return;
    }
    _handle = JobSystem::Schedule(ReadJob{_state});
}

void StreamingAssetRequest::ReadJob::Execute() const {
    try {
        state->body = state->source->ReadBytes(state->path);
    } catch (const std::exception& failure) {
        // Out of memory for a large file, above all: the request fails, the worker goes on.
        state->body = Body::Failure("Reading \"" + state->path + "\" failed: " + failure.what());
    }
}

const StreamingAssetRequest::Body& StreamingAssetRequest::result() const {
    if (!isDone()) throw InvalidOperationError("The request for \"" + _state->path + "\" is still running.");
    return _state->body;
}

void StreamingAssetRequest::await_suspend(std::coroutine_handle<> routine) const {
    RoutineScheduling::Suspend(routine, RoutineWait::Until, 0, [handle = _handle] { return handle.IsCompleted(); });
}

} // namespace Engine
