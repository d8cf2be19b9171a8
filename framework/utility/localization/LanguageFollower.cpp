/*
 * While enabled, passes on the asset that matches the selected language, once at the start and
 * again at each locale change.
 */
#include "framework/utility/localization/LanguageFollower.h"

namespace BrimwoodFramework::Utility::Localization {

using Platform::Engine::Locale;
using Platform::Engine::LocalizationSettings;

std::optional<std::string> LanguageFollower::AssetFor(const Locale& locale) const
{
    auto found = assetsByLanguage.find(locale.Code);
    if (found == assetsByLanguage.end()) return std::nullopt;
    return found->second;
}

void LanguageFollower::OnEnable()
{
    *languageChanged =
        LocalizationSettings::SelectedLocaleChanged().Connect([this](const Locale& locale) { Hand(locale); });
    // Supplies the current language's asset without waiting for a change.
    Hand(LocalizationSettings::SelectedLocale());
}

// The connected handler captures `this`, so it must not outlive the object.
void LanguageFollower::OnDisable() { languageChanged->Disconnect(); }

void LanguageFollower::Hand(const Locale& locale)
{
    // A language without an entry invokes nothing.
    if (auto asset = AssetFor(locale)) onUpdateAsset.Invoke(*asset);
}

} // namespace BrimwoodFramework::Utility::Localization
