/*
 * Compares and searches UTF-8 text through ICU. Ordering depends on the current culture: Compare
 * asks for a collator, which is kept and reopened only when the effective locale's name changes.
 * Matching does not: the search methods fold both sides with ICU's default, locale-independent
 * folding and then compare bytes. The chosen culture and the collator sit in one shared state that
 * is used without a lock.
 */
#include "framework/utility/text/CultureText.h"

#include "framework/utility/text/TextEncoding.h"
#include "platform/engine/Log.h"

#include <unicode/locid.h>
#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <memory>
#include <optional>
#include <string_view>

namespace BrimwoodFramework::Utility::Text {

namespace {

// Lets unique_ptr release the C handle from ucol_open, which must be closed with ucol_close.
struct CollatorDeleter {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};

// An empty `chosen` means ICU's default locale applies; `collatorLocale` names the locale
// `collator` was opened for.
struct Culture {
    std::optional<std::string> chosen;
    std::string collatorLocale;
    std::unique_ptr<UCollator, CollatorDeleter> collator;
};

Culture& State()
{
    static Culture culture;
    return culture;
}

std::string EffectiveLocale()
{
    auto& state = State();
    if (state.chosen) return *state.chosen;
    // Without LANG the process's locale is "en_US_POSIX", whose collation is byte order; the root order
    // is the neutral culture's.
    const icu::Locale& locale = icu::Locale::getDefault();
    if (std::string_view(locale.getVariant()) == "POSIX") return "root";
    return locale.getName();
}

// The collator of the current culture; null only when ICU has none at all (then texts compare by bytes).
UCollator* Collator()
{
    auto& state = State();
    std::string locale = EffectiveLocale();
    // Comparing names here is why SetCurrentCulture need not drop the old collator, and why a
    // change of ICU's default locale is noticed too. After a failed open the pointer is null, so
    // the next call tries again.
    if (state.collator && state.collatorLocale == locale) return state.collator.get();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCollator, CollatorDeleter> made(ucol_open(locale.c_str(), &status));
    if (U_FAILURE(status)) {
        Platform::Engine::Log::Warning("CultureText: no collator for '" + locale + "' (" + u_errorName(status) + ")");
        made.reset();
    }
    state.collator = std::move(made);
    state.collatorLocale = locale;
    return state.collator.get();
}

} // namespace

void CultureText::SetCurrentCulture(std::string localeName)
{
    auto& state = State();
    if (localeName.empty()) {
        state.chosen.reset();
        return;
    }
    // ICU takes "en_US"; BCP 47 tags ("en-US") are turned into that form first.
    char canonical[ULOC_FULLNAME_CAPACITY] {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_forLanguageTag(localeName.c_str(), canonical, sizeof canonical, nullptr, &status);
    // "en-US" is stored as "en_US"; a name that the conversion rejects or turns into nothing is
    // kept as given.
    state.chosen = U_SUCCESS(status) && canonical[0] != '\0' ? std::string(canonical) : localeName;
}

std::string CultureText::CurrentCulture() { return EffectiveLocale(); }

int CultureText::Compare(std::string_view left, std::string_view right)
{
    if (UCollator* collator = Collator()) {
        UErrorCode status = U_ZERO_ERROR;
        UCollationResult result =
            ucol_strcollUTF8(collator, left.data(), int32_t(left.size()), right.data(), int32_t(right.size()), &status);
        // When ICU reports an error, the comparison falls through to byte order below, just as it
        // does without a collator. Either way the result is exactly -1, 0 or 1.
        if (U_SUCCESS(status)) return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
    }
    return left.compare(right) < 0 ? -1 : left == right ? 0 : 1;
}

std::string CultureText::FoldCase(std::string_view text)
{
    std::u16string units = TextEncoding::Utf8ToUtf16(text);
    if (units.empty()) return {};
    // Full folding can lengthen a text (ß gives ss); one retry with the size ICU asks for covers it.
    std::u16string folded(units.size() * 3, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = u_strFoldCase(reinterpret_cast<UChar*>(folded.data()), int32_t(folded.size()),
        reinterpret_cast<const UChar*>(units.data()), int32_t(units.size()), U_FOLD_CASE_DEFAULT, &status);
    // On overflow, ICU returns the length it needs, so the second call gets a buffer of just that
    // size. The status must be reset first, because ICU functions do nothing when handed a failure
    // code.
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        folded.assign(std::size_t(length), u'\0');
        status = U_ZERO_ERROR;
        length = u_strFoldCase(reinterpret_cast<UChar*>(folded.data()), int32_t(folded.size()),
            reinterpret_cast<const UChar*>(units.data()), int32_t(units.size()), U_FOLD_CASE_DEFAULT, &status);
    }
    // If folding fails, the text comes back unchanged, so callers then match it case-sensitively.
    if (U_FAILURE(status)) return std::string(text);
    // Cuts off the unused zeros of the oversized buffer, which would otherwise become part of the
    // result and break searches and equality.
    folded.resize(std::size_t(length));
    return TextEncoding::Utf16ToUtf8(folded);
}

bool CultureText::ContainsIgnoringCase(std::string_view text, std::string_view word)
{
    if (word.empty()) return true;
    // Folding both sides lets "STRASSE" be found in "Straße", since both become "strasse".
    return FoldCase(text).find(FoldCase(word)) != std::string::npos;
}

bool CultureText::EqualsIgnoringCase(std::string_view left, std::string_view right)
{
    return FoldCase(left) == FoldCase(right);
}

// The views point into `text`, so its characters must outlive the result. Only the space character
// separates words; tabs stay inside them.
std::vector<std::string_view> CultureText::SearchWords(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        // Skips the empty pieces between neighbouring spaces: "a  b" gives "a" and "b", with the
        // second space yielding start 2 and end 2.
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

bool CultureText::MatchesEveryWord(std::string_view text, std::span<const std::string_view> fields)
{
    // Each word may match in a different field, anywhere inside it: "red cup" matches the fields
    // "Cup" and "Dark Red". Text without words matches everything, even an empty list of fields.
    for (std::string_view word : SearchWords(text)) {
        std::string folded = FoldCase(word);
        bool found = false;
        for (std::string_view field : fields)
            if (FoldCase(field).find(folded) != std::string::npos) {
                found = true;
                break;
            }
        if (!found) return false;
    }
    return true;
}

} // namespace BrimwoodFramework::Utility::Text
