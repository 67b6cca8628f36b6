#pragma once
// Streams over multicast callbacks: a widget's click (or pointer) Delegate as an Observable<Unit>. The handler is
// removed when the subscription ends, and the stream completes when the widget's object is destroyed, so a
// subscription never touches a destroyed widget.

#include "engine/core/Component.hpp"
#include "engine/core/Delegate.hpp"
#include "engine/core/Ref.hpp"
#include "engine/rx/Observable.hpp"
#include "engine/rx/ObservableDestroyTrigger.hpp"
#include "engine/rx/Unit.hpp"

namespace Engine {

// `source` must be owned by `owner` (a member of the widget component).
inline Observable<Unit> OnClickAsObservable(Component& owner, Delegate<void()>& source) {
    Ref<Component> ref(owner);
    Delegate<void()>* delegate = &source;
    return Observable<Unit>([ref, delegate](Observer<Unit> down) -> Disposable {
        Component* widget = ref.Get();
        if (!widget) {
            if (down.onCompleted) down.onCompleted();
            return {};
        }
        auto relay = std::make_shared<Detail::Relay<Unit>>();
        relay->down = std::move(down);
        std::weak_ptr<Detail::Relay<Unit>> weak = relay;
        const auto id = delegate->Add([relay] { relay->Next(Unit{}); });
        relay->Hold(ObservableDestroyTrigger::Of(widget->sceneObject())
                        .OnDestroyAsObservable()
                        .SubscribeRaw(Observer<Unit>{[weak](const Unit&) {
                                                         if (auto r = weak.lock()) r->Completed();
                                                     },
                                                     nullptr, nullptr}));
        return Detail::Relay<Unit>::Attach(relay, Disposable::Create([ref, delegate, id] {
                                               if (ref) delegate->Remove(id);
                                           }));
    });
}

} // namespace Engine
