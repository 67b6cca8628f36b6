/*
 * Tells each panel in the list its position, which GetUI later reads back through the panel class.
 */
#include "Scripts/Runtime/Main/UI/MainUIManager.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Vantor::Main {

ENGINE_REGISTER_COMPONENT(MainUIManager);

void MainUIManager::OnComponentCreated() {
    SingletonComponent::OnComponentCreated();
    // Empty entries are skipped but still counted, so with the second of three missing the third
    // panel keeps index 2.
    for (int i = 0; i < static_cast<int>(_uiList.size()); ++i)
        if (BaseMainUI<>* panel = _uiList[static_cast<std::size_t>(i)].Get()) panel->SetIndex(i);
}

} // namespace Vantor::Main
