#pragma once

// Thrown when an object is used in a way its current state does not allow: reading the value of a failed
// result or of an empty optional value, or building a result whose success flag contradicts its error. These
// are programming errors; callers test IsFailure or HasValue first.

#include <stdexcept>
#include <string>

namespace BrimwoodFramework::Utility {

class InvalidOperationException : public std::logic_error {
public:
    // The text used when the thrower has nothing more specific to say.
    static constexpr const char* DefaultMessage = "Operation is not valid due to the current state of the object.";

    InvalidOperationException()
        : std::logic_error(DefaultMessage)
    {
    }
    explicit InvalidOperationException(const std::string& message)
        : std::logic_error(message)
    {
    }
};

} // namespace BrimwoodFramework::Utility
