/*
 * Declares the render types by name, so that headers using them only through pointers or
 * references can do without their full definitions.
 */
#pragma once

namespace Platform::Render {
struct Point;
struct Size;
struct Rect;
struct Insets;
struct CornerRadii;
struct GradientStop;
struct LinearGradient;
struct RadialGradient;
struct QuadColors;
class Brush;
class Image;
class Painter;
struct ImageDrawOptions;
struct ShadowStyle;
struct TextStyle;
struct TextExtent;
struct TextLine;
struct TextLayoutInfo;
class TextLayout;
template <class T>
class RenderResult;
} // namespace Platform::Render
