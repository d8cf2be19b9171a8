#pragma once

// The selectors as the admin editors place them: a field-like button (the selected value's image and label
// and a chevron) over a list that drops below it, a scroll view of entries made from a template. The
// templates live under the inactive scene root "AdminTemplates", made on first use.
//
//   auto* sport = Selectors::MakeSportTypeSelector(editor, "Sport");
//   sport->Initialise(std::nullopt, [](SportType changed) { ... });

#include "admin/screens/selectors/AdminSelectors.h"

#include <string>
#include <vector>

namespace AdminApp::Selectors {

SportTypeSelector* MakeSportTypeSelector(Platform::Engine::GameObject* parent, const std::string& name);
LockingTypeSelector* MakeLockingTypeSelector(Platform::Engine::GameObject* parent, const std::string& name);
WinStatusSelector* MakeWinStatusSelector(Platform::Engine::GameObject* parent, const std::string& name);
// With `searchable` the list has a search field on top (the editors' form); without, it is the bare list.
CountryAdminSelector* MakeCountryAdminSelector(
    Platform::Engine::GameObject* parent, const std::string& name, bool searchable = true);
// The scene's tier pictures, one pair per tier, for every list that shows a tier.
std::vector<SpriteEnumData<Common::Dtos::LockingType>> TierSpriteList();

RegionAdminSelector* MakeRegionAdminSelector(Platform::Engine::GameObject* parent, const std::string& name);


} // namespace AdminApp::Selectors
