#pragma once
// JsonValue: one value out of a document, checked. Numbers must fit the type they are read into, since a JSON
// number is unbounded and a silent wrap or an out-of-range float conversion would turn bad data into wrong state.

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine::JsonValue {

template <class T>
T Number(const nlohmann::json& node) {
    if (!node.is_number()) throw std::invalid_argument(std::string("expected a number, not ") + node.type_name());
    using Limits = std::numeric_limits<T>;
    const auto outOfRange = [&node] {
        return std::out_of_range(node.dump() + " is out of range (" + nlohmann::json(Limits::lowest()).dump() + " to " +
                                 nlohmann::json(Limits::max()).dump() + ")");
    };
    if constexpr (std::is_floating_point_v<T>) {
        const double value = node.get<double>();
        if (std::isfinite(value) && std::fabs(value) > static_cast<double>(Limits::max())) throw outOfRange();
        return static_cast<T>(value);
    } else {
        if (node.is_number_unsigned()) {
            const auto value = node.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(Limits::max())) throw outOfRange();
            return static_cast<T>(value);
        }
        if (node.is_number_integer()) {
            const auto value = node.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (value < 0 || static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(Limits::max()))
                    throw outOfRange();
            } else if (value < static_cast<std::int64_t>(Limits::min()) ||
                       value > static_cast<std::int64_t>(Limits::max())) {
                throw outOfRange();
            }
            return static_cast<T>(value);
        }
        // A fraction is cut towards zero, as a cast would; the bounds are exact powers of two, so the test is too.
        const double value = std::trunc(node.get<double>());
        const double upper = std::ldexp(1.0, Limits::digits);
        const double lower = Limits::is_signed ? -upper : 0.0;
        if (!(value >= lower && value < upper)) throw outOfRange();
        return static_cast<T>(value);
    }
}

// The value as T, numbers checked as above.
template <class T>
T Get(const nlohmann::json& node) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
        return Number<T>(node);
    else
        return node.get<T>();
}

} // namespace Engine::JsonValue
