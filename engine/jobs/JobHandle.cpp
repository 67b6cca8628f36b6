#include "engine/jobs/JobHandle.hpp"

#include "engine/jobs/InlineExecutor.hpp"
#include "engine/jobs/JobState.hpp"

#include <vector>

namespace Engine {

bool JobHandle::IsCompleted() const noexcept {
    return !_state || _state->IsFinished();
}

void JobHandle::Complete() {
    if (!_state) return;
    _state->Wait();
    if (auto error = _state->TakeError()) std::rethrow_exception(error);
}

JobHandle JobHandle::CombineDependencies(std::span<const JobHandle> handles) {
    std::vector<std::shared_ptr<JobState>> pending;
    for (const auto& handle : handles)
        if (handle._state) pending.push_back(handle._state);
    if (pending.empty()) return {};
    // Nothing to run, so the combination finishes on whichever thread finishes its last dependency.
    static InlineExecutor immediate;
    auto state = std::make_shared<JobStateOf<void (*)()>>(std::move(pending), [] {});
    state->Start(immediate);
    return JobHandle(std::move(state));
}

JobHandle JobHandle::CombineDependencies(std::initializer_list<JobHandle> handles) {
    return CombineDependencies(std::span<const JobHandle>(handles.begin(), handles.size()));
}

} // namespace Engine
