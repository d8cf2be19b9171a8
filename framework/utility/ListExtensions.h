#pragma once

// List operations shared by several parts of the app: comparing two lists as sets, cutting a list into pieces,
// picking an item at random and joining the items' texts.

#include "framework/utility/EnumText.h"

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <optional>
#include <random>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace BrimwoodFramework::Utility::Extensions {

namespace Detail {

// An item's text form: texts as they are, True or False for booleans, names for named enums, the shortest
// exact form for numbers, ToString() or the item's own text conversion otherwise, and empty text for an
// empty optional.
template <class T>
std::string ItemText(const T& item)
{
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(item));
    } else if constexpr (std::same_as<T, bool>) {
        return item ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, item);
    } else if constexpr (NamedEnum<T>) {
        return EnumToString(item);
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, item);
        return std::string(buffer, result.ptr);
    } else if constexpr (requires {
                             {
                                 item.ToString()
                                 } -> std::convertible_to<std::string>;
                         }) {
        return std::string(item.ToString());
    } else if constexpr (std::is_convertible_v<const T&, std::string>) {
        return std::string(item);
    } else {
        static_assert(
            requires { typename T::value_type; }, "ItemText: the item type has no text form");
        if (!item) return {};
        return ItemText(*item);
    }
}

template <class Range, class Value>
bool Contains(const Range& range, const Value& value)
{
    for (const auto& item : range)
        if (item == value) return true;
    return false;
}

} // namespace Detail

class ListExtensions {
public:
    // True when both lists hold the same distinct values (order and repetitions ignored), by each value's own
    // equality. Quadratic; meant for the short lists the app compares.
    template <std::ranges::forward_range First, std::ranges::forward_range Second>
    static bool AreEqualUnordered(const First& firstList, const Second& secondList)
    {
        for (const auto& item : firstList)
            if (!Detail::Contains(secondList, item)) return false;
        for (const auto& item : secondList)
            if (!Detail::Contains(firstList, item)) return false;
        return true;
    }
    // The same for lists that may be missing: false when either is null.
    template <std::ranges::forward_range First, std::ranges::forward_range Second>
    static bool AreEqualUnordered(const First* firstList, const Second* secondList)
    {
        return firstList && secondList && AreEqualUnordered(*firstList, *secondList);
    }

    // Consecutive pieces of `source` in order, each of `size` items except perhaps the last; an empty source
    // gives no pieces and a size of 0 gives one piece with every item. Throws std::invalid_argument for a
    // negative size.
    template <class T>
    static std::vector<std::vector<T>> Chunk(std::vector<T> source, int size)
    {
        if (size < 0) throw std::invalid_argument("Chunk: size must not be negative");
        std::vector<std::vector<T>> pieces;
        std::vector<T> piece;
        for (auto& item : source) {
            piece.push_back(std::move(item));
            if (int(piece.size()) == size) pieces.push_back(std::exchange(piece, {}));
        }
        if (!piece.empty()) pieces.push_back(std::move(piece));
        return pieces;
    }

    // An item chosen uniformly at random by `generator`; the type's default value when the list is empty.
    template <class T, std::uniform_random_bit_generator Generator>
    static T GetRandom(const std::vector<T>& list, Generator& generator)
    {
        if (list.empty()) return T {};
        std::uniform_int_distribution<std::size_t> index(0, list.size() - 1);
        return list[index(generator)];
    }
    // The same with the framework's own random source.
    template <class T>
    static T GetRandom(const std::vector<T>& list)
    {
        return GetRandom(list, RandomEngine());
    }

    // The items' text forms joined by "," without spaces; the empty text for an empty list.
    template <std::ranges::input_range Range>
    static std::string ToText(const Range& list)
    {
        std::string text;
        bool first = true;
        for (const auto& item : list) {
            if (!first) text += ',';
            text += Detail::ItemText(item);
            first = false;
        }
        return text;
    }

    // The random source behind GetRandom, seeded once from the system. Main thread only.
    static std::mt19937& RandomEngine();
};

} // namespace BrimwoodFramework::Utility::Extensions
