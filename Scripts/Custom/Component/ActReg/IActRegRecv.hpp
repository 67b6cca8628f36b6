#pragma once
// IActRegRecv: implemented by a component that wants to hear when a contact component on another object acts.

namespace Vantor {

class IActRegRecv {
public:
    virtual void RecvAction() = 0;

protected:
    ~IActRegRecv() = default;
};

} // namespace Vantor
