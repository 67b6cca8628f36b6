#pragma once
// BaseResourcesDataAsset<T>: a read-only data asset that loads itself from the built-in resources folder the first
// time it is asked for, at "Data/<short class name>"; the concrete asset T names itself.

#include "Scripts/Custom/Core/TypeShortName.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/core/Asset.hpp"
#include "engine/core/Runtime.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace Vantor {

template <class T>
class BaseResourcesDataAsset : public Engine::Asset {
public:
    // The loaded asset; loaded while there is none alive. Null when the path holds no asset of type T, and the next
    // access tries again.
    static std::shared_ptr<T> instance() {
        static const bool resetRegistered = (Engine::Runtime::RegisterReset(&_data, [] { _data.reset(); }), true);
        static_cast<void>(resetRegistered);
        if (_data && _data->IsAlive()) return _data;
        _data = Engine::Resources::Load<T>(ResourcesPath());
        return _data;
    }

protected:
    BaseResourcesDataAsset() = default;

    static constexpr std::string_view DirectoryName() noexcept { return "Data"; }
    static const std::string& DirectoryPath() {
        static const std::string path = "Assets/Resources/" + std::string(DirectoryName());
        return path;
    }
    // Where the asset sits in the project; loading goes by ResourcesPath.
    static const std::string& AssetPath() {
        static const std::string path = DirectoryPath() + "/" + std::string(TypeShortName<T>()) + ".asset";
        return path;
    }
    static const std::string& ResourcesPath() {
        static const std::string path = std::string(DirectoryName()) + "/" + std::string(TypeShortName<T>());
        return path;
    }

private:
    static inline std::shared_ptr<T> _data;
};

} // namespace Vantor
