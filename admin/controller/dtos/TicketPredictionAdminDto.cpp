/*
 * Converts a ticket prediction between its stored form and the admin record, and merges edits from
 * another record of the same id.
 */
#include "admin/controller/dtos/TicketPredictionAdminDto.h"

namespace AdminApp::Controller::Dtos {

void TicketPredictionAdminDto::Update(const TicketPredictionAdminDto* other)
{
    if (!other || other->id != id) return;
    text = other->text;
    status = other->status;
}

TicketPredictionAdminDtoRef TicketPredictionAdminDto::FromDb(
    const Common::Database::Domain::TicketPrediction& prediction)
{
    // A missing stored id or text becomes an empty string, so ToDb later hands back an empty text,
    // not an absent one.
    return std::make_shared<TicketPredictionAdminDto>(prediction.Id.value_or(""), prediction.Text.value_or(""),
        Common::Dtos::ParseStoredName<WinStatus>(prediction.Status));
}

Common::Database::Domain::TicketPrediction TicketPredictionAdminDto::ToDb() const
{
    return Common::Database::Domain::TicketPrediction(id, text, Common::Dtos::EnumName(status));
}

} // namespace AdminApp::Controller::Dtos
