#pragma once
// An untyped hash table: keys and values of any type. Two keys are equal when they hold the same type and equal
// values; each key carries its own hash and equality, taken from its type when it is added.

#include <any>
#include <cstddef>
#include <functional>
#include <typeinfo>
#include <unordered_map>

namespace Vantor {

class Hashtable {
public:
    template <class K, class V>
    void Set(const K& key, V value) {
        _entries.insert_or_assign(MakeKey(key), std::any(std::move(value)));
    }

    // The value under the key, or null when there is none.
    template <class K>
    const std::any* Find(const K& key) const {
        const auto it = _entries.find(MakeKey(key));
        return it != _entries.end() ? &it->second : nullptr;
    }

    int Count() const noexcept { return static_cast<int>(_entries.size()); }

private:
    struct Key {
        std::any value;
        std::size_t hash;
        bool (*equals)(const std::any&, const std::any&);
        bool operator==(const Key& o) const { return value.type() == o.value.type() && equals(value, o.value); }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept { return k.hash; }
    };

    template <class K>
    static Key MakeKey(const K& key) {
        return Key{key, std::hash<K>{}(key), [](const std::any& a, const std::any& b) {
                       return std::any_cast<const K&>(a) == std::any_cast<const K&>(b);
                   }};
    }

    std::unordered_map<Key, std::any, KeyHash> _entries;
};

} // namespace Vantor
