#pragma once
// ActRegMultipleComp: runs several other action registers, in order, as one.

#include "Scripts/Custom/Component/ActReg/BaseActRegComp.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"

#include <vector>

namespace Vantor {

class ActRegMultipleComp : public BaseActRegComp {
public:
    // An empty entry ends the call with the null-reference error at that entry.
    void Action() override;

private:
    std::vector<Engine::Ref<BaseActRegComp>> _actRegComps;

    ENGINE_FIELDS(BaseActRegComp, _actRegComps)
};

} // namespace Vantor
