/*
 * Fills the header of a competition block from one match and makes the row objects below it.
 * AdminCompetitionBlock::Initialise calls ShowCompetition once with the group's first match, then
 * CreateRowObject for each match that isn't null, and initialises the row component it finds on
 * the new object.
 */
#include "admin/screens/display/matches/AdminCompetitionBlock.h"

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"

namespace AdminApp::Display::Matches {

using Controller::Dtos::MatchAdminDto;
using Platform::Engine::GameObject;

// A missing team leaves its half empty, so a match with only "Lions" as team one is named
// "Lions-".
std::string AdminCompetitionBlockBase::RowName(const MatchAdminDto& match)
{
    std::string one = match.TeamOne() ? match.TeamOne()->Name() : std::string();
    std::string two = match.TeamTwo() ? match.TeamTwo()->Name() : std::string();
    return one + "-" + two;
}

void AdminCompetitionBlockBase::ShowCompetition(const MatchAdminDto& first)
{
    const auto& competition = first.Competition();
    if (auto* label = competitionName.Get()) label->SetText(competition ? competition->Name() : std::string());
    // Named by its competition, as its rows are by their teams, so a block has a path of its own.
    if (competition && !competition->Name().empty()) gameObject()->SetName(competition->Name());
    // Without a flag sprite only the flag object is hidden; the image keeps the sprite it had.
    bool hasFlag = competition && competition->FlagSprite();
    if (auto* object = flag.Get()) object->SetActive(hasFlag);
    if (hasFlag)
        if (auto* image = flagImage.Get()) image->SetSprite(competition->FlagSprite());
}

GameObject* AdminCompetitionBlockBase::CreateRowObject(const GameObject& rowTemplate, const MatchAdminDto& match)
{
    GameObject* parent = rowsParent.Get() ? rowsParent.Get() : gameObject();
    GameObject* row = GameObject::Instantiate(rowTemplate, parent);
    row->SetName(RowName(match));
    row->SetActive(true);
    return row;
}

void AdminCompetitionBlockBase::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(flag);
    visitor(flagImage);
    visitor(competitionName);
    visitor(rowsParent);
}

} // namespace AdminApp::Display::Matches
