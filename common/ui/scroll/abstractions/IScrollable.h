#pragma once

// A scroll view that tells whether the user is dragging it right now.

namespace Common::ScrollUtils::Abstractions {

class IScrollable {
public:
    virtual ~IScrollable() = default;
    virtual bool IsDragging() const = 0;
};

} // namespace Common::ScrollUtils::Abstractions
