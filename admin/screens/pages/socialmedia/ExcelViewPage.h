#pragma once

// The social-media table export: the published matches of a day as a selection tree, the ticked matches
// (with only their ticked predictions) as a table of one row per match, and two saves. "Save table" writes
// the table as shown. "Export all pages" ignores the ticks and writes every match of the day in pages of
// about seven rows, first with the non-VIP predictions ("excel_nonVip_<page>_<time>.png"), then with the VIP
// ones ("excel_Vip_<page>_<time>.png"), and then shows the ticked matches again.
//
// The table object (excelDisplayTransform) keeps its first two children (the fixed header); below them it
// holds a separator line, a row, a separator line, a row and so on, closed by one more line.
//
// The paged export is a frame-stepped routine that waits half a second of real time before each capture so
// the layout settles. It keeps the busy overlay up for its whole run, so no click can tick, untick or
// download while pages are being captured; matches without a competition name are left out before the
// pages are planned (they are never drawn, so they must not take a place on a page). A save that fails
// shows its error as a warning, stops the export and restores the ticked table. Successful saves show no
// message; every written file is logged and listed in LastExport().

#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/screens/pages/socialmedia/ExcelMatchRow.h"
#include "admin/screens/pages/socialmedia/MatchTreeView.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"

#include <string>
#include <vector>

namespace AdminApp::Pages::SocialMedia {

class ExcelViewPage : public MatchTreeView {
public:
    using MatchList = std::vector<Controller::Dtos::MatchAdminDtoRef>;

    // Scene data ---------------------------------------------------------------------------------------------
    // The page size of the paged export, and the shortest tail that still gets a page of its own.
    int minMatchesPerPage { 7 };
    int orphanThreshold { 5 };
    Platform::Engine::Ref<Common::Buttons::CustomButton> saveExcelImage;
    Platform::Engine::Ref<Common::Buttons::CustomButton> smartExcelSave;
    // The row and separator templates (kept outside the table, inactive).
    Platform::Engine::Ref<ExcelMatchRow> excelMatchRow;
    Platform::Engine::Ref<Platform::Engine::GameObject> separatorLine;
    // The captured table.
    Platform::Engine::Ref<Platform::UI::RectTransform> excelDisplayTransform;
    // Optional: the header's label of the day the table shows.
    Platform::Engine::Ref<Platform::UI::Text> dayText;

    // The table ----------------------------------------------------------------------------------------------
    // Redraws the table from `matches`: those with a competition name, in table order (see OrderForTable).
    void UpdateExcelData(const MatchList& matches);
    // Removes every child of the table after the first two.
    void ClearExcelData();
    // Matches whose competition has a name, ordered by sport (declaration order), competition name, start
    // and MatchId; stable, so equal matches keep their order.
    static MatchList OrderForTable(const MatchList& matches);

    // Paging -------------------------------------------------------------------------------------------------
    // Splits a sorted list into pages of minMatchesPerPage; a tail shorter than orphanThreshold joins the
    // previous page. A page size below 1 counts as 1.
    std::vector<MatchList> GroupMatchesSmart(const MatchList& sorted) const;
    static std::vector<MatchList> GroupMatchesSmart(const MatchList& sorted, int pageSize, int orphanThreshold);
    enum class PredictionSet { NonVip, Vip };
    // The matches with at least one prediction of the set, each as a new match holding copies of that set's
    // predictions only (same ids, time and sport; copies of competition and teams).
    static MatchList SplitBySet(const MatchList& matches, PredictionSet set);

    // Saving -------------------------------------------------------------------------------------------------
    // The table as shown, named after the time and the table object; nothing when nothing is ticked.
    void SaveExcelImage();
    // Starts the paged export (stopping one that still runs); nothing when the tree has no nodes.
    void SmartExcelSave();
    bool IsExporting() const { return exportRoutine.IsRunning(); }
    struct ExportedImage {
        std::string path;
        // The rows the captured table held.
        std::size_t rows { 0 };
    };
    // The files the last paged export wrote, in order.
    const std::vector<ExportedImage>& LastExport() const { return lastExport; }

    // Ticks --------------------------------------------------------------------------------------------------
    void OnMatchUpdated(const Controller::Dtos::MatchAdminDtoRef& match, bool added) override;
    void OnMatchesUpdated(const MatchList& matches, bool added) override;

    const MatchList& ExcelMatches() const { return _excelMatches; }
    const MatchList& DbMatches() const { return _dbMatches; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void OnFirstStart() override;
    void OnShownAgain() override;
    void OnHidden() override;
    std::optional<std::vector<Controller::Dtos::HierarchyMatchAdminDtoRef>> SelectionEntries() const override;
    void OnMatchesDownloaded(const MatchList& matches) override;

private:
    Platform::Engine::Routine SmartExcelSaveRoutine();
    // Captures the table under `fileName` (empty: named after the time and the table); a failure is shown as
    // a warning. Returns whether the file was written.
    bool CaptureTable(const std::string& fileName, std::string* path = nullptr);
    void RebuildTableLayout();
    // Ends a paged export: the ticked table back and the overlay down.
    void FinishExport();
    void RemoveTick(const Controller::Dtos::MatchAdminDtoRef& match);

    MatchList _dbMatches;
    MatchList _excelMatches;
    Platform::Engine::RoutineHandle exportRoutine;
    std::vector<ExportedImage> lastExport;
};

} // namespace AdminApp::Pages::SocialMedia
