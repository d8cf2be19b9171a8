#pragma once

#include "platform/ui/forward.h"

// The roles a component can play in the layout pass.
//
// A layout element reports the sizes it wants: minimum, preferred and flexible (a share of the space left
// over), per axis; -1 means "no opinion". When several components of one object report, the one with the
// highest layoutPriority that has an opinion wins (LayoutUtility). A layout controller sets sizes: a layout
// group sets its children, a self controller (ContentSizeFitter) sets its own rectangle.
//
// The pass runs per axis, horizontal first: every element computes its horizontal input children first,
// then controllers set horizontal sizes parents first; then the same for vertical. So a text knows its
// width before it reports its height.

namespace Platform::UI {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() { }
    virtual void CalculateLayoutInputVertical() { }
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its own rectangle; runs before the other controllers of its object.
class ILayoutSelfController : public ILayoutController { };

// Asks layout groups to leave its object out.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

} // namespace Platform::UI
