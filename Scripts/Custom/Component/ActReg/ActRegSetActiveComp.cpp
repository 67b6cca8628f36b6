/*
 * Applies the entries in list order, so an object listed twice ends with its later flag.
 */
#include "Scripts/Custom/Component/ActReg/ActRegSetActiveComp.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Vantor {

ENGINE_REGISTER_COMPONENT(ActRegSetActiveComp);

void ActRegSetActiveComp::Action() {
    for (const TargetData& data : _targetDatas)
        data.target()->SetActive(data.isActive());
}

} // namespace Vantor
