/*
 * Reads JSON text into small records through JsonConvert and writes them back, checking values,
 * defaults and error messages. Each record has a JsonFields template that passes name and member
 * pairs to a visitor, so the tests need no parsing code of their own. Parent and Child serve the
 * reading and error tests. Stamped adds a date, a map with integer keys and raw JSON for the round
 * trip and for the refused inputs.
 */
#include "framework/utility/json/JsonConvert.h"

#include <gtest/gtest.h>

using namespace BrimwoodFramework::Utility::Json;

namespace {

enum class Tier { Free, LockedWithAd, LockedWithVip };

// The defaults are neither empty nor zero, so a test can tell a field that was left alone from one
// that was cleared.
struct Child {
    std::string Name { "default" };
    int Count { 7 };
    template <class Fields>
    void JsonFields(Fields& fields)
    {
        fields("Name", Name);
        fields("Count", Count);
    }
};

struct Parent {
    std::optional<std::vector<Child>> Children;
    std::vector<std::string> Tags;
    bool Enabled { false };
    double Ratio { 0.5 };
    Tier Level { Tier::Free };
    std::optional<int> Limit;
    Child Single;
    template <class Fields>
    void JsonFields(Fields& fields)
    {
        fields("Children", Children);
        fields("Tags", Tags);
        fields("Enabled", Enabled);
        fields("Ratio", Ratio);
        fields("Level", Level);
        fields("Limit", Limit);
        fields("Single", Single);
    }
};

} // namespace

// The specialization has to stand outside the unnamed namespace and ahead of the first use of
// Parent in a conversion. Names follows the order of the enumerators in Tier, so a new tier needs
// its name at the same position.
template <>
struct BrimwoodFramework::Utility::EnumNames<Tier> {
    static constexpr std::array<std::string_view, 3> Names { "Free", "LockedWithAd", "LockedWithVip" };
};

TEST(JsonConvertTest, NamesMatchIgnoringCaseUnknownsAreIgnoredAndMissingFieldsKeepTheirDefaults)
{
    auto parent = JsonConvert::DeserializeObject<Parent>(
        R"({"children": [{"NAME": "a"}, {"count": "3"}], "tags": ["x", 5, true], "ENABLED": "True", "ratio": 2,
            "level": "lockedwithvip", "unknown": {"deep": [1, 2]}, "single": {"Count": 9}})");
    ASSERT_TRUE(parent && parent->Children);
    ASSERT_EQ(parent->Children->size(), 2u);
    EXPECT_EQ((*parent->Children)[0].Name, "a");
    EXPECT_EQ((*parent->Children)[0].Count, 7);
    EXPECT_EQ((*parent->Children)[1].Name, "default");
    EXPECT_EQ((*parent->Children)[1].Count, 3);
    // Scalars are converted to the member's type: the number 5 becomes "5" and true becomes "True"
    // with a capital. In the same way the text "3" fills an int and the integer 2 fills a double.
    EXPECT_EQ(parent->Tags, (std::vector<std::string> { "x", "5", "True" }));
    EXPECT_TRUE(parent->Enabled);
    EXPECT_EQ(parent->Ratio, 2.0);
    EXPECT_EQ(parent->Level, Tier::LockedWithVip);
    EXPECT_FALSE(parent->Limit.has_value());
    EXPECT_EQ(parent->Single.Name, "default");
    EXPECT_EQ(parent->Single.Count, 9);
}

TEST(JsonConvertTest, NullAndBlankReadAsNothing)
{
    EXPECT_FALSE(JsonConvert::DeserializeObject<Parent>("null").has_value());
    EXPECT_FALSE(JsonConvert::DeserializeObject<Parent>("  ").has_value());
    // An explicit null leaves an optional member empty, while a number fills Limit.
    auto parent = JsonConvert::DeserializeObject<Parent>(R"({"Children": null, "Limit": 4})");
    ASSERT_TRUE(parent);
    EXPECT_FALSE(parent->Children.has_value());
    EXPECT_EQ(parent->Limit, 4);
}

TEST(JsonConvertTest, ValuesThatDoNotFitNameTheirPath)
{
    struct Case {
        const char* json;
        const char* message;
    };
    // Messages use type names such as Int32 and List<Child>, not the C++ ones. The path uses
    // member names and array indexes and is empty at the root. Arrays and objects are quoted as
    // compact JSON, strings without their quotes. The value 3000000000 fails because an int ends
    // at 2147483647.
    const Case cases[] = {
        { R"({"Children": 5})", "Error converting value 5 to type 'List<Child>'. Path 'Children'." },
        { R"({"Children": [{"Count": "many"}]})",
            "Error converting value many to type 'Int32'. Path 'Children[0].Count'." },
        { R"({"Children": [{"Count": 1.5}]})",
            "Error converting value 1.5 to type 'Int32'. Path 'Children[0].Count'." },
        { R"({"Children": [{"Count": 3000000000}]})",
            "Error converting value 3000000000 to type 'Int32'. Path 'Children[0].Count'." },
        { R"({"Enabled": "maybe"})", "Error converting value maybe to type 'Boolean'. Path 'Enabled'." },
        { R"({"Level": "Gold"})", "Error converting value Gold to type 'Tier'. Path 'Level'." },
        { R"({"Single": [1]})", "Error converting value [1] to type 'Child'. Path 'Single'." },
        { R"({"Tags": [{"a": 1}]})", "Error converting value {\"a\":1} to type 'String'. Path 'Tags[0]'." },
        { R"([1, 2])", "Error converting value [1,2] to type 'Parent'. Path ''." },
    };
    for (const auto& c : cases) {
        try {
            JsonConvert::DeserializeObject<Parent>(c.json);
            // Reached only when nothing was thrown. ADD_FAILURE does not stop the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const JsonReadException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_THROW(JsonConvert::DeserializeObject<Parent>("{not json"), JsonReadException);
}

namespace {

struct Stamped {
    std::optional<std::string> Note;
    BrimwoodFramework::Utility::TimeUtils::DateTime At;
    std::map<int, Child> BySet;
    nlohmann::json Raw;
    template <class Fields>
    void JsonFields(Fields& fields)
    {
        fields("Note", Note);
        fields("At", At);
        fields("BySet", BySet);
        fields("Raw", Raw);
    }
};

} // namespace

TEST(JsonConvertTest, WritingKeepsFieldOrderNullsAndReadsBackTheSameRecord)
{
    // The input lists the fields in another order than JsonFields and leaves out Note, so the
    // output order checked below cannot come from the input.
    auto read = JsonConvert::DeserializeObject<Stamped>(
        R"({"raw": {"b": [1, "x"], "a": null}, "byset": {"2": {"name": "s"}}, "at": "2026-03-07T18:45:00Z"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->At.Kind(), BrimwoodFramework::Utility::TimeUtils::DateTimeKind::Local);
    EXPECT_EQ(read->At.Hour(), 18); // the tests run in UTC
    // The key is asserted first because operator[] on a map would insert a default Child for a
    // missing one.
    ASSERT_EQ(read->BySet.count(2), 1u);
    EXPECT_EQ(read->BySet[2].Name, "s");

    std::string text = JsonConvert::SerializeObject(*read, JsonConvert::Formatting::Indented);
    EXPECT_LT(text.find("\"Note\": null"), text.find("\"At\": \"2026-03-07T18:45:00+00:00\""));
    EXPECT_LT(text.find("\"At\""), text.find("\"BySet\""));
    auto again = JsonConvert::DeserializeObject<Stamped>(text);
    ASSERT_TRUE(again);
    // Stamped has no equality operator, so the two records are compared by their serialized text.
    EXPECT_EQ(JsonConvert::SerializeObject(*again), JsonConvert::SerializeObject(*read));
}

TEST(JsonConvertTest, HostileTextIsRefusedAsAReadError)
{
    std::string deep(JsonConvert::MaxDepth + 1, '[');
    deep += std::string(JsonConvert::MaxDepth + 1, ']');
    // At is not optional, so null is refused. The key "one" is no integer, 99999999999 does not
    // fit an int, and 1e400 is beyond the largest double, about 1.8e308.
    for (const std::string& text : { deep, std::string(R"({"at": null})"), std::string(R"({"at": "07/03/2026"})"),
             std::string(R"({"byset": {"one": {}}})"), std::string(R"({"byset": {"99999999999": {}}})"),
             std::string(R"({"byset": {"1": {"count": 1e400}}})") }) {
        EXPECT_THROW((void)JsonConvert::DeserializeObject<Stamped>(text), JsonReadException) << text;
    }
    // ParseValue fills no record, so the nesting depth alone is tested here.
    std::string shallow(JsonConvert::MaxDepth - 1, '[');
    shallow += std::string(JsonConvert::MaxDepth - 1, ']');
    EXPECT_NO_THROW((void)JsonConvert::ParseValue(shallow));
}
