#pragma once

// What the competition blocks of the two match pages share: the header (the competition's name, and its flag
// only when it has one), one row per match of the group made from the block's row template (named team one's
// name, "-", team two's name, in the group's order), the search handed to every row, and the visibility rule:
// a block shows exactly while at least one of its rows shows. The pages' blocks add their own filters.

#include "admin/controller/dtos/MatchAdminDto.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace AdminApp::Display::Matches {

class AdminCompetitionBlockBase : public Platform::Engine::Component {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::Engine::GameObject> flag;
    Platform::Engine::Ref<Platform::UI::Image> flagImage;
    Platform::Engine::Ref<Platform::UI::Text> competitionName;
    // Where the rows go; the block's own object when unset.
    Platform::Engine::Ref<Platform::Engine::GameObject> rowsParent;

    // The object name of a match's row: "<team one>-<team two>".
    static std::string RowName(const Controller::Dtos::MatchAdminDto& match);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    AdminCompetitionBlockBase() = default;
    AdminCompetitionBlockBase(const AdminCompetitionBlockBase&) = default;

    // The header from the competition of the group's first match.
    void ShowCompetition(const Controller::Dtos::MatchAdminDto& first);
    // A new active row object from the template's object, named for the match, at the end of the rows.
    Platform::Engine::GameObject* CreateRowObject(
        const Platform::Engine::GameObject& rowTemplate, const Controller::Dtos::MatchAdminDto& match);
};

// The rows of one row type. Row has Initialise(MatchAdminDtoRef), FilterByString(text) and UpdateVisibility().
template <class Row>
class AdminCompetitionBlock : public AdminCompetitionBlockBase {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Row> matchTemplate;

    // Replaces the rows with one per match (the group of one competition).
    void Initialise(const std::vector<Controller::Dtos::MatchAdminDtoRef>& matches)
    {
        m_matches.clear();
        if (matches.empty() || !matches.front()) return;
        ShowCompetition(*matches.front());
        auto* rowTemplate = matchTemplate.Get();
        if (!rowTemplate) return;
        for (const auto& match : matches) {
            if (!match) continue;
            auto* row = CreateRowObject(*rowTemplate->gameObject(), *match)->template GetComponent<Row>();
            row->Initialise(match);
            m_matches.emplace_back(row);
        }
    }
    void FilterByString(const std::string& inputValue)
    {
        ForEachRow([&](Row& row) { row.FilterByString(inputValue); });
    }
    // Every row's visibility, then the block's own.
    void UpdateVisibility()
    {
        bool any = false;
        for (auto& row : m_matches)
            if (auto* target = row.Get()) {
                target->UpdateVisibility();
                any = any || target->gameObject()->activeSelf();
            }
        gameObject()->SetActive(any);
    }

    const std::vector<Platform::Engine::Ref<Row>>& Matches() const { return m_matches; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override
    {
        AdminCompetitionBlockBase::VisitReferences(visitor);
        visitor(matchTemplate);
    }

protected:
    AdminCompetitionBlock() = default;
    AdminCompetitionBlock(const AdminCompetitionBlock&) = default;

    // Runs `step` on every row, then UpdateVisibility.
    template <class Step>
    void ForEachRow(Step step)
    {
        for (auto& row : m_matches)
            if (auto* target = row.Get()) step(*target);
        UpdateVisibility();
    }

    std::vector<Platform::Engine::Ref<Row>> m_matches;
};

// A page's list: one block per group of MatchAdminDto::GroupByCompetition over `matches`, in its order, each
// made from `blockTemplate` at the end of the scroll view's content and appended to `blocks`.
template <class Block>
void BuildCompetitionBlocks(const Platform::Engine::Ref<Block>& blockTemplate,
    const Platform::Engine::Ref<Platform::UI::ScrollRect>& scroll,
    const std::vector<Controller::Dtos::MatchAdminDtoRef>& matches, std::vector<Platform::Engine::Ref<Block>>& blocks)
{
    auto* source = blockTemplate.Get();
    auto* list = scroll.Get();
    if (!source || !list || !list->content()) return;
    auto* content = list->content()->gameObject();
    for (auto& group : Controller::Dtos::MatchAdminDto::GroupByCompetition(matches)) {
        auto* object = Platform::Engine::GameObject::Instantiate(*source->gameObject(), content);
        object->SetActive(true);
        auto* block = object->template GetComponent<Block>();
        block->Initialise(group);
        blocks.emplace_back(block);
    }
}

// Destroys every block's object and empties the list.
template <class Block>
void DestroyCompetitionBlocks(std::vector<Platform::Engine::Ref<Block>>& blocks)
{
    for (auto& block : blocks)
        if (auto* target = block.Get()) Platform::Engine::Object::Destroy(target->gameObject());
    blocks.clear();
}

} // namespace AdminApp::Display::Matches
