#pragma once

// A member that a copy of its owner starts without: caches, tween handles and other run-time state that
// belongs to one component only. Copying a component for a template instance copies its settings, never these.

#include "platform/ui/forward.h"
#include <utility>

namespace Platform::UI::Detail {

template <class T>
struct Uncopied {
    T value {};

    Uncopied() = default;
    Uncopied(const Uncopied&) { }
    Uncopied& operator=(const Uncopied&) { return *this; }

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

} // namespace Platform::UI::Detail
