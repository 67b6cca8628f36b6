#pragma once
// DebugCvt: the switchable log facade. Call it through VANTOR_DEBUGCVT(Log("...")): without the build switch
// DEBUG_LOG the whole call, arguments included, is type-checked but never evaluated, so a device build logs nothing.

#include "Scripts/Custom/Core/TextForm.hpp"
#include "Scripts/Custom/Core/Utf16.hpp"
#include "Scripts/Custom/Extension/FormatArg.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"

#include <array>
#include <concepts>
#include <string>
#include <string_view>

namespace Vantor::DebugCvt {

namespace Detail {

void Write(Engine::LogLevel level, std::string_view message, const Engine::Object* context);
void Break() noexcept;

template <class M>
void WriteMessage(Engine::LogLevel level, const M& message, const Engine::Object* context) {
    if constexpr (std::is_convertible_v<const M&, std::string_view>) {
        // UTF-8 texts go to the log untouched, byte for byte.
        if constexpr (std::is_pointer_v<std::remove_cvref_t<M>>)
            if (message == nullptr) return Write(level, "Null", context);
        Write(level, std::string_view(message), context);
    } else {
        Write(level, Utf16::ToUtf8(FormatArg::Of(message).ToText(Culture::Current())), context);
    }
}

template <class... A>
void WriteFormat(Engine::LogLevel level, const Engine::Object* context, std::string_view format, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> items{FormatArg::Of(args)...};
    Write(level, Utf16::ToUtf8(FormatArg::Composite(Utf16::FromUtf8(format), items, Culture::Current())), context);
}

} // namespace Detail

// Without the switch a direct call compiles to nothing as well. Each setting has its own inline namespace, so the
// two kinds of translation unit never share a definition.
#ifdef DEBUG_LOG
inline namespace LogSwitchOn {
constexpr bool logSwitch = true;
#else
inline namespace LogSwitchOff {
constexpr bool logSwitch = false;
#endif

// The twelve calls of one level and their assertion twins, which log only when the condition is false.
#define VANTOR_DEBUGCVT_LEVEL(Plain, Formatted, Level)                                                                 \
    template <class M>                                                                                                 \
    void Plain(const M& message) {                                                                                     \
        if constexpr (logSwitch) Detail::WriteMessage(Level, message, nullptr);                                        \
    }                                                                                                                  \
    template <class M>                                                                                                 \
    void Plain(const M& message, const Engine::Object* context) {                                                      \
        if constexpr (logSwitch) Detail::WriteMessage(Level, message, context);                                        \
    }                                                                                                                  \
    template <class... A>                                                                                              \
    void Formatted(std::string_view format, const A&... args) {                                                        \
        if constexpr (logSwitch) Detail::WriteFormat(Level, nullptr, format, args...);                                 \
    }                                                                                                                  \
    template <class... A>                                                                                              \
    void Formatted(const Engine::Object* context, std::string_view format, const A&... args) {                         \
        if constexpr (logSwitch) Detail::WriteFormat(Level, context, format, args...);                                 \
    }                                                                                                                  \
    template <std::same_as<bool> C, class M>                                                                           \
    void Plain(C condition, const M& message) {                                                                        \
        if constexpr (logSwitch)                                                                                       \
            if (!condition) Detail::WriteMessage(Level, message, nullptr);                                             \
    }                                                                                                                  \
    template <std::same_as<bool> C, class M>                                                                           \
    void Plain(C condition, const M& message, const Engine::Object* context) {                                         \
        if constexpr (logSwitch)                                                                                       \
            if (!condition) Detail::WriteMessage(Level, message, context);                                             \
    }                                                                                                                  \
    template <std::same_as<bool> C, class... A>                                                                        \
    void Formatted(C condition, std::string_view format, const A&... args) {                                           \
        if constexpr (logSwitch)                                                                                       \
            if (!condition) Detail::WriteFormat(Level, nullptr, format, args...);                                      \
    }                                                                                                                  \
    template <std::same_as<bool> C, class... A>                                                                        \
    void Formatted(C condition, const Engine::Object* context, std::string_view format, const A&... args) {            \
        if constexpr (logSwitch)                                                                                       \
            if (!condition) Detail::WriteFormat(Level, context, format, args...);                                      \
    }

VANTOR_DEBUGCVT_LEVEL(Log, LogFormat, Engine::LogLevel::Info)
VANTOR_DEBUGCVT_LEVEL(Warning, WarningFormat, Engine::LogLevel::Warning)
VANTOR_DEBUGCVT_LEVEL(Error, ErrorFormat, Engine::LogLevel::Error)

#undef VANTOR_DEBUGCVT_LEVEL

// Pauses into an attached debugger; without one there is nothing to pause and the call returns.
inline void Break() noexcept {
    if constexpr (logSwitch) Detail::Break();
}

} // inline namespace

// There is no editor: always false, and compiled in every build.
constexpr bool IsEditor() noexcept {
    return false;
}

} // namespace Vantor::DebugCvt

#ifdef DEBUG_LOG
#define VANTOR_DEBUGCVT(...) ::Vantor::DebugCvt::__VA_ARGS__
#else
// An unevaluated operand: the call still has to compile, but nothing in it runs.
#define VANTOR_DEBUGCVT(...) static_cast<void>(sizeof((::Vantor::DebugCvt::__VA_ARGS__, 0)))
#endif
