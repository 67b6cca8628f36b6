/*
 * Holds what the contact components share: the start step subscribes through the virtual Regist,
 * and Action gates each contact before passing it on.
 */
#include "Scripts/Custom/Component/BaseOnColliderEnterWithTagComp.hpp"

#include "Scripts/Custom/Component/ActReg/IActRegRecv.hpp"

namespace Vantor {

void BaseOnColliderEnterWithTagComp::OnComponentStarted() {
    if (!_isOnlyEditor) Regist();
}

void BaseOnColliderEnterWithTagComp::Dispose() {
    _onHitEnter.Dispose();
}

void BaseOnColliderEnterWithTagComp::Action() {
    // With a start count of 3, contacts 1 and 2 only raise the counter.
    if (_startActionCount != 0) {
        ++_hitEnterCount;
        if (_hitEnterCount < _startActionCount) return;
    }
    if (BaseActRegComp* reg = _actRegComp.Get()) reg->Action();
    if (Engine::SceneObject* receiver = _actRegRecv.Get())
        if (auto* recv = receiver->GetComponent<IActRegRecv>()) recv->RecvAction();
}

} // namespace Vantor
