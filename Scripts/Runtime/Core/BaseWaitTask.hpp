#pragma once
// BaseWaitTask: an awaitable pre-step that a stage entry runs before its game system. Held by handle like an asset,
// so stage templates can name one and entries can share it.

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"
#include "engine/core/Asset.hpp"

namespace Vantor {

class BaseWaitTask : public Engine::Asset {
public:
    virtual Engine::Task<void> PlayTask(Engine::CancellationToken ct) = 0;
};

} // namespace Vantor
