/*
 * Declares the tween types by name, so headers can use TweenHandle cheaply.
 */
#pragma once

#include <memory>

namespace Platform::Tweening {
enum class Ease;
class Tween;
class TweenId;
class TweenManager;
template <class T>
class ValueTween;
using TweenHandle = std::shared_ptr<Tween>;
} // namespace Platform::Tweening
