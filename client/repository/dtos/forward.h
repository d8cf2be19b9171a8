#pragma once

// The client records: what the client's pages and displays work with in place of the stored records.

namespace ClientApp::Repository::Dtos {

class CompetitionClientDto;
class TeamClientDto;
class PredictionClientDto;
class MatchClientDto;
class NotificationClientDto;
class TicketClientDto;
class TicketMatchClientDto;
class TicketPredictionClientDto;

} // namespace ClientApp::Repository::Dtos
