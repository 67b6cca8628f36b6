#pragma once
// TouchScript: a timed list of pointer events (down, move, up, cancel at a frame or a time after playback starts)
// that drives the input facade the way a player would, for headless runs and tests. Loaded from JSON.

#include "engine/core/Vector2.hpp"
#include "engine/input/Touch.hpp"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct TouchScriptEvent {
    // Due at this many frames after playback starts (frame 0 is the first), or, when frame is negative, at this
    // many seconds of unscaled time.
    int frame = -1;
    float time = 0.f;
    PointerAction action = PointerAction::Down;
    int fingerId = 0;
    Vector2 position;
};

class TouchScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TouchScript {
public:
    TouchScript() = default;
    // Validated: each finger goes down before it moves or lifts, and not twice without lifting.
    explicit TouchScript(std::vector<TouchScriptEvent> events, std::string_view where = "touch script");

    // {"events": [{"frame": 0, "action": "down", "x": 540, "y": 300, "finger": 0}, {"time": 0.5, ...}]}, or the
    // bare array. Throws TouchScriptError naming the source, the event and what is wrong.
    static TouchScript FromJson(const nlohmann::json& document, std::string_view where = "touch script");
    static TouchScript Parse(std::string_view text, std::string_view where = "touch script");
    // Reads a file; on any failure logs the reason as an error and answers nothing.
    static std::optional<TouchScript> Load(const std::filesystem::path& file);

    const std::vector<TouchScriptEvent>& events() const noexcept { return _events; }

private:
    std::vector<TouchScriptEvent> _events;
};

} // namespace Engine
