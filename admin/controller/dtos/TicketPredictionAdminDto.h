#pragma once

// One prediction inside a ticket match: the id of the match prediction it was taken from, with its text and
// outcome. Equal to another when the ids are equal (exact); the hash is over the id alone, so equal records
// always hash alike.

#include "admin/controller/dtos/forward.h"
#include "common/database/domain/TicketPrediction.h"

#include <cstddef>
#include <functional>

namespace AdminApp::Controller::Dtos {

class TicketPredictionAdminDto {
public:
    TicketPredictionAdminDto(std::string id, std::string text, WinStatus status)
        : id(std::move(id))
        , text(std::move(text))
        , status(status)
    {
    }

    const std::string& Id() const { return id; }
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    WinStatus Status() const { return status; }
    void SetStatus(WinStatus value) { status = value; }

    TicketPredictionAdminDtoRef Clone() const { return std::make_shared<TicketPredictionAdminDto>(id, text, status); }
    // Takes the other's text and status when it is present and has the same id; otherwise nothing changes.
    void Update(const TicketPredictionAdminDto* other);

    bool Equals(const TicketPredictionAdminDto* other) const { return other && other->id == id; }
    friend bool operator==(const TicketPredictionAdminDto& left, const TicketPredictionAdminDto& right)
    {
        return left.Equals(&right);
    }
    std::size_t GetHashCode() const { return std::hash<std::string> {}(id); }

    // A status that names no value reads as Undefined.
    static TicketPredictionAdminDtoRef FromDb(const Common::Database::Domain::TicketPrediction& prediction);
    Common::Database::Domain::TicketPrediction ToDb() const;

private:
    std::string id;
    std::string text;
    WinStatus status { WinStatus::Undefined };
};

} // namespace AdminApp::Controller::Dtos

template <>
struct std::hash<AdminApp::Controller::Dtos::TicketPredictionAdminDto> {
    std::size_t operator()(const AdminApp::Controller::Dtos::TicketPredictionAdminDto& record) const
    {
        return record.GetHashCode();
    }
};
