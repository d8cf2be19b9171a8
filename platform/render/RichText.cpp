/*
 * Scans a text once from left to right, copying ordinary bytes to the plain output and turning
 * recognised tags into changes of the current style. The style is two counters for bold and italic
 * and two stacks for colour and size. Before a style change, the run gathered so far is closed
 * with the old style, so spans come out sorted and never overlap. The value parsers report a bad
 * value as nothing, which leaves the tag in the text.
 */
#include "platform/render/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Platform::Render {

namespace {

// Upper bound in pixels of a resolved size, so it also limits percentages and relative sizes.
constexpr float MaxTagSize = 1000;

// Works byte by byte and keeps the length, so an offset found in the lowered copy also fits the
// original. The cast matters because tolower is undefined for negative char values.
std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Strips one pair of matching quotes; a lone quote or a mismatched pair stays and makes the number
// or colour parsing fail.
std::string_view Unquoted(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<Engine::Color> ParseHexColor(std::string_view value)
{
    value = Unquoted(value);
    if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    std::uint8_t bytes[4] = { 0, 0, 0, 255 };
    // For "#FF8000" i takes 0, 2 and 4, giving 255, 128, 0, and alpha keeps its preset 255.
    for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
        unsigned byte = 0;
        auto [end, error] = std::from_chars(value.data() + 1 + i, value.data() + 3 + i, byte, 16);
        // The end check rejects a pair such as "1G", where from_chars succeeds after one digit.
        if (error != std::errc() || end != value.data() + 3 + i) return std::nullopt;
        bytes[i / 2] = std::uint8_t(byte);
    }
    return Engine::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::optional<float> ParseNumber(std::string_view value)
{
    float number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be consumed, and from_chars accepts "inf" and "nan", hence the finite
    // check.
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// N, N%, +N or -N, resolved against the base size; nothing when the result is not a sensible size.
std::optional<float> ParseSize(std::string_view value, float baseSize)
{
    value = Unquoted(value);
    if (value.empty()) return std::nullopt;
    std::optional<float> size;
    if (value.back() == '%') {
        if (auto percent = ParseNumber(value.substr(0, value.size() - 1))) size = baseSize * *percent / 100;
    } else if (value.front() == '+' || value.front() == '-') {
        // The sign is taken off here because from_chars rejects a leading plus. With base 36, "+4"
        // gives 40, "-4" gives 32 and "50%" gives 18.
        if (auto delta = ParseNumber(value.substr(1))) size = baseSize + (value.front() == '+' ? *delta : -*delta);
    } else if (auto pixels = ParseNumber(value)) {
        size = *pixels;
    }
    // Written as a negated comparison so that NaN fails too.
    if (!size || !(*size > 0) || *size > MaxTagSize) return std::nullopt;
    return size;
}

std::optional<int> ParseIndex(std::string_view value)
{
    value = Unquoted(value);
    int index = 0;
    // At most six characters, so the number cannot overflow an int.
    if (value.empty() || value.size() > 6) return std::nullopt;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
    if (error != std::errc() || end != value.data() + value.size() || index < 0) return std::nullopt;
    return index;
}

class Parser {
public:
    explicit Parser(float baseSize)
        : baseSize(baseSize)
    {
    }

    // Moves the result out, so a parser serves one call. When a "<" opens no tag, only that
    // character is copied and scanning resumes right after it: in "<x <b>" the first body "x <b"
    // is refused, yet the later "<b>" still counts.
    RichText Run(std::string_view text)
    {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                std::size_t close = text.find('>', i + 1);
                if (close != std::string_view::npos && TryTag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            out.Plain.push_back(text[i]);
            ++i;
        }
        CloseSpan();
        return std::move(out);
    }

private:
    // Applies one tag body (between < and >); false when it is not a tag we know, so it stays as text.
    bool TryTag(std::string_view body)
    {
        std::string lower = Lower(body);
        std::string_view tag = lower;
        if (tag == "b") return Change([&] { ++bold; });
        // Stopping at zero keeps a stray closing tag from cancelling a later opening one.
        if (tag == "/b") return Change([&] { bold = std::max(0, bold - 1); });
        if (tag == "i") return Change([&] { ++italic; });
        if (tag == "/i") return Change([&] { italic = std::max(0, italic - 1); });
        if (tag == "/color")
            return Change([&] {
                if (!colors.empty()) colors.pop_back();
            });
        if (tag == "/size")
            return Change([&] {
                if (!sizes.empty()) sizes.pop_back();
            });
        if (tag.starts_with("color=")) {
            auto color = ParseHexColor(body.substr(6));
            // A bad value short-circuits before Change, so a refused tag leaves the state
            // untouched.
            return color && Change([&] { colors.push_back(*color); });
        }
        if (tag.starts_with("size=")) {
            auto size = ParseSize(body.substr(5), baseSize);
            return size && Change([&] { sizes.push_back(*size); });
        }
        std::optional<int> sprite;
        if (tag.starts_with("sprite="))
            sprite = ParseIndex(body.substr(7));
        else if (tag.starts_with("sprite index="))
            sprite = ParseIndex(body.substr(13));
        if (!sprite) return false;
        // The offset is read before the placeholder is appended. The style does not change, so the
        // current run goes on across the sprite.
        out.Sprites.push_back({ out.Plain.size(), *sprite, sizes.empty() ? baseSize : sizes.back() });
        out.Plain.append(SpriteCharacter);
        return true;
    }

    template <class F>
    bool Change(F&& change)
    {
        // Must come before the change, since CloseSpan reads the style in force.
        CloseSpan();
        change();
        return true;
    }

    // Ends the run of text in the current style before the style changes.
    void CloseSpan()
    {
        std::size_t end = out.Plain.size();
        if (end > spanStart && (bold > 0 || italic > 0 || !colors.empty() || !sizes.empty())) {
            RichTextSpan span { spanStart, end, bold > 0, italic > 0, std::nullopt, std::nullopt };
            if (!colors.empty()) span.Color = colors.back();
            if (!sizes.empty()) span.Size = sizes.back();
            // Touching runs of equal style are joined: "<b>a</b><b>b</b>" yields one span from 0
            // to 2.
            if (!out.Spans.empty() && out.Spans.back().End == spanStart && SameStyle(out.Spans.back(), span))
                out.Spans.back().End = end;
            else
                out.Spans.push_back(span);
        }
        // Moves on even when no span was written, so unstyled text is not picked up by the next
        // one.
        spanStart = end;
    }

    // Compares the style alone; the spans' own equality would include their ranges.
    static bool SameStyle(const RichTextSpan& a, const RichTextSpan& b)
    {
        return a.Bold == b.Bold && a.Italic == b.Italic && a.Color == b.Color && a.Size == b.Size;
    }

    float baseSize;
    RichText out;
    // Byte offset in the plain text where the run not yet closed begins.
    std::size_t spanStart { 0 };
    int bold { 0 };
    int italic { 0 };
    // The last entry is the innermost open tag and the one in force; empty means the base style.
    std::vector<Engine::Color> colors;
    std::vector<float> sizes;
};

} // namespace

RichText ParseRichText(std::string_view text, float baseSize) { return Parser(baseSize).Run(text); }

} // namespace Platform::Render
