/*
 * Shows one of two views and paints the toolbar switch to match. Button clicks and OnEnable all go
 * through ShowView, which stores the choice in current, so the page reopens on it. Views, buttons
 * and markers may each be missing and are then skipped.
 */
#include "admin/screens/pages/socialmedia/SocialMediaPage.h"

#include "admin/screens/theme/AdminTheme.h"

namespace AdminApp::Pages::SocialMedia {

namespace {

// The label is found by its object name, "Label", as SwitchHalf in the prefab creates it; under
// another name the text would keep its old colour.
void Mark(Common::Buttons::CustomButton* button, Platform::Engine::GameObject* marker, bool chosen)
{
    if (marker) marker->SetActive(chosen);
    // The marker is set before this check, so it follows the choice even without a button.
    if (!button) return;
    if (auto* label = button->gameObject()->Find("Label"))
        if (auto* text = label->GetComponent<Platform::UI::Text>())
            text->SetColor(Theme::Colour(chosen ? Theme::ColorToken::Text : Theme::ColorToken::TextMuted));
}

} // namespace

void SocialMediaPage::Awake()
{
    if (auto* button = tableButton.Get())
        button->AssignClickEvent(
            this, [this] { ShowView(View::Table); }, true);
    if (auto* button = oneVsOneButton.Get())
        button->AssignClickEvent(
            this, [this] { ShowView(View::OneVsOne); }, true);
}

// At the first opening current is Table, which agrees with the prefab, where the one-versus-one
// view starts inactive.
void SocialMediaPage::OnEnable() { ShowView(current); }

void SocialMediaPage::ShowView(View view)
{
    current = view;
    // The view going away first, so its overlay and subscriptions are gone before the other one starts.
    if (auto* table = excelView.Get(); table && view != View::Table) table->gameObject()->SetActive(false);
    if (auto* single = oneVsOneView.Get(); single && view != View::OneVsOne) single->gameObject()->SetActive(false);
    if (auto* table = excelView.Get(); table && view == View::Table) table->gameObject()->SetActive(true);
    if (auto* single = oneVsOneView.Get(); single && view == View::OneVsOne) single->gameObject()->SetActive(true);
    Mark(tableButton.Get(), tableMarker.Get(), view == View::Table);
    Mark(oneVsOneButton.Get(), oneVsOneMarker.Get(), view == View::OneVsOne);
}

void SocialMediaPage::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(excelView);
    visitor(oneVsOneView);
    visitor(tableButton);
    visitor(oneVsOneButton);
    visitor(tableMarker);
    visitor(oneVsOneMarker);
}

} // namespace AdminApp::Pages::SocialMedia
