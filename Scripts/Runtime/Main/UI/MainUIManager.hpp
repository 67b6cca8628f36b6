#pragma once
// MainUIManager: the level scene's list of interface panels; each panel class learns its list position when the
// manager is created, so a panel is found by its class with one list read.

#include "Scripts/Custom/Core/SingletonComponent.hpp"
#include "Scripts/Runtime/Main/UI/BaseMainUI.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"

#include <vector>

namespace Vantor::Main {

class MainUIManager : public SingletonComponent<MainUIManager> {
public:
    bool isKeepAcrossScenes() const override { return false; }

    // The scene manager's entry at T's index when it is a live T; null when there is no manager, the index lies
    // outside the list (an index left from another scene) or the entry is missing or of another class.
    template <class T>
    static T* GetUI() {
        const MainUIManager* manager = instance();
        if (!manager) return nullptr;
        const int index = BaseMainUI<T>::Index();
        if (index < 0 || index >= static_cast<int>(manager->_uiList.size())) return nullptr;
        return dynamic_cast<T*>(manager->_uiList[static_cast<std::size_t>(index)].Get());
    }

    const std::vector<Engine::Ref<BaseMainUI<>>>& uiList() const noexcept { return _uiList; }

    ENGINE_FIELDS(Component, _uiList)

protected:
    void OnComponentCreated() override;

private:
    std::vector<Engine::Ref<BaseMainUI<>>> _uiList;
};

} // namespace Vantor::Main
