#pragma once

// Base of the framework's value-compared records: two value objects are equal when their atomic values (the
// ordered sequence GetAtomicValues yields) are equal element by element, and their hash combines the hashes
// of those values in order. Nothing else of the object takes part.
//
// There are two comparisons. Equals and operator== compare the atomic values only, so two objects of
// different derived types with the same atomic values are equal. EqualsObject is the strict form: it also
// requires both objects to be of the same runtime type. AreEqual is the null-aware form of operator== for
// objects held by pointer.

#include "framework/utility/functional/AtomicValue.h"

#include <cstddef>
#include <vector>

namespace BrimwoodFramework::Utility::Functional::Primitives {

class ValueObject {
public:
    virtual ~ValueObject() = default;

    // Strict comparison: false when the runtime types differ, otherwise as Equals.
    virtual bool EqualsObject(const ValueObject& other) const;
    // Order-sensitive combination of the atomic values' hashes; stable within one run only.
    virtual std::size_t GetHashCode() const;
    // The atomic values compared element by element (same length required); no check of the runtime type.
    virtual bool Equals(const ValueObject& other) const;

    // Null-aware equality: true when both are null, false when exactly one is, otherwise left->Equals(*right).
    static bool AreEqual(const ValueObject* left, const ValueObject* right);

    friend bool operator==(const ValueObject& left, const ValueObject& right) { return left.Equals(right); }

protected:
    ValueObject() = default;
    ValueObject(const ValueObject&) = default;
    ValueObject(ValueObject&&) = default;
    ValueObject& operator=(const ValueObject&) = default;
    ValueObject& operator=(ValueObject&&) = default;

    // The values that make up the object's identity, in a fixed order.
    virtual std::vector<AtomicValue> GetAtomicValues() const = 0;

    // The order-sensitive combiner behind GetHashCode, for derived types that hash without building the
    // atomic-value list.
    static std::size_t CombineHash(std::size_t seed, std::size_t hash);
};

} // namespace BrimwoodFramework::Utility::Functional::Primitives
