#pragma once

// Scene components that follow the selected language: each holds one asset name per language code and hands
// the selected language's one to the handlers bound in the scene (onUpdateAsset) when it is enabled and
// whenever the selected language changes while it is enabled. A language without an entry hands nothing, so
// the element keeps what it shows.
//
//   LocalizedFontAsset     the font family of the language (Text::SetFontFamily as a handler)
//   LocalizedFontMaterial  the font material (a named style preset) of the language

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Localization.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/Uncopied.h"

#include <map>
#include <optional>
#include <string>

namespace BrimwoodFramework::Utility::Localization {

class LanguageFollower : public Platform::Engine::Component {
public:
    // Scene data: language code -> asset name.
    std::map<std::string, std::string> assetsByLanguage;
    Platform::UI::UIEvent<const std::string&> onUpdateAsset;

    // The asset of a language, or nothing when it has none.
    std::optional<std::string> AssetFor(const Platform::Engine::Locale& locale) const;

protected:
    LanguageFollower() = default;
    LanguageFollower(const LanguageFollower&) = default;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Hand(const Platform::Engine::Locale& locale);

    Platform::UI::Detail::Uncopied<Platform::Engine::Connection> languageChanged;
};

class LocalizedFontAsset final : public Platform::Engine::Clonable<LocalizedFontAsset, LanguageFollower> { };

class LocalizedFontMaterial final : public Platform::Engine::Clonable<LocalizedFontMaterial, LanguageFollower> { };

} // namespace BrimwoodFramework::Utility::Localization
