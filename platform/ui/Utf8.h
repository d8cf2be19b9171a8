#pragma once

// UTF-8 helpers for editing text by code points (input fields count characters, not bytes). Invalid bytes
// count as one code point each, so a broken string never makes an index run past its end.

#include "platform/ui/forward.h"
#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::UI::Utf8 {

// The byte length of the sequence starting at `text[i]` (1 for an invalid byte).
std::size_t SequenceLength(std::string_view text, std::size_t i);
// The number of code points.
std::size_t Length(std::string_view text);
// The byte offset of code point `index` (the end when past it).
std::size_t ByteOffset(std::string_view text, std::size_t index);
// The first `count` code points.
std::string Prefix(std::string_view text, std::size_t count);
// Code point at `index`, as its bytes (empty past the end).
std::string_view At(std::string_view text, std::size_t index);
// Decodes one code point at `text[i]`; U+FFFD for an invalid byte.
char32_t Decode(std::string_view text, std::size_t i);

} // namespace Platform::UI::Utf8

namespace Platform::UI::Utf8 {
std::u32string ToUtf32(std::string_view text);
std::string FromUtf32(std::u32string_view text);
void Append(std::string& out, char32_t codePoint);
} // namespace Platform::UI::Utf8
