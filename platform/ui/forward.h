/*
 * Announces the UI layer's type names so that headers can pass them by pointer or reference
 * without pulling in their definitions. Code that creates one, reads a member or needs its size
 * must include the full definition.
 */
#pragma once

namespace Platform::UI {
struct Rect;
struct RectOffset;
class RectTransform;
class Canvas;
class CanvasScaler;
class CanvasGroup;
class SafeArea;
class Sprite;
class Graphic;
class Image;
class RawImage;
class Text;
class Mesh;
class IMeshModifier;
class Selectable;
class Button;
class Toggle;
class ToggleGroup;
class InputField;
class Dropdown;
class ScrollRect;
class Scrollbar;
class LayoutElement;
class LayoutGroup;
class HorizontalOrVerticalLayoutGroup;
class VerticalLayoutGroup;
class HorizontalLayoutGroup;
class GridLayoutGroup;
class ContentSizeFitter;
class LayoutRebuilder;
class RectMask2D;
class Mask;
class SoftMask;
class Shadow;
class Outline;
class EventSystem;
class EventTrigger;
class BaseEventData;
class PointerEventData;
class Input;
class UIRenderer;
class UIDriver;
// An argument pack, so an event may carry no values or several.
template <class... Args>
class UIEvent;
} // namespace Platform::UI
