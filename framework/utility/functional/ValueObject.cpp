#include "framework/utility/functional/ValueObject.h"

#include <typeinfo>

namespace BrimwoodFramework::Utility::Functional::Primitives {

bool ValueObject::EqualsObject(const ValueObject& other) const
{
    if (typeid(*this) != typeid(other)) return false;
    return Equals(other);
}

std::size_t ValueObject::GetHashCode() const
{
    std::size_t seed = 0;
    for (const auto& value : GetAtomicValues()) seed = CombineHash(seed, value.Hash());
    return seed;
}

bool ValueObject::Equals(const ValueObject& other) const { return GetAtomicValues() == other.GetAtomicValues(); }

bool ValueObject::AreEqual(const ValueObject* left, const ValueObject* right)
{
    if (!left || !right) return !left && !right;
    return left->Equals(*right);
}

std::size_t ValueObject::CombineHash(std::size_t seed, std::size_t hash)
{
    // The golden-ratio mix: cheap, and the shifts make the result depend on the order of the values.
    return seed ^ (hash + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

} // namespace BrimwoodFramework::Utility::Functional::Primitives
