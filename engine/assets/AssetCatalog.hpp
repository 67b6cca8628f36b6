#pragma once
// The asset catalog: data assets loaded by key ("Assets/_Vantor/Data/DataPlayer.asset" is a JSON file of that path
// under the assets folder). A load hands out a handle that can block until completion and is released at once;
// the asset stays alive for as long as anyone holds it.

#include "engine/core/AssetDatabase.hpp"

#include <memory>
#include <string>

namespace Engine {

template <class T>
class AssetLoadHandle {
public:
    AssetLoadHandle() = default;
    explicit AssetLoadHandle(std::string key) : _key(std::move(key)), _valid(true) {}

    bool IsValid() const noexcept { return _valid; }
    const std::string& key() const noexcept { return _key; }
    // Loads now if the load has not run yet; empty when the key names no asset of type T.
    std::shared_ptr<T> WaitForCompletion() {
        if (_valid && !_done) {
            _result = AssetDatabase::Load<T>(_key);
            _done = true;
        }
        return _result;
    }
    bool IsDone() const noexcept { return _done; }
    // Drops the handle's hold on the asset; holders elsewhere keep it alive.
    void Release() noexcept {
        _result.reset();
        _valid = false;
    }

private:
    std::string _key;
    std::shared_ptr<T> _result;
    bool _valid = false;
    bool _done = false;
};

class AssetCatalog {
public:
    template <class T>
    static AssetLoadHandle<T> LoadAssetAsync(const std::string& key) {
        return AssetLoadHandle<T>(key);
    }
    template <class T>
    static void Release(AssetLoadHandle<T>& handle) noexcept {
        handle.Release();
    }
};

} // namespace Engine
