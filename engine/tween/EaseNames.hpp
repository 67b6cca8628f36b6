#pragma once
// The names of the 31 easing curves in their shared order, for every enumeration that numbers them.

// clang-format off
#define ENGINE_EASE_NAMES(X)                                                                                           \
    X(Linear) X(InSine) X(OutSine) X(InOutSine) X(InQuad) X(OutQuad) X(InOutQuad) X(InCubic) X(OutCubic)               \
    X(InOutCubic) X(InQuart) X(OutQuart) X(InOutQuart) X(InQuint) X(OutQuint) X(InOutQuint) X(InExpo) X(OutExpo)       \
    X(InOutExpo) X(InCirc) X(OutCirc) X(InOutCirc) X(InElastic) X(OutElastic) X(InOutElastic) X(InBack) X(OutBack)     \
    X(InOutBack) X(InBounce) X(OutBounce) X(InOutBounce)
// clang-format on

#define ENGINE_EASE_ENUMERATOR(name) name,
