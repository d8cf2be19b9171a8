#pragma once

// The competition block and match row of the client's match lists, built in code in the client theme: a
// card on the surface colour with a 96-unit header (flag badge, competition name, country or region) and
// 130-unit rows (left-hand cell with the time or tally and its light, the teams stacked with the sport's
// icon, a chevron), divided by 2-unit lines.
//
//   auto* block = MatchListScene::MakeCompetitionContainer(templates);   // inactive template, with its row
//   page->competitionContainer = block;
//
// Paths inside a block, for scripts: "<competition name>/<team one>-<team two>" is a row.

#include "client/displayelements/matches/CompetitionClientContainer.h"
#include "client/displayelements/matches/SmallClientMatchDisplay.h"
#include "platform/engine/GameObject.h"

namespace ClientApp::DisplayElements::Matches::MatchListScene {

// A row template under `templates`.
SmallClientMatchDisplay* MakeMatchRow(Platform::Engine::GameObject* templates);
// A block template under `templates`, its row template beside it (also under `templates`).
CompetitionClientContainer* MakeCompetitionContainer(Platform::Engine::GameObject* templates);

} // namespace ClientApp::DisplayElements::Matches::MatchListScene
