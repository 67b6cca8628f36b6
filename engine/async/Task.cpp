#include "engine/async/Task.hpp"

#include "engine/async/TaskScheduler.hpp"
#include "engine/core/Log.hpp"

namespace Engine::Detail {

bool IsCancellation(const std::exception_ptr& error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

void ReportUnobservedError(const std::exception_ptr& error) noexcept {
    if (!error || IsCancellation(error)) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("Unobserved task error: ") + e.what());
    } catch (...) {
        Log::Error("Unobserved task error: unknown exception");
    }
}

bool TrackDetachedTask(std::coroutine_handle<> handle) {
    TaskScheduler* scheduler = TaskScheduler::TryCurrent();
    if (!scheduler) return false;
    scheduler->TrackDetached(handle);
    return true;
}

void UntrackDetachedTask(std::coroutine_handle<> handle) noexcept {
    if (TaskScheduler* scheduler = TaskScheduler::TryCurrent()) scheduler->UntrackDetached(handle);
}

} // namespace Engine::Detail
