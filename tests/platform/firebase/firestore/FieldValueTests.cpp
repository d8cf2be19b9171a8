// The value model and its stored form: the cloud's order of values, timestamps, and a codec that refuses
// damaged bytes.

#include "platform/engine/Log.h"
#include "platform/firebase/firestore/FieldValue.h"
#include "platform/firebase/firestore/FirestoreException.h"
#include "platform/firebase/firestore/internal/DocumentCodec.h"
#include "platform/firebase/firestore/internal/ValueOrder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Platform::Firebase::Firestore;

// The types rank as null, boolean, number, timestamp, string, array, map. NaN comes first among
// numbers, and integers and doubles compare by value: 9007199254740993 is 2^53 + 1, which a double
// cannot hold, so comparing through double would tie it with its neighbour. Strings go by bytes (B
// is 0x42, a is 0x61, then 0xc3). An array sorts before a longer one that it begins, and maps
// compare keys before values.
TEST(FieldValueTest, CloudOrderAcrossAndWithinTypes)
{
    // Each value sorts strictly before the next.
    std::vector<FieldValue> ascending = {
        FieldValue::Null(),
        FieldValue::Boolean(false),
        FieldValue::Boolean(true),
        FieldValue::Double(std::nan("")),
        FieldValue::Double(-std::numeric_limits<double>::infinity()),
        FieldValue::Integer(std::numeric_limits<std::int64_t>::min()),
        FieldValue::Double(-1.5),
        FieldValue::Integer(-1),
        FieldValue::Double(0.5),
        FieldValue::Integer(9007199254740992),
        FieldValue::Integer(9007199254740993),
        FieldValue::Double(9007199254740994.0),
        FieldValue::Timestamp(Timestamp(-1, 0)),
        FieldValue::Timestamp(Timestamp(0, 1)),
        FieldValue::String(""),
        FieldValue::String("B"),
        FieldValue::String("a"),
        FieldValue::String("\xc3\xa9"),
        FieldValue::Array({}),
        FieldValue::Array({ FieldValue::Integer(1) }),
        FieldValue::Array({ FieldValue::Integer(1), FieldValue::Integer(0) }),
        FieldValue::Array({ FieldValue::Integer(2) }),
        FieldValue::Map({}),
        FieldValue::Map({ { "a", FieldValue::Integer(2) } }),
        FieldValue::Map({ { "b", FieldValue::Integer(1) } }),
    };
    for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
        EXPECT_LT(Internal::Compare(ascending[i], ascending[i + 1]), 0)
            << ascending[i].ToString() << " < " << ascending[i + 1].ToString();
        EXPECT_GT(Internal::Compare(ascending[i + 1], ascending[i]), 0) << ascending[i + 1].ToString();
    }
    // Ordering and equality differ on purpose: 1 and 1.0 share a place in the order, yet
    // operator== tells their types apart.
    EXPECT_EQ(Internal::Compare(FieldValue::Integer(1), FieldValue::Double(1.0)), 0);
    EXPECT_EQ(Internal::Compare(FieldValue::Double(0.0), FieldValue::Double(-0.0)), 0);
    EXPECT_FALSE(FieldValue::Integer(1) == FieldValue::Double(1.0));
    EXPECT_FALSE(Internal::QueryEquals(FieldValue::String("1"), FieldValue::Integer(1)));
}

TEST(FieldValueTest, WrongTypeReadsGiveNeutralValuesAndTimestampsNormalise)
{
    Platform::Engine::Log::SetConsoleEnabled(false);
    Platform::Engine::LogCapture log;
    EXPECT_FALSE(FieldValue().IsValid());
    // A read of the wrong type gives a zero or empty value and logs a message instead of throwing.
    // Reading an integer as a double is a plain conversion.
    EXPECT_EQ(FieldValue::String("x").IntegerValue(), 0);
    EXPECT_EQ(FieldValue::Integer(3).DoubleValue(), 3.0);
    EXPECT_TRUE(FieldValue::Integer(3).MapValue().empty());
    EXPECT_TRUE(log.Contains("Firestore: a value of type string was read as integer"));
    // Nanoseconds are brought into 0 to 999,999,999 by borrowing from or carrying into the
    // seconds: 5 s minus 1 ns is 4 s plus 999,999,999 ns, and 2,500,000,000 ns carries 2 s.
    EXPECT_EQ(Timestamp(5, -1), Timestamp(4, 999'999'999));
    EXPECT_EQ(Timestamp(0, 2'500'000'000).Seconds(), 2);
    EXPECT_EQ(Timestamp(1714521600, 120'000'000).ToString(), "2024-05-01T00:00:00.120Z");
    EXPECT_EQ(Timestamp(Timestamp::kMinSeconds, 0).ToString(), "0001-01-01T00:00:00Z");
    // This is one nanosecond before the epoch. Conversion rounds down to -1; cutting towards zero
    // would give 0.
    EXPECT_EQ(Timestamp(-1, 999'999'999).ToMicroseconds(), -1);
    auto now = std::chrono::system_clock::time_point(std::chrono::microseconds(1'714'521'600'123'456));
    EXPECT_EQ(Timestamp::FromTimePoint(now).ToTimePoint(), now);
}

TEST(FieldValueTest, DamagedBytesFailWithDataLoss)
{
    MapFieldValue fields { { "Name", FieldValue::String("Cup") },
        { "List", FieldValue::Array({ FieldValue::Integer(7) }) } };
    std::string bytes = Internal::EncodeFields(fields);
    EXPECT_EQ(Internal::DecodeFields(bytes), fields);
    // Ok stands for bytes that decoded without an exception, so a damaged input that is accepted
    // shows up as a mismatch.
    auto code = [](std::string_view damaged) {
        try {
            Internal::DecodeFields(damaged);
        } catch (const FirestoreException& e) {
            return e.Code();
        }
        return ErrorCode::Ok;
    };
    // Cuts the encoding at each length from zero to one byte short. None of these prefixes may
    // pass as a smaller but valid document, and neither may a surplus byte at the end.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_EQ(code(std::string_view(bytes).substr(0, cut)), ErrorCode::DataLoss) << cut;
    EXPECT_EQ(code(bytes + "x"), ErrorCode::DataLoss);
    // A count far beyond the bytes that follow must be refused as damage, not trusted as a size to
    // allocate.
    std::string hugeCount = std::string("\x01\xff\xff\xff\xff\x0f", 6);
    EXPECT_EQ(code(hugeCount), ErrorCode::DataLoss);
    std::string deep(1, '\x01');
    // Nests 200 levels, which must end in DataLoss and not in an exhausted stack.
    for (int i = 0; i < 200; ++i) deep += std::string("\x01\x01k\x08", 4);
    EXPECT_EQ(code(deep), ErrorCode::DataLoss);

    // Values the stored form cannot hold: a timestamp far outside the cloud's range (its conversion to
    // seconds used to overflow), one just past the range, and an integer wider than 64 bits.
    EXPECT_EQ(
        code(std::string("\x01\x01\x01\x61\x05\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01", 15)), ErrorCode::DataLoss);
    // Builds a document with one timestamp field holding any number of microseconds, including
    // ones the encoder's own types might refuse.
    auto timestampField = [](std::int64_t micros) {
        std::string out("\x01\x01\x01t\x05", 5);
        // Zigzag moves the sign into the lowest bit, so 0, -1, 1 become 0, 1, 2. The loop then
        // writes seven bits at a time, lowest first, with the high bit set while more follow: 300
        // becomes 600 and is written as 0xd8 0x04.
        auto zigzagged = (static_cast<std::uint64_t>(micros) << 1) ^ static_cast<std::uint64_t>(micros >> 63);
        for (; zigzagged >= 0x80; zigzagged >>= 7) out += static_cast<char>((zigzagged & 0x7f) | 0x80);
        return out + static_cast<char>(zigzagged);
    };
    // The upper limit includes the last microsecond of the last second, and the lower one is the
    // first second exactly. Both limits must decode, and one microsecond beyond either must not.
    constexpr std::int64_t kMaxMicros = Timestamp::kMaxSeconds * 1'000'000 + 999'999;
    constexpr std::int64_t kMinMicros = Timestamp::kMinSeconds * 1'000'000;
    EXPECT_EQ(code(timestampField(kMaxMicros)), ErrorCode::Ok);
    EXPECT_EQ(code(timestampField(kMinMicros)), ErrorCode::Ok);
    EXPECT_EQ(code(timestampField(kMaxMicros + 1)), ErrorCode::DataLoss);
    EXPECT_EQ(code(timestampField(kMinMicros - 1)), ErrorCode::DataLoss);
    EXPECT_EQ(code(std::string("\x01\x01\x01i\x03\xff\xff\xff\xff\xff\xff\xff\xff\xff\x02", 15)), ErrorCode::DataLoss);
    // The ends of the 64-bit range must survive a round trip, so the refusal of wider integers
    // above does not cut into valid ones.
    MapFieldValue extremes { { "min", FieldValue::Integer(std::numeric_limits<std::int64_t>::min()) },
        { "max", FieldValue::Integer(std::numeric_limits<std::int64_t>::max()) } };
    EXPECT_EQ(Internal::DecodeFields(Internal::EncodeFields(extremes)), extremes);
}
