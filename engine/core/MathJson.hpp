/*
 * Supplies the to_json and from_json overloads that the JSON library finds by argument-dependent
 * lookup, which is why they sit in the same namespace as the maths types. Reading checks the
 * array's length with Sized and each element with JsonValue::Number, and throws on bad input;
 * FieldVisitor::ReadValue catches that and keeps the field's old value.
 */
#pragma once
// JSON forms of the maths types, as scenes, templates and data assets write them: vectors as number arrays,
// rotations as Euler degrees [x, y, z] or a quaternion [x, y, z, w], colours as [r, g, b(, a)] or "#RRGGBB(AA)".

#include "engine/core/Bounds.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Color32.hpp"
#include "engine/core/ColorUtility.hpp"
#include "engine/core/JsonValue.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector2Int.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/Vector3Int.hpp"
#include "engine/core/Vector4.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Engine::MathJson {

// Checks only the kind and the length; the elements are checked by the caller as it converts them.
// The same node is returned, so a caller can bind the result and index it at once. With limits 3
// and 4 the error reads "expected an array of 3 to 4 numbers", with equal limits "of 2 numbers".
inline const nlohmann::json& Sized(const nlohmann::json& node, std::size_t minimum, std::size_t maximum) {
    if (!node.is_array() || node.size() < minimum || node.size() > maximum)
        throw std::invalid_argument("expected an array of " + std::to_string(minimum) +
                                    (minimum == maximum ? "" : " to " + std::to_string(maximum)) + " numbers");
    return node;
}

} // namespace Engine::MathJson

namespace Engine {

// A braced list of numbers becomes a JSON array, so the component order here must match the
// indexes used in from_json.
inline void to_json(nlohmann::json& j, const Vector2& v) {
    j = {v.x, v.y};
}
inline void from_json(const nlohmann::json& j, Vector2& v) {
    const auto& a = MathJson::Sized(j, 2, 2);
    v = Vector2(JsonValue::Number<float>(a[0]), JsonValue::Number<float>(a[1]));
}
inline void to_json(nlohmann::json& j, const Vector3& v) {
    j = {v.x, v.y, v.z};
}
inline void from_json(const nlohmann::json& j, Vector3& v) {
    const auto& a = MathJson::Sized(j, 3, 3);
    v = Vector3(JsonValue::Number<float>(a[0]), JsonValue::Number<float>(a[1]), JsonValue::Number<float>(a[2]));
}
inline void to_json(nlohmann::json& j, const Vector4& v) {
    j = {v.x, v.y, v.z, v.w};
}
inline void from_json(const nlohmann::json& j, Vector4& v) {
    const auto& a = MathJson::Sized(j, 4, 4);
    v = Vector4(JsonValue::Number<float>(a[0]), JsonValue::Number<float>(a[1]), JsonValue::Number<float>(a[2]),
                JsonValue::Number<float>(a[3]));
}
inline void to_json(nlohmann::json& j, const Vector2Int& v) {
    j = {v.x, v.y};
}
// Fractions are cut towards zero, so [2.7, -2.7] gives (2, -2), while a number outside the int
// range throws.
inline void from_json(const nlohmann::json& j, Vector2Int& v) {
    const auto& a = MathJson::Sized(j, 2, 2);
    v = Vector2Int(JsonValue::Number<int>(a[0]), JsonValue::Number<int>(a[1]));
}
inline void to_json(nlohmann::json& j, const Vector3Int& v) {
    j = {v.x, v.y, v.z};
}
inline void from_json(const nlohmann::json& j, Vector3Int& v) {
    const auto& a = MathJson::Sized(j, 3, 3);
    v = Vector3Int(JsonValue::Number<int>(a[0]), JsonValue::Number<int>(a[1]), JsonValue::Number<int>(a[2]));
}
inline void to_json(nlohmann::json& j, const Quaternion& q) {
    j = {q.x, q.y, q.z, q.w};
}
// The length decides the meaning: three numbers are Euler degrees, four are the components x, y,
// z, w. Four are normalised, so hand-written or rounded values still give a unit rotation. Since
// to_json writes four, saved rotations come back through the second branch, not through Euler
// angles.
inline void from_json(const nlohmann::json& j, Quaternion& q) {
    const auto& a = MathJson::Sized(j, 3, 4);
    if (a.size() == 3)
        q = Quaternion::Euler(JsonValue::Number<float>(a[0]), JsonValue::Number<float>(a[1]),
                              JsonValue::Number<float>(a[2]));
    else
        q = Quaternion(JsonValue::Number<float>(a[0]), JsonValue::Number<float>(a[1]), JsonValue::Number<float>(a[2]),
                       JsonValue::Number<float>(a[3]))
                .normalized();
}
inline void to_json(nlohmann::json& j, const Color& c) {
    j = {c.r, c.g, c.b, c.a};
}
inline void from_json(const nlohmann::json& j, Color& c) {
    // Strings are handled first because Sized would reject them.
    if (j.is_string()) {
        if (!ColorUtility::TryParseHtmlString(j.get<std::string>(), c))
            throw std::invalid_argument("'" + j.get<std::string>() + "' is not a colour");
        return;
    }
    const auto& a = MathJson::Sized(j, 3, 4);
    // Alpha may be left out and is then opaque: [1, 0, 0] reads as (1, 0, 0, 1).
    c = Color(JsonValue::Number<float>(a[0]), JsonValue::Number<float>(a[1]), JsonValue::Number<float>(a[2]),
              a.size() == 4 ? JsonValue::Number<float>(a[3]) : 1.f);
}
inline void to_json(nlohmann::json& j, const Color32& c) {
    j = {c.r, c.g, c.b, c.a};
}
// Unlike Color, all four channels are required and there is no string form. Each must fit a byte:
// 255 is accepted and 256 throws.
inline void from_json(const nlohmann::json& j, Color32& c) {
    const auto& a = MathJson::Sized(j, 4, 4);
    c = Color32(JsonValue::Number<std::uint8_t>(a[0]), JsonValue::Number<std::uint8_t>(a[1]),
                JsonValue::Number<std::uint8_t>(a[2]), JsonValue::Number<std::uint8_t>(a[3]));
}
inline void to_json(nlohmann::json& j, const Rect& r) {
    j = {r.x, r.y, r.width, r.height};
}
inline void from_json(const nlohmann::json& j, Rect& r) {
    const auto& a = MathJson::Sized(j, 4, 4);
    r = Rect(JsonValue::Number<float>(a[0]), JsonValue::Number<float>(a[1]), JsonValue::Number<float>(a[2]),
             JsonValue::Number<float>(a[3]));
}
// Pairs that start with a string make the library build an object here, not an array.
inline void to_json(nlohmann::json& j, const Bounds& b) {
    j = {{"center", b.center}, {"extents", b.extents}};
}
// Both keys are required, since at throws when one is missing. Each vector goes through the
// Vector3 overload and so must have exactly three numbers.
inline void from_json(const nlohmann::json& j, Bounds& b) {
    b.center = j.at("center").get<Vector3>();
    b.extents = j.at("extents").get<Vector3>();
}

} // namespace Engine
