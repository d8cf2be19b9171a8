#pragma once

// The failure value of the drawing layer: either a value or an error message of the form "Area: what failed"
// ("Png: not a PNG file"). Decoders and encoders return it instead of throwing, so a bad asset or a full disk
// is something the caller handles, never a crash. Reading the value of a failed result is a programmer error
// and aborts with the message.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <variant>

namespace Platform::Render {

struct RenderError {
    std::string Message;
};

template <class T>
class [[nodiscard]] RenderResult {
public:
    RenderResult(T value)
        : state(std::in_place_index<0>, std::move(value))
    {
    }
    RenderResult(RenderError error)
        : state(std::in_place_index<1>, std::move(error))
    {
    }

    bool IsOk() const { return state.index() == 0; }
    explicit operator bool() const { return IsOk(); }

    T& Value() &
    {
        CheckOk();
        return std::get<0>(state);
    }
    const T& Value() const&
    {
        CheckOk();
        return std::get<0>(state);
    }
    T&& Value() &&
    {
        CheckOk();
        return std::get<0>(std::move(state));
    }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    // The error message; empty for a success.
    const std::string& Error() const
    {
        static const std::string none;
        return IsOk() ? none : std::get<1>(state).Message;
    }

private:
    void CheckOk() const
    {
        if (IsOk()) return;
        std::fprintf(stderr, "RenderResult: value read from a failed result (%s)\n", Error().c_str());
        std::abort();
    }

    std::variant<T, RenderError> state;
};

// A result that carries no value: success, or an error message.
template <>
class [[nodiscard]] RenderResult<void> {
public:
    RenderResult() = default;
    RenderResult(RenderError error)
        : error(std::move(error.Message))
        , failed(true)
    {
    }

    bool IsOk() const { return !failed; }
    explicit operator bool() const { return IsOk(); }
    const std::string& Error() const { return error; }

private:
    std::string error;
    bool failed { false };
};

} // namespace Platform::Render
