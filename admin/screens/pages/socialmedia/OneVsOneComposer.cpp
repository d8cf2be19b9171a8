/*
 * Fills a match card's labels and pictures: Show handles one team, writing its name and then
 * showing either its icon or, when there is none, the initials that Initials makes from the name.
 */
#include "admin/screens/pages/socialmedia/OneVsOneComposer.h"

#include "admin/controller/dtos/TeamAdminDto.h"
#include "platform/engine/GameObject.h"

#include <cctype>

namespace AdminApp::Pages::SocialMedia {

namespace {

void Show(const Controller::Dtos::TeamAdminDtoRef& team, Platform::UI::Text* name, Platform::UI::Image* image,
    Platform::UI::Text* initials)
{
    // A missing team counts as an empty name without an icon, so the card keeps nothing of a match
    // shown before.
    const std::string teamName = team ? team->Name() : std::string();
    Platform::UI::SpriteRef icon = team ? team->TeamIcon() : Platform::UI::SpriteRef();
    if (name) name->SetText(teamName);
    if (image) {
        image->SetSprite(icon);
        image->SetEnabled(bool(icon));
    }
    if (initials) {
        initials->SetText(OneVsOneComposer::Initials(teamName));
        initials->gameObject()->SetActive(!icon);
    }
}

} // namespace

void OneVsOneComposer::Initialise(const Controller::Dtos::MatchAdminDto& match)
{
    Show(match.TeamOne(), teamOneText.Get(), teamOneImage.Get(), teamOneInitials.Get());
    Show(match.TeamTwo(), teamTwoText.Get(), teamTwoImage.Get(), teamTwoInitials.Get());
}

std::string OneVsOneComposer::Initials(const std::string& name)
{
    std::string letters;
    bool atWordStart = true;
    for (unsigned char c : name) {
        const bool blank = c == ' ' || c == '-' || c == '.';
        // A word gives a letter through its first byte alone, and a byte from 0x80 up is passed
        // over: "North East-End" gives "NE", while "Élan Vital" in UTF-8 gives "V".
        if (!blank && atWordStart && letters.size() < 2 && c < 0x80) letters += char(std::toupper(c));
        atWordStart = blank;
    }
    return letters;
}

void OneVsOneComposer::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(teamOneText);
    visitor(teamTwoText);
    visitor(teamOneImage);
    visitor(teamTwoImage);
    visitor(teamOneInitials);
    visitor(teamTwoInitials);
}

} // namespace AdminApp::Pages::SocialMedia
