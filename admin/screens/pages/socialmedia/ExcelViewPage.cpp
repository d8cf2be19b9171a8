// The table export. Sections: life cycle and ticks, the table, paging, saving.

#include "admin/screens/pages/socialmedia/ExcelViewPage.h"

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/PredictionAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/controller/localmemory/LocalMemoryUtils.h"
#include "admin/screens/shell/AdminAlertsManager.h"
#include "admin/screens/shell/AdminLoadingScreen.h"
#include "common/ui/snapshot/TextureSnapshotManager.h"
#include "platform/engine/Log.h"
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>

namespace AdminApp::Pages::SocialMedia {

using Controller::Dtos::HierarchyMatchAdminDtoRef;
using Controller::Dtos::LockingType;
using Controller::Dtos::MatchAdminDto;
using Controller::Dtos::MatchAdminDtoRef;
using Controller::Dtos::PredictionAdminDtoRef;
using Platform::Engine::GameObject;
using Platform::Engine::Wait::SecondsRealtime;

namespace {

// Real time the layout gets to settle before a capture.
constexpr double SettleSeconds = 0.5;

std::string CompetitionName(const MatchAdminDto& match)
{
    // An empty result stands for both a missing competition and an unnamed one; OrderForTable
    // drops the two alike.
    return match.Competition() ? match.Competition()->Name() : std::string();
}

} // namespace

// --- Life cycle and ticks

void ExcelViewPage::OnFirstStart()
{
    if (auto* button = saveExcelImage.Get())
        button->AssignClickEvent(
            this, [this] { SaveExcelImage(); }, true);
    if (auto* button = smartExcelSave.Get())
        button->AssignClickEvent(
            this, [this] { SmartExcelSave(); }, true);
}

void ExcelViewPage::OnShownAgain()
{
    // Ticks do not outlive a hidden view. The rows and the list are cleared together, so the table
    // never shows a match that is no longer ticked.
    ClearExcelData();
    _excelMatches.clear();
}

void ExcelViewPage::OnHidden()
{
    // Leaving the view ends a paged export at once: its routine stops with the view, and the overlay it
    // holds must not outlive it.
    if (IsExporting()) {
        StopRoutine(exportRoutine);
        FinishExport();
    }
    // Only the downloaded day is dropped here. It must follow the stop above, because the export
    // routine reads this list again when it reaches the VIP set.
    _dbMatches.clear();
}

std::optional<MatchTreeView::SelectionList> ExcelViewPage::SelectionEntries() const
{
    // The optional is filled even when nothing is ticked, so the tree nodes receive an empty
    // selection and not a null one.
    SelectionList entries;
    for (const auto& match : _excelMatches)
        if (match) entries.push_back(match->ToHierarchyMatch());
    return entries;
}

void ExcelViewPage::OnMatchesDownloaded(const MatchList& matches)
{
    // The paged export works from this copy of the whole day; the ticks are kept apart in
    // _excelMatches.
    _dbMatches = matches;
    if (auto* label = dayText.Get())
        label->SetText((datePicker ? datePicker->CurrentDate() : DateTime::Today()).ToString("dddd, d MMMM yyyy"));
}

void ExcelViewPage::RemoveTick(const MatchAdminDtoRef& match)
{
    // Compares through Equals, not by pointer, so another object for the same match still finds
    // its tick. Erasing one entry is enough because the update methods remove before they add,
    // which keeps a match from being listed twice.
    auto found = std::find_if(_excelMatches.begin(), _excelMatches.end(),
        [&](const MatchAdminDtoRef& ticked) { return ticked && ticked->Equals(match); });
    if (found != _excelMatches.end()) _excelMatches.erase(found);
}

void ExcelViewPage::OnMatchUpdated(const MatchAdminDtoRef& match, bool added)
{
    if (!match) return;
    // The old entry goes even when `added` is true: the incoming object replaces it, so a change
    // in its ticked predictions reaches the table. Its new place at the end of the list does not
    // matter, since drawing sorts a copy.
    RemoveTick(match);
    if (added) _excelMatches.push_back(match);
    UpdateExcelData(_excelMatches);
}

void ExcelViewPage::OnMatchesUpdated(const MatchList& matches, bool added)
{
    if (matches.empty()) return;
    for (const auto& match : matches) {
        if (!match) continue;
        RemoveTick(match);
        if (added) _excelMatches.push_back(match);
    }
    // One redraw after the loop serves the whole batch; redrawing inside it would rebuild every
    // row once per match.
    UpdateExcelData(_excelMatches);
}

// --- The table

void ExcelViewPage::ClearExcelData()
{
    GameObject* table = excelDisplayTransform ? excelDisplayTransform->gameObject() : nullptr;
    // The loop below removes from the end: with 7 children it takes indexes 6 down to 2 and leaves
    // the header at 0 and 1. It counts on Destroy lowering childCount at once, otherwise it would
    // not end.
    if (!table) return;
    while (table->childCount() > 2) Platform::Engine::Object::Destroy(table->GetChild(table->childCount() - 1));
}

ExcelViewPage::MatchList ExcelViewPage::OrderForTable(const MatchList& matches)
{
    MatchList named;
    // Null entries are dropped here along with unnamed ones, which lets the comparison below
    // dereference both sides without a check.
    for (const auto& match : matches)
        if (match && !CompetitionName(*match).empty()) named.push_back(match);
    std::stable_sort(named.begin(), named.end(), [](const MatchAdminDtoRef& a, const MatchAdminDtoRef& b) {
        if (a->SportType() != b->SportType()) return a->SportType() < b->SportType();
        const std::string nameA = CompetitionName(*a), nameB = CompetitionName(*b);
        if (nameA != nameB) return nameA < nameB;
        if (a->LocalDateTime() != b->LocalDateTime()) return a->LocalDateTime() < b->LocalDateTime();
        return a->MatchId() < b->MatchId();
    });
    return named;
}

void ExcelViewPage::UpdateExcelData(const MatchList& matches)
{
    ClearExcelData();
    GameObject* table = excelDisplayTransform ? excelDisplayTransform->gameObject() : nullptr;
    GameObject* line = separatorLine.Get();
    ExcelMatchRow* rowTemplate = excelMatchRow.Get();
    // The old rows are already gone at this point, so a missing template leaves just the header
    // and not an outdated table.
    if (!table || !line || !rowTemplate) return;

    // The templates are kept inactive and a copy starts the same way, so each one has to be
    // switched on.
    auto addLine = [&](int position) {
        GameObject* copy = GameObject::Instantiate(*line, table);
        copy->SetActive(true);
        copy->SetSiblingIndex(position);
    };
    MatchList ordered = OrderForTable(matches);
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        // Match i takes a line at 2 + 2i and its row at 3 + 2i, after the two header children. Two
        // matches give lines at 2 and 4 and rows at 3 and 5.
        addLine(2 + 2 * int(i));
        GameObject* object = GameObject::Instantiate(*rowTemplate->gameObject(), table);
        object->SetActive(true);
        object->SetSiblingIndex(3 + 2 * int(i));
        if (auto* row = object->GetComponent<ExcelMatchRow>()) row->Initialise(*ordered[i]);
    }
    // The closing line follows the last row: index 6 for two matches. An empty list gets no line
    // at all.
    if (!ordered.empty()) addLine(2 + 2 * int(ordered.size()));
}

// --- Paging

std::vector<ExcelViewPage::MatchList> ExcelViewPage::GroupMatchesSmart(const MatchList& sorted) const
{
    return GroupMatchesSmart(sorted, minMatchesPerPage, orphanThreshold);
}

std::vector<ExcelViewPage::MatchList> ExcelViewPage::GroupMatchesSmart(
    const MatchList& sorted, int pageSize, int orphanThreshold)
{
    // A page size of 0 would never advance.
    const std::size_t size = std::size_t(std::max(pageSize, 1));
    std::vector<MatchList> pages;
    std::size_t position = 0;
    while (position < sorted.size()) {
        const std::size_t remaining = sorted.size() - position;
        // With a page size of 7 and a threshold of 5, 18 matches give pages of 7 and 11, as the
        // last 4 join the second page; 19 give 7, 7 and 5. A list of 3 still gets its own page,
        // because there is no earlier one to join. The signed cast keeps a negative threshold from
        // turning into a huge unsigned number.
        if (std::int64_t(remaining) < orphanThreshold && !pages.empty()) {
            pages.back().insert(pages.back().end(), sorted.begin() + std::ptrdiff_t(position), sorted.end());
            break;
        }
        // The last page may be short: a tail of 5 or 6 passes the threshold but does not fill a
        // page of 7.
        const std::size_t take = std::min(size, remaining);
        pages.emplace_back(sorted.begin() + std::ptrdiff_t(position), sorted.begin() + std::ptrdiff_t(position + take));
        position += take;
    }
    return pages;
}

ExcelViewPage::MatchList ExcelViewPage::SplitBySet(const MatchList& matches, PredictionSet set)
{
    MatchList result;
    for (const auto& match : matches) {
        if (!match || !match->HasPredictions()) continue;
        std::vector<PredictionAdminDtoRef> kept;
        for (const auto& prediction : *match->Predictions()) {
            if (!prediction) continue;
            // Every locking type other than LockedWithVip counts as non-VIP. A match with both
            // kinds therefore appears in both sets, each time with different predictions.
            const bool vip = prediction->LockingType() == LockingType::LockedWithVip;
            if (vip == (set == PredictionSet::Vip)) kept.push_back(prediction->Clone());
        }
        // Without this, a match with no prediction of the wanted set would take up a row and a
        // place on a page.
        if (kept.empty()) continue;
        result.push_back(std::make_shared<MatchAdminDto>(match->Id(), match->MatchId(), match->LocalDateTime(),
            match->Competition() ? match->Competition()->Clone() : nullptr, match->SportType(),
            match->TeamOne() ? match->TeamOne()->Clone() : nullptr,
            match->TeamTwo() ? match->TeamTwo()->Clone() : nullptr, std::move(kept)));
    }
    return result;
}

// --- Saving

void ExcelViewPage::RebuildTableLayout()
{
    if (auto* table = excelDisplayTransform.Get()) Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*table);
}

bool ExcelViewPage::CaptureTable(const std::string& fileName, std::string* path)
{
    GameObject* table = excelDisplayTransform ? excelDisplayTransform->gameObject() : nullptr;
    if (!table) return false;
    Common::TextureSnapshot::Domain::SnapshotParams params(
        Controller::LocalMemory::LocalMemoryUtils::LocalExcelImagesFolder(), std::nullopt, std::nullopt, fileName);
    auto saved = Common::TextureSnapshot::TextureSnapshotManager::Instance()->SaveObjectAsImage(table, params);
    // A failure leaves `path` untouched, so callers may read it only after a true result.
    if (saved.IsFailure()) {
        Shell::AdminAlertsManager::Instance()->ShowAlert(saved.FirstError());
        return false;
    }
    Platform::Engine::Log::Info("Table image saved: " + saved.Value());
    if (path) *path = saved.Value();
    return true;
}

void ExcelViewPage::SaveExcelImage()
{
    if (_excelMatches.empty()) return;
    // Rows ticked just now may not have been laid out yet; the capture must not run on their old
    // positions.
    RebuildTableLayout();
    CaptureTable({});
}

void ExcelViewPage::SmartExcelSave()
{
    // Nodes in the tree stand for a downloaded day. The ticks are not checked, since the export
    // does not use them.
    if (!HasNodes()) return;
    // A stopped run does not reach its own FinishExport. The new run clears the table and shows
    // the overlay itself, and its end restores both.
    if (IsExporting()) StopRoutine(exportRoutine);
    exportRoutine = StartRoutine(SmartExcelSaveRoutine());
}

void ExcelViewPage::FinishExport()
{
    // The pages were drawn into the same table the ticks use, so it has to be redrawn from
    // _excelMatches. Success, a failed capture and hiding the view all end the export through
    // here.
    UpdateExcelData(_excelMatches);
    Shell::AdminLoadingScreen::Instance()->DisableLoading();
}

Platform::Engine::Routine ExcelViewPage::SmartExcelSaveRoutine()
{
    // Clicks would change what is captured: the overlay takes them until the export ends.
    Shell::AdminLoadingScreen::Instance()->ShowLoading();
    // Cleared at the start and not at the end, so after a failure the list still names the files
    // written before it.
    lastExport.clear();
    ClearExcelData();
    co_yield SecondsRealtime { SettleSeconds };
    RebuildTableLayout();

    struct Set {
        PredictionSet set;
        const char* prefix;
    };
    for (const Set& part : { Set { PredictionSet::NonVip, "excel_nonVip_" }, Set { PredictionSet::Vip, "excel_Vip_" } }) {
        // Sorting comes before paging so that consecutive pages follow the table order.
        // UpdateExcelData sorts each page again, which changes nothing within it.
        auto pages = GroupMatchesSmart(OrderForTable(SplitBySet(_dbMatches, part.set)));
        for (std::size_t page = 0; page < pages.size(); ++page) {
            // Draws the page without touching _excelMatches, which is what lets FinishExport bring
            // the ticked table back.
            UpdateExcelData(pages[page]);
            co_yield SecondsRealtime { SettleSeconds };
            RebuildTableLayout();
            // Page numbers start at 0 and start over for the VIP set; the prefix keeps the two
            // series apart.
            std::string fileName = std::string(part.prefix) + std::to_string(page) + "_" +
                DateTime::Now().ToString("dd-MMM-yyyy-HH-mm-ss") + ".png";
            std::string path;
            if (!CaptureTable(fileName, &path)) {
                // Leaving the coroutine skips the ending below, so the table and the overlay have
                // to be restored here.
                FinishExport();
                co_return;
            }
            // The transform can be dereferenced unchecked because CaptureTable returns false
            // without a table. Rows are counted while the page is still drawn.
            lastExport.push_back(
                { path, excelDisplayTransform->gameObject()->GetComponentsInChildren<ExcelMatchRow>(true).size() });
        }
    }

    // Also reached when neither set has a page: nothing is written, but the overlay still comes
    // down.
    co_yield SecondsRealtime { SettleSeconds };
    RebuildTableLayout();
    FinishExport();
}

void ExcelViewPage::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    // The base class reports the references it declares; those added by this class follow.
    MatchTreeView::VisitReferences(visitor);
    visitor(saveExcelImage);
    visitor(smartExcelSave);
    visitor(excelMatchRow);
    visitor(separatorLine);
    visitor(excelDisplayTransform);
    visitor(dayText);
}

} // namespace AdminApp::Pages::SocialMedia
