#pragma once

// The selection tree's reference to a match (or a ticket match) and some of its predictions. Fixed at
// creation; it keeps the id list it is handed.

#include "admin/controller/dtos/forward.h"

namespace AdminApp::Controller::Dtos {

class HierarchyMatchAdminDto {
public:
    HierarchyMatchAdminDto(std::string id, std::optional<std::vector<std::string>> predictionIds)
        : id(std::move(id))
        , predictionIds(std::move(predictionIds))
    {
    }

    const std::string& Id() const { return id; }
    // Absent when the match had no prediction list.
    const std::optional<std::vector<std::string>>& PredictionIds() const { return predictionIds; }

private:
    std::string id;
    std::optional<std::vector<std::string>> predictionIds;
};

} // namespace AdminApp::Controller::Dtos
