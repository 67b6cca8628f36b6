#pragma once
// Helpers over a key-value map (std::map, std::unordered_map): null-safe clear, visiting, lookup with a default,
// removal by keys or by values and a copy into an untyped table. Members that change the map return it.

#include "Scripts/Custom/Core/CheckedCall.hpp"
#include "Scripts/Custom/Extension/Hashtable.hpp"
#include "engine/core/Errors.hpp"

#include <concepts>
#include <cstddef>
#include <functional>
#include <vector>

namespace Vantor::DictionaryExt {

template <class M>
concept Map = requires(M& m) {
    typename M::key_type;
    typename M::mapped_type;
    m.find(std::declval<const typename M::key_type&>());
};

// A null map is handed back untouched.
template <Map M>
M* ClearIfNotNull(M* self) {
    if (self) self->clear();
    return self;
}

// Visits in the map's own order; the callback takes (key, value) or (key, value, index). A callback that adds or
// removes entries raises InvalidOperationError: the walk goes over the keys it started with and holds no iterator
// across a callback, so a change is found instead of walking freed entries.
template <Map M, class A>
M& ForEach(M& self, A&& action) {
    std::vector<typename M::key_type> keys;
    keys.reserve(self.size());
    for (const auto& entry : self)
        keys.push_back(entry.first);
    const std::size_t size = self.size();
    int index = 0;
    for (const auto& key : keys) {
        const auto it = self.find(key);
        if (it == self.end() || self.size() != size)
            throw Engine::InvalidOperationError("Collection was modified; enumeration operation may not execute.");
        if constexpr (std::invocable<A&, const typename M::key_type&, typename M::mapped_type&, int>)
            Detail::CheckedCall(action, it->first, it->second, index++);
        else
            Detail::CheckedCall(action, it->first, it->second);
    }
    if (self.size() != size)
        throw Engine::InvalidOperationError("Collection was modified; enumeration operation may not execute.");
    return self;
}

template <Map M>
typename M::mapped_type GetOrDefault(const M& self, const typename M::key_type& key,
                                     const typename M::mapped_type& defaultValue = {}) {
    const auto it = self.find(key);
    return it != self.end() ? it->second : defaultValue;
}

template <Map M, class R>
M& RemoveByKey(M& self, const R& keys) {
    for (const auto& key : keys)
        self.erase(key);
    return self;
}

// Every entry holding each value goes; the keys are collected before any is removed.
template <Map M, class R>
M& RemoveByValue(M& self, const R& values) {
    for (const auto& value : values) {
        std::vector<typename M::key_type> keys;
        for (const auto& [key, held] : self)
            if (held == value) keys.push_back(key);
        for (const auto& key : keys)
            self.erase(key);
    }
    return self;
}

template <Map M>
Hashtable ToHashtable(const M& self) {
    Hashtable table;
    for (const auto& [key, value] : self)
        table.Set(key, value);
    return table;
}

} // namespace Vantor::DictionaryExt
