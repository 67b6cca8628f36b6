#pragma once
// Checks the relative paths that file sources accept, so that no request can name anything outside its root.
// Accepted: '/'-separated segments, none empty, "." or ".."; no leading '/', drive letter, backslash or NUL.

#include <optional>
#include <string>
#include <string_view>

namespace Engine::RelativePath {

// Why the path is refused, or nothing when it is acceptable. The empty path (the root) is accepted only when allowed.
std::optional<std::string> Check(std::string_view path, bool allowRoot);

} // namespace Engine::RelativePath
