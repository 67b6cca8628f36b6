#pragma once
// SaveTransaction: the writes made to a save store while it lives become durable together on Commit, or not at all
// (a scope left without Commit, or a process killed inside it, leaves the store as it was). Scopes nest.

#include "engine/save/SaveStore.hpp"

namespace Engine {

class SaveTransaction {
public:
    explicit SaveTransaction(SaveStore& store);
    // Undoes every write since the start when Commit was not reached.
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    // Stores the writes, synced when this is the outermost scope; false (logged) when they could not be kept.
    bool Commit();

private:
    SaveStore& _store;
    bool _open = false;
};

} // namespace Engine
