#pragma once
// BaseCatalogDataAsset<T>: a read-only data asset that loads itself from the asset catalog the first time it is asked
// for, by the key "Assets/_Vantor/Data/<short class name>.asset"; the concrete asset T names itself.

#include "Scripts/Custom/Core/TypeShortName.hpp"

#include "engine/assets/AssetCatalog.hpp"
#include "engine/core/Asset.hpp"
#include "engine/core/Runtime.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace Vantor {

template <class T>
class BaseCatalogDataAsset : public Engine::Asset {
public:
    // The loaded asset; loaded (blocking) while there is none alive. Null when the key names no asset of type T, and
    // the next access tries again.
    static std::shared_ptr<T> instance() {
        static const bool resetRegistered = (Engine::Runtime::RegisterReset(&_data, [] { _data.reset(); }), true);
        static_cast<void>(resetRegistered);
        if (_data && _data->IsAlive()) return _data;
        auto handle = Engine::AssetCatalog::LoadAssetAsync<T>(AssetPath());
        _data = handle.WaitForCompletion();
        Engine::AssetCatalog::Release(handle);
        return _data;
    }

protected:
    BaseCatalogDataAsset() = default;

    static constexpr std::string_view DirectoryName() noexcept { return "Data"; }
    static const std::string& DirectoryPath() {
        static const std::string path = "Assets/_Vantor/" + std::string(DirectoryName());
        return path;
    }
    static const std::string& AssetPath() {
        static const std::string path = DirectoryPath() + "/" + std::string(TypeShortName<T>()) + ".asset";
        return path;
    }

private:
    static inline std::shared_ptr<T> _data;
};

} // namespace Vantor
