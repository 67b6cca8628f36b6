/*
 * Passes one Action call on through each entry's own virtual Action, so a group may hold further
 * groups.
 */
#include "Scripts/Custom/Component/ActReg/ActRegMultipleComp.hpp"

#include "Scripts/Custom/Extension/ArrayExt.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Vantor {

ENGINE_REGISTER_COMPONENT(ActRegMultipleComp);

void ActRegMultipleComp::Action() {
    ArrayExt::ForEach(_actRegComps, [](const Engine::Ref<BaseActRegComp>& reg) { reg->Action(); });
}

} // namespace Vantor
