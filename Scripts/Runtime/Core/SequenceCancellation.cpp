/*
 * Holds at most one cancellation source; renewing cancels the old source before a fresh one
 * replaces it.
 */
#include "Scripts/Runtime/Core/SequenceCancellation.hpp"

namespace Vantor {

Engine::CancellationToken SequenceCancellation::Renew() {
    Cancel();
    _source.emplace();
    return _source->Token();
}

void SequenceCancellation::Cancel() {
    if (_source && !_source->IsCancellationRequested()) _source->Cancel();
}

} // namespace Vantor
