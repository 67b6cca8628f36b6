/*
 * Vets a path as text alone, without touching the disk: whole-path checks come first, then a walk
 * over the segments. The result is the reason for refusal, so an optional that holds a value means
 * the path was refused.
 */
#include "engine/assets/RelativePath.hpp"

#include <cctype>

namespace Engine::RelativePath {
namespace {

std::string Refused(std::string_view path, std::string_view reason) {
    return "Path \"" + std::string(path) + "\" is refused: " + std::string(reason);
}

} // namespace

std::optional<std::string> Check(std::string_view path, bool allowRoot) {
    if (path.empty()) {
        if (allowRoot) return std::nullopt;
        return Refused(path, "it is empty");
    }
    if (path.find('\\') != std::string_view::npos) return Refused(path, "backslashes are not separators here");
    if (path.find('\0') != std::string_view::npos) return Refused(path, "it holds a NUL character");
    if (path.front() == '/') return Refused(path, "it is absolute");
    // The cast is needed because isalpha is undefined for negative char values.
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])))
        return Refused(path, "it starts with a drive letter");

    std::size_t start = 0;
    // The bound includes the size itself so that a trailing slash is caught: "a/" yields "a", then
    // an empty segment at position 2.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty()) return Refused(path, "it has an empty segment");
        if (segment == "..") return Refused(path, "'..' segments are not allowed");
        if (segment == ".") return Refused(path, "'.' segments are not allowed");
        start = end + 1;
    }
    return std::nullopt;
}

} // namespace Engine::RelativePath
