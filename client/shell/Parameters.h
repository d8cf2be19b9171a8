#pragma once

// The loosely typed parameter list that full-screen pages and modals take when they open or close: each page
// checks the kind of every value it reads (std::any_cast to a pointer) and falls back when a value is missing
// or of another kind.

#include <any>
#include <vector>

namespace ClientApp {

using Parameters = std::vector<std::any>;

// The value at `index` when it is there and of type T, else null.
template <class T>
const T* ParameterAt(const Parameters& parameters, std::size_t index)
{
    return index < parameters.size() ? std::any_cast<T>(&parameters[index]) : nullptr;
}

} // namespace ClientApp
