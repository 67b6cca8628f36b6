#pragma once
// Scene: a light handle to a loaded (or once loaded) scene: its runtime handle, name and build index. The objects
// themselves are held by the runtime; `GetRootSceneObjects` asks it.

#include <string>
#include <vector>

namespace Engine {

class SceneObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

class Scene {
public:
    Scene() = default;
    Scene(int handle, std::string name, int buildIndex)
        : _handle(handle), _name(std::move(name)), _buildIndex(buildIndex) {}

    int handle() const noexcept { return _handle; }
    const std::string& name() const noexcept { return _name; }
    int buildIndex() const noexcept { return _buildIndex; }
    bool IsValid() const noexcept { return _handle != 0; }
    bool isLoaded() const;
    std::vector<SceneObject*> GetRootSceneObjects() const;

    friend bool operator==(const Scene& a, const Scene& b) noexcept { return a._handle == b._handle; }

private:
    int _handle = 0;
    std::string _name;
    int _buildIndex = -1;
};

// What the runtime keeps of a loaded scene: its handle and its root objects in order.
struct SceneContent {
    Scene scene;
    std::vector<SceneObject*> roots;
};

} // namespace Engine
