#pragma once
// Sets the calling thread's current culture for the scope's lifetime and restores the previous one after.

#include "Scripts/Custom/Extension/Culture.hpp"

namespace Vantor {

class CultureScope {
public:
    explicit CultureScope(const Culture& culture);
    ~CultureScope();
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;

private:
    const Culture* _previous;
    Culture _culture;
};

} // namespace Vantor
