#include "engine/core/Color.hpp"

#include <cmath>

namespace Engine {

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) noexcept {
    const float max = rgb.maxColorComponent();
    const float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float delta = max - min;
    v = max;
    s = max > 0.f ? delta / max : 0.f;
    if (delta <= 0.f) {
        h = 0.f;
        return;
    }
    float sector;
    if (max == rgb.r)
        sector = (rgb.g - rgb.b) / delta;
    else if (max == rgb.g)
        sector = 2.f + (rgb.b - rgb.r) / delta;
    else
        sector = 4.f + (rgb.r - rgb.g) / delta;
    h = sector / 6.f;
    if (h < 0.f) h += 1.f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) noexcept {
    if (!std::isfinite(h)) h = 0.f;
    const float hue = (h - std::floor(h)) * 6.f;
    const int sector = static_cast<int>(hue) % 6;
    const float f = hue - std::floor(hue);
    const float p = v * (1.f - s), q = v * (1.f - s * f), t = v * (1.f - s * (1.f - f));
    Color c;
    switch (sector) {
    case 0:
        c = {v, t, p};
        break;
    case 1:
        c = {q, v, p};
        break;
    case 2:
        c = {p, v, t};
        break;
    case 3:
        c = {p, q, v};
        break;
    case 4:
        c = {t, p, v};
        break;
    default:
        c = {v, p, q};
        break;
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

} // namespace Engine
