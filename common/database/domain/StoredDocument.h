#pragma once

// The stored document format: every record converted to the fields of a Firestore document (or of a map
// inside one) and back.
//
// Writing: every property becomes a field of exactly its name (PascalCase), absent values included, so a
// record is always its whole document. Texts are strings and absent texts null; counts are integers and flags
// booleans; times are timestamps; nested records are maps; lists are arrays in list order; enumeration
// fields are the texts they hold. UTC fields are stored as they are (a time of Local kind is converted);
// the statistics' LocalDateTime is stored as the instant it names in the process's time zone.
//
// Reading never fails. A missing field keeps the parameterless-constructor value, an unknown field is ignored,
// a null gives an absent value (an empty list for the lists that are never absent), and a field of the wrong
// type keeps the default value. Counts also accept whole doubles within the 32-bit range, as written by
// clients that have no integer type. Every time reads back in UTC.

#include "common/database/domain/Competition.h"
#include "common/database/domain/DailyStats.h"
#include "common/database/domain/DailyTicketStats.h"
#include "common/database/domain/LockingTypeStats.h"
#include "common/database/domain/Match.h"
#include "common/database/domain/Notification.h"
#include "common/database/domain/NotificationPayload.h"
#include "common/database/domain/Prediction.h"
#include "common/database/domain/SportTypeStats.h"
#include "common/database/domain/Team.h"
#include "common/database/domain/Ticket.h"
#include "common/database/domain/TicketMatch.h"
#include "common/database/domain/TicketPrediction.h"
#include "platform/firebase/firestore/FieldValue.h"
#include "platform/firebase/firestore/FieldView.h"
#include "platform/firebase/firestore/Timestamp.h"

#include <concepts>
#include <string_view>

namespace Common::Database::Domain {

using Platform::Firebase::Firestore::MapFieldValue;

template <class T>
concept StoredRecord =
    std::same_as<T, Competition> || std::same_as<T, Team> || std::same_as<T, Match> || std::same_as<T, Prediction> ||
    std::same_as<T, Ticket> || std::same_as<T, TicketMatch> || std::same_as<T, TicketPrediction> ||
    std::same_as<T, Notification> || std::same_as<T, NotificationPayload> || std::same_as<T, DailyStats> ||
    std::same_as<T, DailyTicketStats> || std::same_as<T, SportTypeStats> || std::same_as<T, LockingTypeStats>;

// --- Records and documents ---
template <StoredRecord Record>
MapFieldValue ToDocument(const Record& record);

template <StoredRecord Record>
Record FromDocument(const MapFieldValue& document);
// The same from a view of a snapshot's fields (DocumentSnapshot::View), without building FieldValues.
template <StoredRecord Record>
Record FromDocumentView(Platform::Firebase::Firestore::FieldView document);

// --- Times ---
// A UTC field's time as the cloud stores it (microseconds; Local kind converted, other kinds taken as UTC).
Platform::Firebase::Firestore::Timestamp ToStoredTimestamp(const DateTime& utcTime);
// A stored instant as a UTC time.
DateTime FromStoredTimestamp(const Platform::Firebase::Firestore::Timestamp& timestamp);

// --- Field names that queries filter and order on ---
struct StoredFields {
    static constexpr std::string_view Id = "Id";
    static constexpr std::string_view UniversalDateTime = "UniversalDateTime";
    static constexpr std::string_view SportType = "SportType";
    static constexpr std::string_view HasVipPredictions = "HasVipPredictions";
    static constexpr std::string_view Audience = "Audience";
    static constexpr std::string_view PeriodStartUtc = "PeriodStartUtc";
    static constexpr std::string_view PeriodEndUtc = "PeriodEndUtc";
    static constexpr std::string_view FlatMatchIds = "FlatMatchIds";
};

} // namespace Common::Database::Domain
