#include "engine/jobs/JobHandle.hpp"

#include "engine/jobs/InlineExecutor.hpp"
#include "engine/jobs/JobState.hpp"
#include "engine/jobs/JobSystem.hpp"

#include <algorithm>
#include <vector>

namespace Engine {

bool JobHandle::IsCompleted() const noexcept {
    return !_state || _state->Poll(JobSystem::Frame());
}

void JobHandle::Complete() {
    if (!_state) return;
    _state->Collect();
    if (auto error = _state->TakeError()) std::rethrow_exception(error);
}

JobHandle JobHandle::CombineDependencies(std::span<const JobHandle> handles) {
    std::vector<std::shared_ptr<JobState>> pending;
    std::uint64_t frame = 0;
    bool frameExact = false;
    for (const auto& handle : handles) {
        if (!handle._state) continue;
        pending.push_back(handle._state);
        // Owed to its poller when the last of its inputs is, and answered by frame if any of them is.
        frame = std::max(frame, handle._state->scheduledFrame());
        frameExact = frameExact || handle._state->frameExact();
    }
    if (pending.empty()) return {};
    // Nothing to run, so the combination finishes on whichever thread finishes its last dependency. Never destroyed:
    // that thread may still be handing the combination over while a waiter it let go ends the process.
    static InlineExecutor& immediate = *new InlineExecutor;
    auto state = std::make_shared<JobStateOf<void (*)()>>(std::move(pending), [] {});
    state->Start(immediate, frame, frameExact);
    return JobHandle(std::move(state));
}

JobHandle JobHandle::CombineDependencies(std::initializer_list<JobHandle> handles) {
    return CombineDependencies(std::span<const JobHandle>(handles.begin(), handles.size()));
}

} // namespace Engine
