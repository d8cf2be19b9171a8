/*
 * Narrows the tree's ticks down to one match and carries it into the image templates. Both report
 * handlers end in Select, which stores the match, fills the templates and has KeepOneSelection
 * untick the other rows. The templates are collected at the first start, the rows after each tree
 * build, as a download replaces them. SaveImage works apart from the selection and writes out
 * whatever the chosen template shows.
 */
#include "admin/screens/pages/socialmedia/OneVsOneViewPage.h"

#include "admin/controller/localmemory/LocalMemoryUtils.h"
#include "admin/screens/shell/AdminAlertsManager.h"
#include "common/ui/snapshot/TextureSnapshotManager.h"
#include "platform/engine/Log.h"

#include "admin/screens/display/hierarchy/AdminHierarchyMatchDisplay.h"

namespace AdminApp::Pages::SocialMedia {

using Controller::Dtos::MatchAdminDtoRef;
using Platform::Engine::GameObject;

void OneVsOneViewPage::OnFirstStart()
{
    _imageComposers.clear();
    // The true takes in inactive templates too, so a hidden one is filled along with the others.
    for (auto* composer : gameObject()->GetComponentsInChildren<OneVsOneComposer>(true))
        _imageComposers.emplace_back(composer);
    if (auto* button = saveImage.Get())
        button->AssignClickEvent(
            this, [this] { (void)SaveImage(); }, true);
}

void OneVsOneViewPage::OnShownAgain() { _selectedMatch = nullptr; }

void OneVsOneViewPage::OnTreeBuilt()
{
    _displayedMatches.clear();
    for (auto* block : CompetitionBlocks())
        for (auto* row : block->GetComponentsInChildren<Display::Hierarchy::AdminHierarchyMatchDisplay>(true))
            _displayedMatches.emplace_back(row);
}

void OneVsOneViewPage::Select(const MatchAdminDtoRef& match)
{
    // The copy is set before KeepOneSelection runs, which measures the rows against its id.
    _selectedMatch = match->Clone();
    for (auto& composer : _imageComposers)
        if (auto* target = composer.Get()) target->Initialise(*_selectedMatch);
    KeepOneSelection();
}

void OneVsOneViewPage::OnMatchUpdated(const MatchAdminDtoRef& match, bool added)
{
    if (!match || !added) return;
    // Ids are compared because the stored match is a clone, so its pointer differs from the row's.
    if (_selectedMatch && match->Id() == _selectedMatch->Id()) return;
    Select(match);
}

void OneVsOneViewPage::OnMatchesUpdated(const MatchList& matches, bool added)
{
    // Only the last entry is looked at, so a null earlier in the list changes nothing.
    if (matches.empty() || !added || !matches.back()) return;
    Select(matches.back());
}

void OneVsOneViewPage::KeepOneSelection()
{
    if (!_selectedMatch) return;
    // The clicks report removals, which OnMatchUpdated ignores; the list is copied since they run now.
    auto rows = _displayedMatches;
    for (auto& entry : rows) {
        auto* row = entry.Get();
        if (!row || !row->IsChecked()) continue;
        const auto& data = row->OriginalData();
        // With matches 4 and 9 ticked and 9 selected, the row of 4 is clicked and the row of 9
        // stays ticked.
        if (data && data->Id() != _selectedMatch->Id()) row->TriggerClickEvent();
    }
}

std::string OneVsOneViewPage::SaveImage()
{
    OneVsOneComposer* active = nullptr;
    for (auto& composer : _imageComposers)
        if (auto* target = composer.Get(); target && target->gameObject()->activeSelf()) {
            active = target;
            break;
        }
    if (!active) return {};
    Common::TextureSnapshot::Domain::SnapshotParams params(
        Controller::LocalMemory::LocalMemoryUtils::Local1v1ImagesFolder());
    auto saved = Common::TextureSnapshot::TextureSnapshotManager::Instance()->SaveObjectAsImage(
        active->gameObject(), params);
    if (saved.IsFailure()) {
        Shell::AdminAlertsManager::Instance()->ShowAlert(saved.FirstError());
        return {};
    }
    Platform::Engine::Log::Info("One-versus-one image saved: " + saved.Value());
    return saved.Value();
}

void OneVsOneViewPage::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    MatchTreeView::VisitReferences(visitor);
    visitor(saveImage);
}

} // namespace AdminApp::Pages::SocialMedia
