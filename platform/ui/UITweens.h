#pragma once

// Tweens of UI values, thin helpers over Tweening::Tween::To with the component as the target: killing by
// target (Tween::Kill(rectTransform)) finds them, and a destroyed component ends them without calling into it.
// Each starts from the value at the moment the tween starts (after its delay) and returns the tween for the
// fluent options (SetEase, SetDelay, SetId, OnComplete, SetUpdate).

#include "platform/engine/Color.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIGeometry.h"
#include "platform/ui/forward.h"

namespace Platform::UI {

using Tweening::TweenHandle;

// Canvas group alpha.
TweenHandle DOFade(CanvasGroup* group, float endAlpha, float duration);
// A graphic's colour, or only its alpha.
TweenHandle DOColor(Graphic* graphic, Engine::Color endColor, float duration);
TweenHandle DOFade(Graphic* graphic, float endAlpha, float duration);
// Anchored position, all of it or one axis.
TweenHandle DOAnchorPos(RectTransform* rect, Vector2 endValue, float duration);
TweenHandle DOAnchorPosX(RectTransform* rect, float endValue, float duration);
TweenHandle DOAnchorPosY(RectTransform* rect, float endValue, float duration);
TweenHandle DOSizeDelta(RectTransform* rect, Vector2 endValue, float duration);
TweenHandle DOOffsetMin(RectTransform* rect, Vector2 endValue, float duration);
TweenHandle DOOffsetMax(RectTransform* rect, Vector2 endValue, float duration);
// World position (canvas units) along x, or the whole of it.
TweenHandle DOMoveX(RectTransform* rect, float endValue, float duration);
TweenHandle DOMove(RectTransform* rect, Vector2 endValue, float duration);
// Local scale: all three axes to `endValue`, or to a vector.
TweenHandle DOScale(RectTransform* rect, float endValue, float duration);
TweenHandle DOScale(RectTransform* rect, Vector3 endValue, float duration);
// A layout element's preferred height or width, or both.
TweenHandle DOPreferredHeight(LayoutElement* element, float endValue, float duration);
TweenHandle DOPreferredWidth(LayoutElement* element, float endValue, float duration);
TweenHandle DOPreferredSize(LayoutElement* element, Vector2 endValue, float duration);
// A scroll view's normalised position.
TweenHandle DONormalizedPos(ScrollRect* scroll, Vector2 endValue, float duration);
TweenHandle DOVerticalNormalizedPos(ScrollRect* scroll, float endValue, float duration);
// An image's fill amount.
TweenHandle DOFillAmount(Image* image, float endValue, float duration);

} // namespace Platform::UI
