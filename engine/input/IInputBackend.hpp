#pragma once
// IInputBackend: a source of raw input (the window) that the input facade polls once per frame, before it updates;
// the backend reports what happened through the Input::Feed... calls.

namespace Engine {

class IInputBackend {
public:
    virtual ~IInputBackend() = default;
    virtual void Poll() = 0;
};

} // namespace Engine
