#pragma once

// The admin records' names, the shared handles they are passed around by, and the value types their fields
// use, so headers can name each other's records without including them.
//
// Admin records are plain objects shared by reference: a match handed to a ticket, a list or an editor is the
// same object, and an editor that must not change the original works on a Clone. A null handle is an absent
// record.

#include "common/database/dtos/Enumerations.h"
#include "framework/utility/DateTime.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AdminApp::Controller::Dtos {

using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;
using SpriteRef = Platform::UI::SpriteRef;
using SportType = Common::Dtos::SportType;
using LockingType = Common::Dtos::LockingType;
using WinStatus = Common::Dtos::WinStatus;
using NotificationAudience = Common::Dtos::NotificationAudience;
// A text that may be none (not the same as empty).
using OptionalText = std::optional<std::string>;

class TeamAdminDto;
class CompetitionAdminDto;
class PredictionAdminDto;
class MatchAdminDto;
class HierarchyMatchAdminDto;
class TicketPredictionAdminDto;
class TicketMatchAdminDto;
class TicketAdminDto;
class NotificationAdminDto;
class LockingTypeStatsAdminDto;
class SportTypeStatsAdminDto;
class DailyStatsAdminDto;
class TicketsStatsAdminDto;
class StatsSummaryDto;

using TeamAdminDtoRef = std::shared_ptr<TeamAdminDto>;
using CompetitionAdminDtoRef = std::shared_ptr<CompetitionAdminDto>;
using PredictionAdminDtoRef = std::shared_ptr<PredictionAdminDto>;
using MatchAdminDtoRef = std::shared_ptr<MatchAdminDto>;
using HierarchyMatchAdminDtoRef = std::shared_ptr<HierarchyMatchAdminDto>;
using TicketPredictionAdminDtoRef = std::shared_ptr<TicketPredictionAdminDto>;
using TicketMatchAdminDtoRef = std::shared_ptr<TicketMatchAdminDto>;
using TicketAdminDtoRef = std::shared_ptr<TicketAdminDto>;
using NotificationAdminDtoRef = std::shared_ptr<NotificationAdminDto>;
using LockingTypeStatsAdminDtoRef = std::shared_ptr<LockingTypeStatsAdminDto>;
using SportTypeStatsAdminDtoRef = std::shared_ptr<SportTypeStatsAdminDto>;
using DailyStatsAdminDtoRef = std::shared_ptr<DailyStatsAdminDto>;
using TicketsStatsAdminDtoRef = std::shared_ptr<TicketsStatsAdminDto>;

// A list that may be absent, which is not the same as empty (see MatchAdminDto::Predictions).
using PredictionList = std::optional<std::vector<PredictionAdminDtoRef>>;
using TicketPredictionList = std::optional<std::vector<TicketPredictionAdminDtoRef>>;

} // namespace AdminApp::Controller::Dtos
