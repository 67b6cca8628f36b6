/*
 * Turns an object's declared field list into JSON and back through one visitor, so both directions
 * share the same names and order. A VisitFields method passes its fields to Fields, which pairs
 * each with its name; Field then writes or looks up that key, and WriteValue or ReadValue picks
 * the conversion from the field's static type. Containers and records recurse, while object and
 * asset references go to the SerializationContext. A value that cannot be read is logged and
 * skipped, so one bad field does not stop the rest from loading.
 */
#pragma once
// Reflection of serialised fields. Every component, asset and serialisable record declares its fields once:
//     ENGINE_FIELDS(Base, speed, target, colors)      // in a component or asset deriving from Base
//     ENGINE_STRUCT_FIELDS(min, max)                  // in a plain record
// That one list serves loading scenes, templates and data assets from JSON, and Instantiate, which writes a
// hierarchy and reads it back into fresh objects with references inside it remapped to the copies.

#include "engine/core/JsonValue.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/MathJson.hpp"
#include "engine/core/Ref.hpp"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// Forward declarations are enough to parse the templates, but code that instantiates ReadValue for
// a Ref needs Object and the target type complete, because dynamic_cast requires it.
class Object;
class SceneObject;
class Component;
class Asset;

// How references leave and enter JSON: ids of objects inside the hierarchy being written or read, and everything
// outside it (live objects, templates, assets).
class SerializationContext {
public:
    virtual ~SerializationContext() = default;
    virtual nlohmann::json WriteObjectRef(const Object* target) = 0;
    // A null result empties the field without a warning; a thrown std::exception is caught in
    // ReadValue and leaves the field as it was.
    virtual Object* ReadObjectRef(const nlohmann::json& node) = 0;
    virtual nlohmann::json WriteAssetRef(const std::shared_ptr<Asset>& asset) = 0;
    virtual std::shared_ptr<Asset> ReadAssetRef(const nlohmann::json& node) = 0;
    // Where problems are reported: the file or object being read.
    virtual std::string Where() const = 0;
};

class FieldVisitor {
public:
    enum class Mode { Write, Read };

    FieldVisitor(Mode mode, nlohmann::json& node, SerializationContext& context)
        : _mode(mode), _node(node), _context(context) {}

    Mode mode() const noexcept { return _mode; }
    bool reading() const noexcept { return _mode == Mode::Read; }
    SerializationContext& context() const noexcept { return _context; }

    // When reading, a missing key or a node that is not an object leaves the value untouched, so
    // the values an object holds before the visit act as its defaults. When writing, the key is
    // set even if the value equals its default.
    template <class T>
    void Field(std::string_view name, T& value) {
        const std::string key(name);
        if (_mode == Mode::Write) {
            _node[key] = WriteValue(value);
        } else if (_node.is_object()) {
            auto it = _node.find(key);
            if (it != _node.end()) ReadValue(*it, value, key);
        }
    }

    // `names` is the stringised field list "a, b, c"; values are the fields in that order.
    template <class... T>
    void Fields(std::string_view names, T&... values) {
        (Field(NextName(names), values), ...);
    }

    template <class T>
    nlohmann::json WriteValue(const T& value);
    template <class T>
    void ReadValue(const nlohmann::json& node, T& value, std::string_view field);

private:
    // Takes the first name off the list and shortens the caller's view to what follows the comma.
    // From "a, b" the first call returns "a" and leaves " b"; the second trims the space, returns
    // "b" and leaves an empty view. It relies on the comma fold in Fields running left to right,
    // which keeps names and values in step.
    static std::string_view NextName(std::string_view& names) {
        const auto comma = names.find(',');
        std::string_view name = names.substr(0, comma);
        names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
        while (!name.empty() && (name.front() == ' ' || name.front() == '\n'))
            name.remove_prefix(1);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\n'))
            name.remove_suffix(1);
        return name;
    }
    // Called from the catch block of ReadValue; it only logs, so the visit goes on with the next
    // field.
    void Mismatch(std::string_view field, const std::exception& error) const {
        Log::Warning(_context.Where() + ": field '" + std::string(field) + "' could not be read (" + error.what() +
                     "); the default is kept.");
    }

    // These traits choose the branch in WriteValue and ReadValue at compile time. A type that
    // matches none of them and is not an enum falls through to the JSON library's own conversion,
    // which for the maths types means the functions in MathJson.hpp.
    template <class T>
    struct IsRef : std::false_type {};
    template <class T>
    struct IsRef<Ref<T>> : std::true_type {};
    template <class T>
    struct IsSharedAsset : std::false_type {};
    // True only for pointers to types derived from Asset; a shared_ptr to anything else is not
    // treated as an asset reference.
    template <class T>
    struct IsSharedAsset<std::shared_ptr<T>> : std::is_base_of<Asset, T> {};
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct IsStringMap : std::false_type {};
    template <class V>
    struct IsStringMap<std::map<std::string, V>> : std::true_type {};
    // Detects a callable VisitFields(FieldVisitor&), so a record joins in just by using
    // ENGINE_STRUCT_FIELDS, with no common base class.
    template <class T, class = void>
    struct HasFields : std::false_type {};
    template <class T>
    struct HasFields<T, std::void_t<decltype(std::declval<T&>().VisitFields(std::declval<FieldVisitor&>()))>>
        : std::true_type {};

    Mode _mode;
    // Held by reference, as is the context: both must outlive the visitor.
    nlohmann::json& _node;
    SerializationContext& _context;
};

template <class T>
nlohmann::json FieldVisitor::WriteValue(const T& value) {
    if constexpr (IsRef<T>::value) {
        return _context.WriteObjectRef(value.Get());
    } else if constexpr (IsSharedAsset<T>::value) {
        return _context.WriteAssetRef(std::static_pointer_cast<Asset>(value));
    } else if constexpr (IsVector<T>::value) {
        // Starting from an explicit array makes an empty vector come out as [] rather than null,
        // which ReadValue would reject. The map branch starts from an object for the same reason.
        nlohmann::json array = nlohmann::json::array();
        for (const auto& item : value)
            array.push_back(WriteValue(item));
        return array;
    } else if constexpr (IsStringMap<T>::value) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, item] : value)
            object[key] = WriteValue(item);
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        // Enums are stored as numbers, so renumbering the enumerators changes the meaning of data
        // already written.
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (HasFields<T>::value) {
        nlohmann::json object = nlohmann::json::object();
        FieldVisitor nested(Mode::Write, object, _context);
        // VisitFields is non-const because reading shares it; in Write mode the visitor only reads
        // the fields, so dropping const here changes nothing in the value.
        const_cast<T&>(value).VisitFields(nested);
        return object;
    } else {
        return nlohmann::json(value);
    }
}

// The try block surrounds each level of the recursion, so a failure is handled at the innermost
// value that caused it. Containers are built in a local and moved in at the end, so a node of the
// wrong kind leaves the old contents in place.
template <class T>
void FieldVisitor::ReadValue(const nlohmann::json& node, T& value, std::string_view field) {
    try {
        if constexpr (IsRef<T>::value) {
            using Target = std::remove_pointer_t<decltype(value.Get())>;
            Object* object = _context.ReadObjectRef(node);
            auto* typed = dynamic_cast<Target*>(object);
            // A null object is a plain empty reference; only an object that exists but has another
            // type is worth a warning.
            if (object && !typed)
                Log::Warning(_context.Where() + ": field '" + std::string(field) +
                             "' refers to an object of another type; it is left empty.");
            value = Ref<Target>(typed);
        } else if constexpr (IsSharedAsset<T>::value) {
            using Target = typename T::element_type;
            auto asset = _context.ReadAssetRef(node);
            auto typed = std::dynamic_pointer_cast<Target>(asset);
            if (asset && !typed)
                Log::Warning(_context.Where() + ": field '" + std::string(field) +
                             "' refers to an asset of another type; it is left empty.");
            value = typed;
        } else if constexpr (IsVector<T>::value) {
            if (!node.is_array()) throw std::invalid_argument("expected an array");
            T items;
            // Every slot exists before it is read, so an element that fails keeps its initial
            // value and its position. Reading [1, "x", 3] into a vector of int gives 1, 0, 3 and
            // one warning that names the whole field.
            items.resize(node.size());
            for (std::size_t i = 0; i < node.size(); ++i)
                ReadValue(node[i], items[i], field);
            value = std::move(items);
        } else if constexpr (IsStringMap<T>::value) {
            if (!node.is_object()) throw std::invalid_argument("expected an object");
            T items;
            for (auto it = node.begin(); it != node.end(); ++it)
                ReadValue(it.value(), items[it.key()], field);
            value = std::move(items);
        } else if constexpr (std::is_enum_v<T>) {
            // Number checks the range of the underlying type, not whether an enumerator has that
            // value. An enumerator's name given as a string is rejected.
            value = static_cast<T>(JsonValue::Number<std::underlying_type_t<T>>(node));
        } else if constexpr (HasFields<T>::value) {
            if (!node.is_object()) throw std::invalid_argument("expected an object");
            // The const_cast only satisfies the constructor, which takes a mutable node for
            // writing; in Read mode the node is searched and not changed.
            FieldVisitor nested(Mode::Read, const_cast<nlohmann::json&>(node), _context);
            value.VisitFields(nested);
        } else {
            value = JsonValue::Get<T>(node);
        }
    } catch (const std::exception& error) {
        Mismatch(field, error);
    }
}

} // namespace Engine

// Declares the reflected fields of a component or asset deriving from Base.
#define ENGINE_FIELDS(Base, ...)                                                                                       \
public:                                                                                                                \
    void VisitFields(::Engine::FieldVisitor& visitor) override {                                                       \
        Base::VisitFields(visitor);                                                                                    \
        visitor.Fields(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                       \
    }

// Declares the reflected fields of a plain record.
#define ENGINE_STRUCT_FIELDS(...)                                                                                      \
    void VisitFields(::Engine::FieldVisitor& visitor) {                                                                \
        visitor.Fields(#__VA_ARGS__, __VA_ARGS__);                                                                     \
    }
