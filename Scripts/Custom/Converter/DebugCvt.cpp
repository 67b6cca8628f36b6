#include "Scripts/Custom/Converter/DebugCvt.hpp"

#include <csignal>
#include <fstream>
#include <string>

namespace Vantor::DebugCvt {

namespace Detail {

void Write(Engine::LogLevel level, std::string_view message, const Engine::Object* context) {
    Engine::Log::Write(level, message, context);
}

} // namespace Detail

namespace {

// A trap with no debugger attached would end the process, which is not what a pause request means.
bool IsDebuggerAttached() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("TracerPid:", 0) == 0) return std::stoi(line.substr(10)) != 0;
    return false;
}

} // namespace

void Detail::Break() noexcept {
    try {
        if (IsDebuggerAttached()) std::raise(SIGTRAP);
    } catch (...) {
        // Unreadable process status: no debugger to pause in.
    }
}

} // namespace Vantor::DebugCvt
