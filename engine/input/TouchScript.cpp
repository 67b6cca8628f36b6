/*
 * Turns JSON into a checked list of touch events. Load reads the file and hands its text to Parse,
 * which passes the document to FromJson; ParseEvent then checks each event by itself, and the
 * TouchScript constructor checks the order of events per finger. These checks report by throwing
 * TouchScriptError, which Load catches and turns into a logged error and an empty optional.
 */
#include "engine/input/TouchScript.hpp"

#include "engine/core/Log.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace Engine {
namespace {

using nlohmann::json;

// The index counts from zero, so the second entry of the array reads as "event 1".
[[noreturn]] void Fail(std::string_view where, std::size_t index, const std::string& what) {
    throw TouchScriptError(std::string(where) + ": event " + std::to_string(index) + ": " + what);
}

PointerAction ParseAction(const json& node, std::string_view where, std::size_t index) {
    static constexpr std::pair<std::string_view, PointerAction> names[] = {{"down", PointerAction::Down},
                                                                           {"move", PointerAction::Move},
                                                                           {"up", PointerAction::Up},
                                                                           {"cancel", PointerAction::Cancel}};
    // The match is exact and case-sensitive, so "Down" is refused. A value that is not a string
    // skips the loop and ends in the same message.
    if (node.is_string()) {
        const auto& text = node.get_ref<const std::string&>();
        for (const auto& [name, action] : names)
            if (text == name) return action;
    }
    Fail(where, index, "'action' must be one of \"down\", \"move\", \"up\", \"cancel\"");
}

float FiniteNumber(const json& event, const char* key, std::string_view where, std::size_t index) {
    auto it = event.find(key);
    if (it == event.end() || !it->is_number()) Fail(where, index, std::string("'") + key + "' must be a number");
    const double value = it->get<double>();
    if (!std::isfinite(value)) Fail(where, index, std::string("'") + key + "' must be finite");
    return static_cast<float>(value);
}

TouchScriptEvent ParseEvent(const json& node, std::string_view where, std::size_t index) {
    if (!node.is_object()) Fail(where, index, "an event must be a JSON object");
    TouchScriptEvent event;
    const bool hasFrame = node.contains("frame");
    const bool hasTime = node.contains("time");
    // Equal flags cover two cases at once, neither key and both keys. An event given by time keeps
    // frame at its default -1, the negative value that marks it as timed.
    if (hasFrame == hasTime) Fail(where, index, "give exactly one of 'frame' and 'time'");
    if (hasFrame) {
        const json& frame = node["frame"];
        // Read as long long so that the range is checked before the narrowing to int: 4294967296
        // is refused here instead of wrapping to 0. The number must be written as an integer; 1.0
        // is refused.
        if (!frame.is_number_integer() || frame.get<long long>() < 0 || frame.get<long long>() > (1 << 30))
            Fail(where, index, "'frame' must be a non-negative integer");
        event.frame = frame.get<int>();
    } else {
        event.time = FiniteNumber(node, "time", where, index);
        if (event.time < 0.f) Fail(where, index, "'time' must not be negative");
    }
    auto action = node.find("action");
    if (action == node.end()) Fail(where, index, "'action' is missing");
    event.action = ParseAction(*action, where, index);
    event.position = {FiniteNumber(node, "x", where, index), FiniteNumber(node, "y", where, index)};
    // Optional: without it the event keeps finger 0, enough for a single-touch script.
    if (auto finger = node.find("finger"); finger != node.end()) {
        if (!finger->is_number_integer() || finger->get<long long>() < 0 || finger->get<long long>() > (1 << 20))
            Fail(where, index, "'finger' must be a small non-negative integer");
        event.fingerId = finger->get<int>();
    }
    return event;
}

} // namespace

TouchScript::TouchScript(std::vector<TouchScriptEvent> events, std::string_view where) : _events(std::move(events)) {
    // Holds the fingers that are down after the events read so far, in list order. Down, move, up,
    // down for finger 0 passes, as the set goes {0}, {0}, {}, {0}; a second down before the up
    // throws. An empty list passes, and so does a finger still down at the end.
    std::set<int> down;
    for (std::size_t i = 0; i < _events.size(); ++i) {
        const TouchScriptEvent& event = _events[i];
        const bool isDown = down.contains(event.fingerId);
        if (event.action == PointerAction::Down) {
            if (isDown) Fail(where, i, "finger " + std::to_string(event.fingerId) + " is already down");
            down.insert(event.fingerId);
        } else {
            if (!isDown) Fail(where, i, "finger " + std::to_string(event.fingerId) + " is not down");
            if (event.action != PointerAction::Move) down.erase(event.fingerId);
        }
    }
}

TouchScript TouchScript::FromJson(const json& document, std::string_view where) {
    const json* events = &document;
    if (document.is_object()) {
        auto it = document.find("events");
        if (it == document.end()) throw TouchScriptError(std::string(where) + ": the 'events' array is missing");
        events = &*it;
    }
    if (!events->is_array()) throw TouchScriptError(std::string(where) + ": 'events' must be an array");
    std::vector<TouchScriptEvent> parsed;
    parsed.reserve(events->size());
    for (std::size_t i = 0; i < events->size(); ++i)
        parsed.push_back(ParseEvent((*events)[i], where, i));
    return TouchScript(std::move(parsed), where);
}

TouchScript TouchScript::Parse(std::string_view text, std::string_view where) {
    // With exceptions turned off the parser answers a discarded value for malformed text, which
    // becomes a TouchScriptError so that Load can catch it like the other failures.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) throw TouchScriptError(std::string(where) + ": not valid JSON");
    return FromJson(document, where);
}

std::optional<TouchScript> TouchScript::Load(const std::filesystem::path& file) {
    const std::string where = file.filename().string();
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Log::Error("Touch script '" + where + "' could not be opened.");
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which Parse refuses as invalid JSON.
    text << stream.rdbuf();
    try {
        return Parse(text.str(), "touch script '" + where + "'");
    } catch (const TouchScriptError& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

} // namespace Engine
