#include "engine/save/SaveTransaction.hpp"

namespace Engine {

// Savepoints of one name nest: each release or rollback acts on the latest one still open.
SaveTransaction::SaveTransaction(SaveStore& store)
    : _store(store), _open(store.Execute("SAVEPOINT save_transaction", "begin a transaction")) {}

SaveTransaction::~SaveTransaction() {
    if (_open)
        _store.Execute("ROLLBACK TO save_transaction; RELEASE save_transaction", "undo an unfinished transaction");
}

bool SaveTransaction::Commit() {
    if (!_open) return false;
    _open = false;
    return _store.Execute("RELEASE save_transaction", "commit a transaction");
}

} // namespace Engine
