#pragma once
// SequenceCancellation: the cancellation source of a controller's running sequence. Each renewal cancels the
// sequence it replaces, so no sequence outlives the reach of Cancel and of the destroy step.

#include "engine/async/CancellationToken.hpp"
#include "engine/async/CancellationTokenSource.hpp"

#include <optional>

namespace Vantor {

class SequenceCancellation {
public:
    // Cancels the current source, if any, and answers the token of a fresh one.
    Engine::CancellationToken Renew();
    // Requests cancellation on the current source when one exists.
    void Cancel();
    bool hasSource() const noexcept { return _source.has_value(); }

private:
    std::optional<Engine::CancellationTokenSource> _source;
};

} // namespace Vantor
