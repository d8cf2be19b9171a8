/*
 * Resolves an entry's sprite, with a name badge as the CodeBadge fallback.
 */
#include "client/repository/pictures/NamedPicture.h"

#include "client/repository/pictures/RoundBadge.h"

namespace ClientApp::Repository::Pictures {

Platform::UI::SpriteRef NamedPicture::Sprite() const
{
    if (whenMissing == WhenMissing::CodeBadge && !Platform::UI::Sprites::Has(spritePath)) return RoundBadge::For(name);
    auto sprite = Platform::UI::Sprites::Get(spritePath);
    // Covers a path that Has accepts but for which Get returns null.
    if (!sprite && whenMissing == WhenMissing::CodeBadge) return RoundBadge::For(name);
    return sprite;
}

} // namespace ClientApp::Repository::Pictures
