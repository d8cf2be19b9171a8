/*
 * Turns pairs of component getters and setters into tweens. The functions pass a component, a
 * getter, a setter and an end value to On, which wraps them for Tween::To and makes the component
 * the target. The lambdas hold the bare component pointer, so they rely on that target to end the
 * tween once the component is destroyed. Functions that drive one part of a value read the rest
 * afresh at every step, which lets tweens of separate parts run side by side. Nothing here ends an
 * earlier tween of the same value.
 */
#include "platform/ui/UITweens.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Platform::UI {

namespace {

// A tween on a component: a missing component gives a tween that is already dead (logged by Tween::To).
template <class C, class T, class Get, class SetFn>
TweenHandle On(C* component, Get get, SetFn set, T end, float duration)
{
    // The empty functions still carry T, which is deduced from `end`, so callers get the same
    // handle type either way.
    if (!component) return Tweening::Tween::To(std::function<T()> {}, std::function<void(T)> {}, end, duration);
    return Tweening::Tween::To(std::function<T()>([component, get] { return get(component); }),
        std::function<void(T)>([component, set](T value) { set(component, value); }), end, duration)
        ->SetTarget(component);
}

} // namespace

// The target is the group, so killing by a graphic on the same object leaves this fade running,
// and the other way round.
TweenHandle DOFade(CanvasGroup* group, float end, float duration)
{
    return On(
        group, [](CanvasGroup* g) { return g->alpha(); }, [](CanvasGroup* g, float a) { g->SetAlpha(a); }, end,
        duration);
}

TweenHandle DOColor(Graphic* graphic, Engine::Color end, float duration)
{
    return On(
        graphic, [](Graphic* g) { return g->color(); }, [](Graphic* g, Engine::Color c) { g->SetColor(c); }, end,
        duration);
}

TweenHandle DOFade(Graphic* graphic, float end, float duration)
{
    return On(
        graphic, [](Graphic* g) { return g->color().a; },
        [](Graphic* g, float a) {
            // The colour is read again at each step and only alpha replaced: with (1, 0.5, 0, 1)
            // and a step value of 0.25 the setter gets (1, 0.5, 0, 0.25), and a red, green or blue
            // changed meanwhile is kept.
            Engine::Color c = g->color();
            c.a = a;
            g->SetColor(c);
        },
        end, duration);
}

TweenHandle DOAnchorPos(RectTransform* rect, Vector2 end, float duration)
{
    return On(
        rect, [](RectTransform* r) { return r->anchoredPosition(); },
        [](RectTransform* r, Vector2 v) { r->SetAnchoredPosition(v); }, end, duration);
}

TweenHandle DOAnchorPosX(RectTransform* rect, float end, float duration)
{
    return On(
        rect, [](RectTransform* r) { return r->anchoredPosition().x; },
        [](RectTransform* r, float x) {
            // Takes y as it is now, not as it was at the start, so DOAnchorPosY can run on the
            // same rectangle: x at 30 with y by then at 12 sets (30, 12).
            r->SetAnchoredPosition({ x, r->anchoredPosition().y });
        },
        end, duration);
}

TweenHandle DOAnchorPosY(RectTransform* rect, float end, float duration)
{
    return On(
        rect, [](RectTransform* r) { return r->anchoredPosition().y; },
        [](RectTransform* r, float y) {
            r->SetAnchoredPosition({ r->anchoredPosition().x, y });
        },
        end, duration);
}

TweenHandle DOSizeDelta(RectTransform* rect, Vector2 end, float duration)
{
    return On(
        rect, [](RectTransform* r) { return r->sizeDelta(); }, [](RectTransform* r, Vector2 v) { r->SetSizeDelta(v); },
        end, duration);
}

TweenHandle DOOffsetMin(RectTransform* rect, Vector2 end, float duration)
{
    return On(
        rect, [](RectTransform* r) { return r->offsetMin(); }, [](RectTransform* r, Vector2 v) { r->SetOffsetMin(v); },
        end, duration);
}

TweenHandle DOOffsetMax(RectTransform* rect, Vector2 end, float duration)
{
    return On(
        rect, [](RectTransform* r) { return r->offsetMax(); }, [](RectTransform* r, Vector2 v) { r->SetOffsetMax(v); },
        end, duration);
}

TweenHandle DOMoveX(RectTransform* rect, float end, float duration)
{
    return On(
        rect, [](RectTransform* r) { return r->position().x; },
        [](RectTransform* r, float x) {
            // y and z come from the current world position, so another tween's move along them is
            // not undone.
            Vector3 p = r->position();
            r->SetPosition({ x, p.y, p.z });
        },
        end, duration);
}

TweenHandle DOMove(RectTransform* rect, Vector2 end, float duration)
{
    return On(
        rect,
        [](RectTransform* r) {
            return Vector2 { r->position().x, r->position().y };
        },
        [](RectTransform* r, Vector2 v) {
            // Only x and y are tweened; z is handed back as it stands.
            r->SetPosition({ v.x, v.y, r->position().z });
        },
        end, duration);
}

TweenHandle DOScale(RectTransform* rect, float end, float duration)
{
    // Each axis starts from its own scale, so (2, 1, 1) tweened to 1 evens out only at the end.
    return DOScale(rect, Vector3 { end, end, end }, duration);
}

TweenHandle DOScale(RectTransform* rect, Vector3 end, float duration)
{
    return On(
        rect, [](RectTransform* r) { return r->localScale(); },
        [](RectTransform* r, Vector3 v) { r->SetLocalScale(v); }, end, duration);
}

TweenHandle DOPreferredHeight(LayoutElement* element, float end, float duration)
{
    return On(
        element, [](LayoutElement* e) { return e->preferredHeight(); },
        [](LayoutElement* e, float h) { e->SetPreferredHeight(h); }, end, duration);
}

TweenHandle DOPreferredWidth(LayoutElement* element, float end, float duration)
{
    return On(
        element, [](LayoutElement* e) { return e->preferredWidth(); },
        [](LayoutElement* e, float w) { e->SetPreferredWidth(w); }, end, duration);
}

TweenHandle DOPreferredSize(LayoutElement* element, Vector2 end, float duration)
{
    return On(
        element,
        [](LayoutElement* e) {
            return Vector2 { e->preferredWidth(), e->preferredHeight() };
        },
        [](LayoutElement* e, Vector2 v) {
            // One tween drives both sides, so they share one handle, easing and end; each step
            // makes two setter calls.
            e->SetPreferredWidth(v.x);
            e->SetPreferredHeight(v.y);
        },
        end, duration);
}

TweenHandle DONormalizedPos(ScrollRect* scroll, Vector2 end, float duration)
{
    return On(
        scroll, [](ScrollRect* s) { return s->normalizedPosition(); },
        [](ScrollRect* s, Vector2 v) { s->SetNormalizedPosition(v); }, end, duration);
}

TweenHandle DOVerticalNormalizedPos(ScrollRect* scroll, float end, float duration)
{
    return On(
        scroll, [](ScrollRect* s) { return s->verticalNormalizedPosition(); },
        [](ScrollRect* s, float v) { s->SetVerticalNormalizedPosition(v); }, end, duration);
}

// The end value is passed on without a range check here, so any limit has to come from
// SetFillAmount.
TweenHandle DOFillAmount(Image* image, float end, float duration)
{
    return On(
        image, [](Image* i) { return i->fillAmount(); }, [](Image* i, float v) { i->SetFillAmount(v); }, end, duration);
}

} // namespace Platform::UI
