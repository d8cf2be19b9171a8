#pragma once

// Forward declarations of the functional types, so headers can name them without including each other.

namespace BrimwoodFramework::Utility::Functional::Primitives {
class AtomicValue;
class ValueObject;
class Error;
} // namespace BrimwoodFramework::Utility::Functional::Primitives

namespace BrimwoodFramework::Utility::Functional::Result {
// Result<> (Result<void>) is the plain outcome; Result<TValue> also carries the produced value.
template <class TValue = void>
class Result;
} // namespace BrimwoodFramework::Utility::Functional::Result

namespace BrimwoodFramework::Utility::Functional::Maybe {
template <class T>
class Maybe;
} // namespace BrimwoodFramework::Utility::Functional::Maybe
