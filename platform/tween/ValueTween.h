#pragma once

// The typed half of a tween: the getter, the setter, the start and end values, and the blend between them.
// Internal to the tween facility; code makes these through Tween::To.

#include "platform/tween/Tween.h"

#include <functional>
#include <utility>

namespace Platform::Tweening {

// Straight-line blends; `t` outside 0..1 extrapolates so that overshooting eases overshoot the value too.
inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline Engine::Vector2 Interpolate(Engine::Vector2 a, Engine::Vector2 b, float t)
{
    return Engine::Vector2::LerpUnclamped(a, b, t);
}
inline Engine::Vector3 Interpolate(Engine::Vector3 a, Engine::Vector3 b, float t)
{
    return Engine::Vector3::LerpUnclamped(a, b, t);
}
inline Engine::Color Interpolate(const Engine::Color& a, const Engine::Color& b, float t)
{
    return { Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t), Interpolate(a.a, b.a, t) };
}

template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
        : Tween(duration)
        , getter(std::move(getter))
        , setter(std::move(setter))
        , end(endValue)
    {
    }

protected:
    void CaptureStart() override { start = getter(); }
    void ApplyProgress(float eased) override { setter(Interpolate(start, end, eased)); }
    void ApplyEnd() override { setter(end); }
    void ReleaseValueCallbacks() override
    {
        getter = {};
        setter = {};
    }

private:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T start {};
    T end {};
};

} // namespace Platform::Tweening
