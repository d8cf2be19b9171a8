// The stored document format, written once as a table of fields per record (Schema) and a codec per field
// type (Codec). Adding a field to a record means adding one line to its schema.
//
// Sections: times, field descriptors, codecs, schemas, the public conversions.

#include "common/database/domain/StoredDocument.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Common::Database::Domain {

using BrimwoodFramework::Utility::TimeUtils::DateTimeKind;
using Platform::Firebase::Firestore::FieldValue;
using Platform::Firebase::Firestore::FieldView;
using Platform::Firebase::Firestore::Timestamp;

// --- Times ---

namespace {

// Microseconds keep the whole calendar range (years 1 to 9999) without passing through the nanosecond
// clock, whose range ends in the years 1677 and 2262.
Timestamp TimestampOfInstant(const DateTime& utc) { return Timestamp::FromMicroseconds(utc.SinceEpoch().count()); }

} // namespace

// A time marked Local is converted to UTC first. A time of another kind is taken as UTC already,
// so its clock fields go into the timestamp unchanged.
Timestamp ToStoredTimestamp(const DateTime& utcTime)
{
    return TimestampOfInstant(utcTime.Kind() == DateTimeKind::Local ? utcTime.ToUniversalTime() : utcTime);
}

// Adds the timestamp's microseconds to the 1970 epoch, so the result is a UTC time; -1 microsecond
// gives the last microsecond of 1969.
DateTime FromStoredTimestamp(const Timestamp& timestamp)
{
    static const DateTime epoch(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // A stored timestamp may lie outside what DateTime can hold. Clamping the distance from the
    // epoch first makes such a value read as MinValue or MaxValue and keeps the addition within
    // range.
    auto micros = std::clamp(
        timestamp.ToMicroseconds(), (DateTime::MinValue() - epoch).count(), (DateTime::MaxValue() - epoch).count());
    return epoch.Add(DateTime::Duration { micros });
}

namespace {

// --- Field descriptors ---

// How a time field is read: as UTC, or (the statistics' LocalDateTime) as a time of the writing device.
enum class TimeMeaning { Utc, DeviceLocal };

// One line of a schema: ties a stored name to the record member that holds its value.
template <class Record, class Member>
struct Field {
    std::string_view name;
    Member Record::*member;
    // Lists and optionals pass this on to their content, but only the encoding of a DateTime acts
    // on it. A nested record ignores the value it is given and uses that of its own fields.
    TimeMeaning time { TimeMeaning::Utc };
};

// Deduces the record and member types from the member pointer, so a schema line needs only the
// name and the pointer.
template <class Record, class Member>
constexpr Field<Record, Member> F(std::string_view name, Member Record::*member, TimeMeaning time = TimeMeaning::Utc)
{
    return { name, member, time };
}

// Declared without a body, so converting a record that has no specialization fails to compile.
// Names within one schema must differ, because the sorted walk over a view gives a stored entry to
// one field only.
template <class Record>
struct Schema;

// --- Codecs ---
// Encode gives the stored value; Decode reads a present, valid value into `out` and leaves `out` as it is
// when the value has another type.

template <class T>
struct Codec;

template <>
struct Codec<std::string> {
    static FieldValue Encode(const std::string& value, TimeMeaning) { return FieldValue::String(value); }
    template <class Value>
    static void Decode(const Value& value, std::string& out, TimeMeaning)
    {
        if (value.IsString()) out = value.StringValue();
    }
};

// Whole numbers stored as doubles are accepted too, as Firestore keeps integers and doubles as
// separate types.
template <>
struct Codec<std::int32_t> {
    static FieldValue Encode(std::int32_t value, TimeMeaning) { return FieldValue::Integer(value); }
    template <class Value>
    static void Decode(const Value& value, std::int32_t& out, TimeMeaning)
    {
        constexpr auto low = std::numeric_limits<std::int32_t>::min();
        constexpr auto high = std::numeric_limits<std::int32_t>::max();
        if (value.IsInteger()) {
            auto number = value.IntegerValue();
            // The stored integer can be wider than 32 bits. One that does not fit, such as
            // 3000000000, leaves the field as it was instead of wrapping round.
            if (number >= low && number <= high) out = std::int32_t(number);
        } else if (value.IsDouble()) {
            double number = value.DoubleValue();
            // 3.0 reads as 3, while 3.5 is ignored. NaN fails the first comparison and infinity
            // the range test; both tests must come before the cast, which is undefined for a
            // double outside the target range.
            if (std::trunc(number) == number && number >= low && number <= high) out = std::int32_t(number);
        }
    }
};

template <>
struct Codec<bool> {
    static FieldValue Encode(bool value, TimeMeaning) { return FieldValue::Boolean(value); }
    template <class Value>
    static void Decode(const Value& value, bool& out, TimeMeaning)
    {
        if (value.IsBoolean()) out = value.BooleanValue();
    }
};

template <>
struct Codec<DateTime> {
    static FieldValue Encode(const DateTime& value, TimeMeaning meaning)
    {
        // Converted whatever its kind says: a midnight not marked Local would be taken as UTC by
        // ToStoredTimestamp. In a zone two hours ahead of UTC, local midnight is stored as 22:00
        // UTC of the day before.
        if (meaning == TimeMeaning::DeviceLocal)
            return FieldValue::Timestamp(TimestampOfInstant(value.ToUniversalTime()));
        return FieldValue::Timestamp(ToStoredTimestamp(value));
    }
    template <class Value>
    static void Decode(const Value& value, DateTime& out, TimeMeaning)
    {
        // Both meanings read back in UTC; a device-local field is not turned back into local time
        // here.
        if (value.IsTimestamp()) out = FromStoredTimestamp(value.TimestampValue());
    }
};

// Tells lists from other types, so that the optional codec knows which stored type to expect.
template <class T>
inline constexpr bool IsList = false;
template <class T>
inline constexpr bool IsList<std::vector<T>> = true;

// Absent values are null; a null reads as absent.
template <class T>
struct Codec<std::optional<T>> {
    // An absent value is written as an explicit null instead of being left out: in a merge write a
    // missing field would keep its old stored value, while a null replaces it.
    static FieldValue Encode(const std::optional<T>& value, TimeMeaning meaning)
    {
        return value ? Codec<T>::Encode(*value, meaning) : FieldValue::Null();
    }
    template <class Value>
    static void Decode(const Value& value, std::optional<T>& out, TimeMeaning meaning)
    {
        if (value.IsNull()) {
            out.reset();
            return;
        }
        // Decoding works on a copy, which replaces the field only when the stored type fits.
        T inner = out.value_or(T {});
        bool typed = IsOfType(value);
        Codec<T>::Decode(value, inner, meaning);
        if (typed) out = std::move(inner);
    }

private:
    // Whether the stored value has the type T is stored as, so that a wrong-typed value leaves the field
    // absent rather than making an empty value up.
    template <class Value>
    static bool IsOfType(const Value& value)
    {
        // Whatever is neither text nor a list is expected to be a map, which suits records and the
        // metadata. An optional number, flag or time would need a branch of its own, or its stored
        // value would be ignored.
        if constexpr (std::same_as<T, std::string>)
            return value.IsString();
        else if constexpr (IsList<T>)
            return value.IsArray();
        else
            return value.IsMap();
    }
};

// Lists are arrays in list order. An element of the wrong type reads as a default element, so the positions
// of parallel lists (Matches and FlatMatchIds) still agree.
template <class T>
struct Codec<std::vector<T>> {
    // An empty list becomes an empty array, not a null.
    static FieldValue Encode(const std::vector<T>& list, TimeMeaning meaning)
    {
        std::vector<FieldValue> values;
        values.reserve(list.size());
        for (const auto& item : list) values.push_back(Codec<T>::Encode(item, meaning));
        return FieldValue::Array(std::move(values));
    }
    template <class Value>
    static void Decode(const Value& value, std::vector<T>& out, TimeMeaning meaning)
    {
        // A list has no absent state, so null means empty here. Another wrong type leaves the list
        // as it was.
        if (value.IsNull()) {
            out.clear();
            return;
        }
        if (!value.IsArray()) return;
        std::vector<T> list;
        list.reserve(value.ArrayValue().size());
        for (const auto& element : value.ArrayValue()) {
            T item {};
            Codec<T>::Decode(element, item, meaning);
            // Added even when the codec refused the element: the array "a", 7, "b" read as texts
            // gives three entries with an empty one in the middle.
            list.push_back(std::move(item));
        }
        out = std::move(list);
    }
};

// Notification metadata: a map of text to text.
template <>
struct Codec<Notification::MetadataMap> {
    static FieldValue Encode(const Notification::MetadataMap& map, TimeMeaning meaning)
    {
        Platform::Firebase::Firestore::MapFieldValue fields;
        for (const auto& [key, text] : map) fields.emplace(key, Codec<OptionalText>::Encode(text, meaning));
        return FieldValue::Map(std::move(fields));
    }
    template <class Value>
    static void Decode(const Value& value, Notification::MetadataMap& out, TimeMeaning meaning)
    {
        if (!value.IsMap()) return;
        Notification::MetadataMap map;
        // Indexing creates the entry before its value is decoded, so a key whose stored value is
        // null or not text is kept with an absent text. A count stored as the integer 12, for
        // example, keeps its key but loses its value.
        for (const auto& [key, stored] : value.MapValue())
            Codec<OptionalText>::Decode(stored, map[std::string(key)], meaning);
        out = std::move(map);
    }
};

// Records are maps of their schema's fields.
template <StoredRecord Record>
struct Codec<Record> {
    // Walks the schema's tuple and adds an entry for each field, absent ones included, so the map
    // names the record's whole schema.
    static MapFieldValue EncodeFields(const Record& record)
    {
        MapFieldValue fields;
        std::apply([&](const auto&... field) { (EncodeField(field, record, fields), ...); }, Schema<Record>::Fields);
        return fields;
    }
    // From a map of FieldValues.
    template <class Fields>
    static Record DecodeFields(const Fields& fields)
    {
        // Starts from a default record and looks up each field by name. A field missing from the
        // document keeps its default, such as false for HasVipPredictions, and stored keys unknown
        // to the schema are ignored.
        Record record;
        std::apply([&](const auto&... field) { (DecodeField(field, fields, record), ...); }, Schema<Record>::Fields);
        return record;
    }
    // A view's entries come sorted by key, so they are walked once beside the schema's fields sorted by
    // name: each stored entry is compared with few names instead of every field searching the map.
    static Record DecodeFields(FieldView fields)
    {
        Record record;
        // A view that holds no map gives a default record, not an error.
        if (!fields.IsMap()) return record;
        // Position in the sorted names; it only moves forward. For Prediction the names sort as
        // Id, LockingType, Status, Text. With stored keys Id, Status and Zone, Id matches at 0,
        // Status skips LockingType and matches at 2, and Zone passes Text and ends the walk.
        std::size_t next = 0;
        for (const auto& [key, stored] : fields.MapValue()) {
            int order = 1;
            while (next < kFieldCount && (order = CompareNames(kNames[kByName[next]], key)) < 0) ++next;
            // Every name has been passed, so the remaining keys sort after the last one and belong
            // to no field.
            if (next == kFieldCount) break;
            // The key sorts before the next name, so the schema does not know it. The name stays
            // in place for the following key.
            if (order != 0) continue;
            DecodeAt(kByName[next], stored, record, std::make_index_sequence<kFieldCount> {});
            ++next;
        }
        return record;
    }

    static FieldValue Encode(const Record& record, TimeMeaning) { return FieldValue::Map(EncodeFields(record)); }
    template <class Value>
    static void Decode(const Value& value, Record& out, TimeMeaning)
    {
        // An owned value hands over its map for lookup by name; a view goes whole to the sorted
        // walk, so records nested in a view are read that way too.
        if constexpr (std::same_as<Value, FieldValue>) {
            if (value.IsMap()) out = DecodeFields(value.MapValue());
        } else {
            if (value.IsMap()) out = DecodeFields(value);
        }
    }

private:
    template <class Member>
    static void EncodeField(const Field<Record, Member>& field, const Record& record, MapFieldValue& fields)
    {
        fields.emplace(std::string(field.name), Codec<Member>::Encode(record.*field.member, field.time));
    }
    template <class Member>
    static void DecodeField(const Field<Record, Member>& field, const MapFieldValue& fields, Record& record)
    {
        auto stored = fields.find(std::string(field.name));
        // A missing or invalid entry leaves the member at its default.
        if (stored == fields.end() || !stored->second.IsValid()) return;
        Codec<Member>::Decode(stored->second, record.*field.member, field.time);
    }

    static constexpr std::size_t kFieldCount = std::tuple_size_v<std::remove_cvref_t<decltype(Schema<Record>::Fields)>>;
    // Kept in schema order, so an index into this array is also the field's position in the tuple.
    static constexpr auto kNames = std::apply(
        [](const auto&... field) { return std::array<std::string_view, kFieldCount> { field.name... }; },
        Schema<Record>::Fields);
    // The schema's field indexes in the order of their names.
    static constexpr auto kByName = [] {
        // An insertion sort run at compile time. It moves indexes, not names, so each still leads
        // to its tuple position: Prediction's Id, Text, LockingType, Status give 0, 2, 3, 1. The
        // string_view comparison also orders by unsigned bytes and so agrees with CompareNames.
        std::array<std::size_t, kFieldCount> order {};
        for (std::size_t i = 0; i < kFieldCount; ++i) order[i] = i;
        for (std::size_t i = 1; i < kFieldCount; ++i)
            for (std::size_t j = i; j > 0 && kNames[order[j]] < kNames[order[j - 1]]; --j)
                std::swap(order[j], order[j - 1]);
        return order;
    }();

    // Byte order, as stored keys are sorted; field names are short, so this beats a call to memcmp.
    static int CompareNames(std::string_view a, std::string_view b)
    {
        std::size_t common = std::min(a.size(), b.size());
        // Plain char may be signed, which would sort bytes of 0x80 and above before ASCII; hence
        // the casts.
        for (std::size_t i = 0; i < common; ++i)
            if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
        // When one text begins the other, the shorter comes first: "Id" against "Ids" gives -1.
        return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
    }

    // Picks a tuple element by a run-time index, which std::get cannot do. The fold compares the
    // index with each position and decodes only at the equal one; void() gives the other branch
    // the same type.
    template <std::size_t... I>
    static void DecodeAt(std::size_t index, FieldView stored, Record& record, std::index_sequence<I...>)
    {
        ((index == I ? DecodeStored(std::get<I>(Schema<Record>::Fields), stored, record) : void()), ...);
    }
    template <class Member>
    static void DecodeStored(const Field<Record, Member>& field, FieldView stored, Record& record)
    {
        // No lookup as in DecodeField: the walk has already paired the entry with its field.
        Codec<Member>::Decode(stored, record.*field.member, field.time);
    }
};

// --- Schemas: every stored field of every record, in declaration order ---

template <>
struct Schema<Competition> {
    // The strings are the stored names, independent of the C++ members. Changing one makes that
    // field of documents already stored read as its default.
    static constexpr auto Fields =
        std::tuple { F("Id", &Competition::Id), F("Name", &Competition::Name), F("Country", &Competition::Country),
            F("CountryCode", &Competition::CountryCode), F("Region", &Competition::Region) };
};

template <>
struct Schema<Team> {
    static constexpr auto Fields = std::tuple { F("Id", &Team::Id), F("Name", &Team::Name), F("Score", &Team::Score),
        F("ImageUrl", &Team::ImageUrl) };
};

template <>
struct Schema<Prediction> {
    static constexpr auto Fields = std::tuple { F("Id", &Prediction::Id), F("Text", &Prediction::Text),
        F("LockingType", &Prediction::LockingType), F("Status", &Prediction::Status) };
};

template <>
struct Schema<Match> {
    // Competition and the teams become nested maps, or null when absent; Predictions becomes an
    // array of maps.
    static constexpr auto Fields = std::tuple { F("Id", &Match::Id), F("MatchId", &Match::MatchId),
        F("UniversalDateTime", &Match::UniversalDateTime), F("Competition", &Match::Competition),
        F("SportType", &Match::SportType), F("TeamOne", &Match::TeamOne), F("TeamTwo", &Match::TeamTwo),
        F("HasVipPredictions", &Match::HasVipPredictions), F("Predictions", &Match::Predictions) };
};

template <>
struct Schema<TicketPrediction> {
    static constexpr auto Fields = std::tuple { F("Id", &TicketPrediction::Id), F("Text", &TicketPrediction::Text),
        F("Status", &TicketPrediction::Status) };
};

template <>
struct Schema<TicketMatch> {
    static constexpr auto Fields = std::tuple { F("Id", &TicketMatch::Id), F("Competition", &TicketMatch::Competition),
        F("UniversalDateTime", &TicketMatch::UniversalDateTime), F("SportType", &TicketMatch::SportType),
        F("TeamOne", &TicketMatch::TeamOne), F("TeamTwo", &TicketMatch::TeamTwo),
        F("Predictions", &TicketMatch::Predictions), F("PredictionIds", &TicketMatch::PredictionIds) };
};

template <>
struct Schema<Ticket> {
    // FlatMatchIds is copied as it stands and not derived from Matches, so the two must already
    // agree when a ticket is written.
    static constexpr auto Fields =
        std::tuple { F("Id", &Ticket::Id), F("Name", &Ticket::Name), F("PeriodStartUtc", &Ticket::PeriodStartUtc),
            F("PeriodEndUtc", &Ticket::PeriodEndUtc), F("LockingType", &Ticket::LockingType),
            F("Matches", &Ticket::Matches), F("FlatMatchIds", &Ticket::FlatMatchIds) };
};

template <>
struct Schema<NotificationPayload> {
    // Each link is thus stored as a map with one key, not as bare text.
    static constexpr auto Fields = std::tuple { F("Payload", &NotificationPayload::Payload) };
};

template <>
struct Schema<Notification> {
    // Metadata is a nested map, so after a merge write a key dropped from the record is still in
    // the document.
    static constexpr auto Fields = std::tuple { F("Id", &Notification::Id),
        F("UniversalDateTime", &Notification::UniversalDateTime), F("Title", &Notification::Title),
        F("Message", &Notification::Message), F("Audience", &Notification::Audience),
        F("Payloads", &Notification::Payloads), F("Metadata", &Notification::Metadata) };
};

template <>
struct Schema<LockingTypeStats> {
    // A count missing from the document reads as 0.
    static constexpr auto Fields =
        std::tuple { F("LockingType", &LockingTypeStats::LockingType), F("Wins", &LockingTypeStats::Wins),
            F("Losses", &LockingTypeStats::Losses), F("Undefined", &LockingTypeStats::Undefined) };
};

template <>
struct Schema<SportTypeStats> {
    static constexpr auto Fields = std::tuple { F("SportType", &SportTypeStats::SportType),
        F("TotalEvents", &SportTypeStats::TotalEvents), F("TotalInsights", &SportTypeStats::TotalInsights),
        F("StatsByLockingType", &SportTypeStats::StatsByLockingType) };
};

template <>
struct Schema<DailyStats> {
    // Without the DeviceLocal mark the field would default to Utc, and a midnight not marked Local
    // would be stored wrong by the device's offset from UTC.
    static constexpr auto Fields =
        std::tuple { F("Id", &DailyStats::Id), F("LocalDateTime", &DailyStats::LocalDateTime, TimeMeaning::DeviceLocal),
            F("TotalEvents", &DailyStats::TotalEvents), F("TotalInsights", &DailyStats::TotalInsights),
            F("Stats", &DailyStats::Stats) };
};

template <>
struct Schema<DailyTicketStats> {
    static constexpr auto Fields = std::tuple { F("Id", &DailyTicketStats::Id),
        F("LocalDateTime", &DailyTicketStats::LocalDateTime, TimeMeaning::DeviceLocal),
        F("TotalTickets", &DailyTicketStats::TotalTickets),
        F("StatsByLockingType", &DailyTicketStats::StatsByLockingType) };
};

} // namespace

// --- Public conversions ---

template <StoredRecord Record>
MapFieldValue ToDocument(const Record& record)
{
    return Codec<Record>::EncodeFields(record);
}

// Reports no errors: missing, wrong-typed or out-of-range fields simply keep their defaults, so
// the caller cannot tell them from stored defaults.
template <StoredRecord Record>
Record FromDocument(const MapFieldValue& document)
{
    return Codec<Record>::DecodeFields(document);
}

// Reads by the sorted walk and relies on the view's key order; an entry out of order could be
// passed over and its field left at the default.
template <StoredRecord Record>
Record FromDocumentView(FieldView document)
{
    return Codec<Record>::DecodeFields(document);
}

// The conversion templates have their bodies in this source file, so they are instantiated here
// for use elsewhere. A new record needs a schema and a line in this list.
#define ZENTOR_STORED_RECORD(Record)                                                                                   \
    template MapFieldValue ToDocument<Record>(const Record&);                                                          \
    template Record FromDocument<Record>(const MapFieldValue&);                                                        \
    template Record FromDocumentView<Record>(FieldView);

// Nested records are listed as well, so that they can be converted on their own; inside a Match
// their codecs work without this.
ZENTOR_STORED_RECORD(Competition)
ZENTOR_STORED_RECORD(Team)
ZENTOR_STORED_RECORD(Prediction)
ZENTOR_STORED_RECORD(Match)
ZENTOR_STORED_RECORD(TicketPrediction)
ZENTOR_STORED_RECORD(TicketMatch)
ZENTOR_STORED_RECORD(Ticket)
ZENTOR_STORED_RECORD(NotificationPayload)
ZENTOR_STORED_RECORD(Notification)
ZENTOR_STORED_RECORD(LockingTypeStats)
ZENTOR_STORED_RECORD(SportTypeStats)
ZENTOR_STORED_RECORD(DailyStats)
ZENTOR_STORED_RECORD(DailyTicketStats)

#undef ZENTOR_STORED_RECORD

} // namespace Common::Database::Domain
