#pragma once

// The social-media page's layout, built in code. The page's toolbar carries the Table / One vs one switch;
// each view fills the content area with the selection panel on the left (the day picker, the search field,
// the free-predictions switch, "Download again" and the tree) and its preview on the right with its save
// buttons.
//
// The exported pictures are designed for social media in the app's dark colours:
//   the table ("Table")          a 1000-unit-wide card: a header band with the brand, the title and the
//                                day, a caption row, then one row per match between separator lines; it
//                                grows with its rows
//   the one-versus-one templates "Matchday" (1080 x 1080, active) and "MatchdayWide" (1200 x 675): the two
//                                teams' badges and names either side of a "VS" mark
//
// Paths for scripts: "Canvas/Main/Pages/Social media/Toolbar/Actions/Views/Table" (or ".../OneVsOne");
// ".../Social media/Content/Table/Picker/..." and ".../Content/Table/Preview/Actions/SaveTable" (or
// ".../ExportPages"); ".../Content/OneVsOne/Preview/Actions/SaveImage".

#include "admin/screens/pages/socialmedia/SocialMediaPage.h"

namespace AdminApp::Pages::SocialMedia {

// Builds the page under `pages` (inactive is up to the caller) and returns it.
SocialMediaPage* BuildSocialMediaPage(Platform::Engine::GameObject* pages);

} // namespace AdminApp::Pages::SocialMedia
