/*
 * Checks both directions of the app's links: reading a URL into a type, an identifier or a filter,
 * and writing such data back as a link on the configured base address. The reading tests are
 * tables of input, expected result and expected log line, because a refusal is reported through
 * the log and an empty result. A second fixture follows a URL through OpenUrl, which hands app
 * links to the connected handler and passes some other URLs to the system opener, and records both
 * ends. The last tests cover the URI and GUID readers underneath.
 */
#include "common/ui/deeplinking/DeepLinkingUrls.h"

#include "CommonUiTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using namespace Common::DeepLinkingUtils;
using BrimwoodFramework::Utility::TimeUtils::DateTime;
using BrimwoodFramework::Utility::TimeUtils::DateTimeKind;
using Common::Database::Utility::MatchesFilterInfo;
using Common::DeepLinkingUtils::Domain::DeepLinkingSource;
using Common::DeepLinkingUtils::Domain::DeepLinkingType;
using Common::Dtos::SportType;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;

namespace {

constexpr const char* Guid = "0f8fad5b-d9cb-469f-a165-70867728950e";
const std::string Base = "https://zentor.app";

// Gives a std::string, so a literal can be joined to it with +, which does not work between two
// char pointers.
std::string G() { return Guid; }

} // namespace

class DeepLinkingUrlsTest : public CommonUiTest { };

// --- Parsing links --------------------------------------------------------------------------------------------

struct LinkCase {
    std::string url;
    std::optional<DeepLinkingType> type; // none: not an app link
    // As written in the link, with its braces and letter case. Empty for filter links and for
    // refusals.
    std::string id;
    // What the parsed data returns as its own link, which can differ from the input in host, path
    // words and query.
    std::string canonical;
    std::string message; // the information line that explains a refusal
};

TEST_F(DeepLinkingUrlsTest, ExtractsAppLinksFromEveryAcceptedFormAndRefusesTheRest)
{
    const std::string events = Base + "/zentor/events/" + G();
    const std::string strategies = Base + "/zentor/strategies/" + G();
    const std::string badStructure = "Invalid URL structure for known deep link types.";
    const std::string badFormat = "Invalid URL format. Expected structure not met.";
    const std::vector<LinkCase> cases {
        { events, DeepLinkingType::Matches, G(), events, "" },
        // Scheme and host are not examined; the canonical link is rebuilt on WebBaseUrl.
        { "https://www.other-site.example/zentor/events/" + G(), DeepLinkingType::Matches, G(), events, "" },
        { "zentor://open/zentor/events/" + G(), DeepLinkingType::Matches, G(), events, "" },
        { "https://x.example/zentor/matches/" + G(), DeepLinkingType::Matches, G(), events, "" },
        { "https://x.example/velmorsports/tickets/" + G(), DeepLinkingType::Tickets, G(), strategies, "" },
        { "https://x.example/zentor/strategies/" + G() + "/more/segments", DeepLinkingType::Tickets, G(), strategies,
            "" },
        // Every standard GUID form, kept as written.
        { "https://x.example/zentor/strategies/{" + G() + "}", DeepLinkingType::Tickets, "{" + G() + "}",
            Base + "/zentor/strategies/{" + G() + "}", "" },
        { "https://x.example/zentor/events/(" + G() + ")", DeepLinkingType::Matches, "(" + G() + ")",
            Base + "/zentor/events/(" + G() + ")", "" },
        { "https://x.example/zentor/events/0F8FAD5BD9CB469FA16570867728950E", DeepLinkingType::Matches,
            "0F8FAD5BD9CB469FA16570867728950E", Base + "/zentor/events/0F8FAD5BD9CB469FA16570867728950E", "" },
        { "https://x.example/zentor/events/FILTERS?date=05-03-2024&vip=1", DeepLinkingType::MatchesFiltering, "",
            Base + "/zentor/events/filters?date=05-03-2024&vip=1", "" },
        { "https://x.example/zentor/matches/filters?date=05-03-2024", DeepLinkingType::MatchesFiltering, "",
            Base + "/zentor/events/filters?date=05-03-2024&vip=0", "" },
        // Refused.
        { "https://x.example/Zentor/events/" + G(), std::nullopt, "", "", "Unknown secondary path." },
        { "https://x.example/other/events/" + G(), std::nullopt, "", "", "Unknown secondary path." },
        { "https://x.example/zentor/events/12345", std::nullopt, "", "", badStructure },
        { "https://x.example/zentor/Events/" + G(), std::nullopt, "", "", badStructure },
        { "https://x.example/zentor/strategies/filters?date=05-03-2024", std::nullopt, "", "", badStructure },
        { "https://x.example/zentor/events/" + G() + "0", std::nullopt, "", "", badStructure },
        { "https://x.example/zentor/events/{" + G() + ")", std::nullopt, "", "", badStructure },
        { "https://x.example/zentor/events/..", std::nullopt, "", "", badStructure },
        { "https://x.example/zentor/events", std::nullopt, "", "", badFormat },
        { "https://x.example/zentor//events/", std::nullopt, "", "", badFormat },
        { "https://x.example", std::nullopt, "", "", badFormat },
        { "mailto:support@zentor.app", std::nullopt, "", "", badFormat },
        { "https://x.example/zentor/events/filters?vip=1", std::nullopt, "", "",
            "Invalid or missing date in query parameters." },
        { "zentor/events/" + G(), std::nullopt, "", "", "Invalid or null URI provided." },
        { "https://x.example/zentor/events/ " + G(), std::nullopt, "", "", "Invalid or null URI provided." },
        { "", std::nullopt, "", "", "Invalid or null URI provided." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // A new capture for each case, so the messages compared below come from this link alone.
        LogCapture log;
        auto data = DeepLinkingUrls::ExtractDeepLinkingData(c.url);
        // An ASSERT, because the branch below dereferences both the data and the expected type.
        ASSERT_EQ(data.has_value(), c.type.has_value());
        if (data) {
            EXPECT_EQ(data->Type(), *c.type);
            EXPECT_EQ(data->Id(), c.id);
            EXPECT_EQ(data->Url(), c.canonical);
            // The filter is present for filter links alone. The other types carry an identifier
            // instead.
            EXPECT_EQ(data->MatchesFilterInfo().has_value(), *c.type == DeepLinkingType::MatchesFiltering);
            EXPECT_TRUE(log.Entries().empty());
        } else {
            // One ordinary line says why; nothing is raised to warning or error.
            EXPECT_EQ(log.Messages(LogLevel::Info), std::vector<std::string> { c.message });
            EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
        }
    }
}

TEST_F(DeepLinkingUrlsTest, AMissingUriIsRefused)
{
    LogCapture log;
    // An absent Uri takes the same way out as unreadable text, with the same message.
    EXPECT_FALSE(DeepLinkingUrls::ExtractDeepLinkingData(std::optional<Uri> {}));
    EXPECT_TRUE(log.Contains("Invalid or null URI provided."));
}

// --- Filter parameters ----------------------------------------------------------------------------------------

struct FilterCase {
    // Without the leading question mark, which the test adds.
    std::string query;
    bool valid;
    // Compared for valid cases alone; the refused ones leave it at its default.
    DateTime day;
    bool vip;
    std::vector<SportType> sports;
    // In the order logged. An unknown sport costs a warning and its own entry, not the whole
    // filter.
    std::vector<std::string> warnings;
};

TEST_F(DeepLinkingUrlsTest, ReadsTheFilterParametersOfTheQuery)
{
    const DateTime march5 = Local(2024, 3, 5);
    // The date is the one required parameter and must be dd-MM-yyyy with both leading zeros and a
    // real calendar day: 29-02-2024 passes, 30-02-2024 does not. The vip flag is set by exactly
    // "1", so "true" and "01" read as false. In the sports list letter case does not matter. An
    // empty name between two commas gives a warning that ends after the colon, while a wholly
    // empty list gives none. A repeated date takes its last value, and %2D is decoded to a hyphen
    // before the date is read.
    const std::vector<FilterCase> cases {
        { "date=05-03-2024", true, march5, false, {}, {} },
        { "date=05-03-2024&vip=1&sports=football,tabletennis,nfl", true, march5, true,
            { SportType::Football, SportType::TableTennis, SportType::NFL }, {} },
        { "date=05-03-2024&vip=true", true, march5, false, {}, {} },
        { "date=05-03-2024&vip=01", true, march5, false, {}, {} },
        { "date=05-03-2024&sports=Football,,tennis", true, march5, false, { SportType::Football, SportType::Tennis },
            { "Unknown sport type: " } },
        { "date=05-03-2024&sports=football,cricket", true, march5, false, { SportType::Football },
            { "Unknown sport type: cricket" } },
        { "date=05-03-2024&sports=", true, march5, false, {}, {} },
        { "date=01-01-2024&date=05-03-2024", true, march5, false, {}, {} },
        { "date=05%2D03%2D2024&vip=1", true, march5, true, {}, {} },
        { "date=29-02-2024", true, Local(2024, 2, 29), false, {}, {} },
        { "vip=1", false, {}, false, {}, {} },
        { "date=5-03-2024", false, {}, false, {}, {} },
        { "date=05-3-2024", false, {}, false, {}, {} },
        { "date=2024-03-05", false, {}, false, {}, {} },
        { "date=30-02-2024", false, {}, false, {}, {} },
        { "Date=05-03-2024", false, {}, false, {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        LogCapture log;
        // The first question mark starts the query and the second becomes part of its text. The
        // reader has to drop both, or the first key would be "?date" and the date would count as
        // missing.
        auto uri = Uri::TryCreate("https://zentor.app/zentor/events/filters??" + c.query);
        ASSERT_TRUE(uri);
        auto filter = DeepLinkingUrls::TryExtractMatchesFilterInfo(*uri);
        ASSERT_EQ(filter.has_value(), c.valid);
        if (filter) {
            EXPECT_EQ(filter->LocalDate(), c.day);
            // The kind is checked apart from the day, since the filter stands for a day in the
            // user's zone.
            EXPECT_EQ(filter->LocalDate().Kind(), DateTimeKind::Local);
            EXPECT_EQ(filter->HasVipPredictions(), c.vip);
            EXPECT_EQ(filter->SportTypes(), c.sports);
            EXPECT_EQ(log.Messages(LogLevel::Warning), c.warnings);
        } else {
            EXPECT_EQ(log.Messages(LogLevel::Info),
                std::vector<std::string> { "Invalid or missing date in query parameters." });
        }
    }
}

TEST_F(DeepLinkingUrlsTest, ParsesQueryParametersPieceByPiece)
{
    using Map = std::map<std::string, std::string>;
    EXPECT_EQ(DeepLinkingUrls::ParseQueryParams("a=1&b=2"), (Map { { "a", "1" }, { "b", "2" } }));
    // Empty pieces and pieces without an equals sign are skipped, but an empty key with a value is
    // kept.
    EXPECT_EQ(DeepLinkingUrls::ParseQueryParams("a=1&&b&=x"), (Map { { "a", "1" }, { "", "x" } }));
    // The first equals sign splits the piece, and later ones belong to the value.
    EXPECT_EQ(DeepLinkingUrls::ParseQueryParams("a=1=2"), (Map { { "a", "1=2" } }));
    // A plus sign stays a plus sign, and broken escapes such as "%2" and "%zz" are kept as text.
    // The split comes before the decoding, so "b%3D" becomes the key "b=" and does not end at its
    // escaped equals sign.
    EXPECT_EQ(DeepLinkingUrls::ParseQueryParams("a=x+y%20z%2&b%3D=%zz"), (Map { { "a", "x+y z%2" }, { "b=", "%zz" } }));
    // The last value of a repeated key wins, and "a" and "A" are different keys.
    EXPECT_EQ(DeepLinkingUrls::ParseQueryParams("a=1&a=2&A=3"), (Map { { "a", "2" }, { "A", "3" } }));
    EXPECT_EQ(DeepLinkingUrls::ParseQueryParams(""), Map {});
}

// --- Building links -------------------------------------------------------------------------------------------

TEST_F(DeepLinkingUrlsTest, BuildsIdentifierLinksAndRefusesUnusableIdentifiers)
{
    EXPECT_EQ(DeepLinkingUrls::CreateDeepLinkingUrl(DeepLinkingType::Matches, G()), Base + "/zentor/events/" + G());
    EXPECT_EQ(DeepLinkingUrls::CreateDeepLinkingUrl(DeepLinkingType::Tickets, G()), Base + "/zentor/strategies/" + G());
    // Given an identifier, the filter type gives a plain event link. The "filters" word comes from
    // the overload that takes a filter.
    EXPECT_EQ(
        DeepLinkingUrls::CreateDeepLinkingUrl(DeepLinkingType::MatchesFiltering, G()), Base + "/zentor/events/" + G());

    // A slash or a dot segment would change the shape of the path, so such identifiers give an
    // empty string and one error line instead of a link.
    for (std::string bad : { "", "a/b", "/", ".", ".." }) {
        SCOPED_TRACE(bad);
        LogCapture log;
        EXPECT_EQ(DeepLinkingUrls::CreateDeepLinkingUrl(DeepLinkingType::Matches, bad), "");
        EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string> { "Invalid ID." });
    }
}

TEST_F(DeepLinkingUrlsTest, BuildsFilterLinksWithDateVipAndSportsInOrder)
{
    const std::string filters = Base + "/zentor/events/filters?";
    EXPECT_EQ(DeepLinkingUrls::CreateDeepLinkingUrl(
                  DeepLinkingType::MatchesFiltering, MatchesFilterInfo(Local(2024, 3, 5), false, std::nullopt)),
        filters + "date=05-03-2024&vip=0");
    // The time of day is left out: 23:59 on 31 December still writes 31-12-2024. The sports follow
    // in the order given, whereas the filter above has no list and its link has no sports
    // parameter.
    EXPECT_EQ(DeepLinkingUrls::CreateDeepLinkingUrl(DeepLinkingType::MatchesFiltering,
                  MatchesFilterInfo(Local(2024, 12, 31, 23, 59), true,
                      std::vector { SportType::Football, SportType::TableTennis, SportType::NFL })),
        filters + "date=31-12-2024&vip=1&sports=football,tabletennis,nfl");

    // Started after the two successful calls, so it holds just the errors of the two refusals
    // below, in call order.
    LogCapture log;
    EXPECT_EQ(DeepLinkingUrls::CreateDeepLinkingUrl(DeepLinkingType::MatchesFiltering, std::nullopt), "");
    EXPECT_EQ(DeepLinkingUrls::CreateDeepLinkingUrl(
                  DeepLinkingType::Tickets, MatchesFilterInfo(Local(2024, 3, 5), false, std::nullopt)),
        "");
    EXPECT_EQ(log.Messages(LogLevel::Error),
        (std::vector<std::string> { "FilterInfo is null.", "Invalid type for MatchesFilterInfo deep linking." }));
}

TEST_F(DeepLinkingUrlsTest, BuiltLinksFollowTheWebBaseUrlSetting)
{
    // The slash at the end of the setting must not be doubled in the links built from it.
    DeepLinkingUrls::SetWebBaseUrl("https://example.org/");
    EXPECT_EQ(DeepLinkingUrls::CreateDeepLinkingUrl(DeepLinkingType::Tickets, G()),
        "https://example.org/zentor/strategies/" + G());
    auto data = DeepLinkingUrls::ExtractDeepLinkingData("https://zentor.app/zentor/events/" + G());
    ASSERT_TRUE(data);
    // The setting also decides the canonical link of parsed data: the input has another host, and
    // the result has the configured one.
    EXPECT_EQ(data->Url(), "https://example.org/zentor/events/" + G());
}

// A filter link stands for the same calendar day wherever it is written and read, so a shared "events of a
// day" link never opens the day before or after.
TEST_F(DeepLinkingUrlsTest, AFilterLinkKeepsItsLocalDayInEveryTimeZone)
{
    // The list runs from UTC+14 in Kiritimati to UTC-11 in Pago Pago. Midnight of 5 March in Tokyo
    // is 15:00 UTC on 4 March, so a link written or read by way of the UTC date would be a day off
    // there.
    for (const char* zone : { "UTC", "Asia/Tokyo", "Pacific/Kiritimati", "America/New_York", "Pacific/Pago_Pago" }) {
        SCOPED_TRACE(zone);
        // Changed before the filter is made, so building, writing and reading the day all happen
        // in this zone. TearDown goes back to UTC.
        SetZone(zone);
        MatchesFilterInfo filter(Local(2024, 3, 5), true, std::vector { SportType::Tennis });
        std::string link = DeepLinkingUrls::CreateDeepLinkingUrl(DeepLinkingType::MatchesFiltering, filter);
        EXPECT_EQ(link, Base + "/zentor/events/filters?date=05-03-2024&vip=1&sports=tennis");

        auto data = DeepLinkingUrls::ExtractDeepLinkingData(link);
        ASSERT_TRUE(data && data->MatchesFilterInfo());
        EXPECT_EQ(data->MatchesFilterInfo()->LocalDate(), Local(2024, 3, 5));
        // Writing, reading and writing again gives the same text, so passing a link on does not
        // alter it.
        EXPECT_EQ(data->Url(), link);
    }
}

TEST_F(DeepLinkingUrlsTest, AUtcFilterDayIsWrittenAsTheLocalDayItFallsOn)
{
    SetZone("Asia/Tokyo");
    // 20:00 UTC on 5 March is 05:00 on 6 March in Tokyo, nine hours ahead, so the link carries the
    // 6th.
    MatchesFilterInfo filter(DateTime(2024, 3, 5, 20, 0, 0, DateTimeKind::Utc), false, std::nullopt);
    EXPECT_EQ(DeepLinkingUrls::CreateDeepLinkingUrl(DeepLinkingType::MatchesFiltering, filter),
        Base + "/zentor/events/filters?date=06-03-2024&vip=0");
}

TEST_F(DeepLinkingUrlsTest, PathWordsOfTheTypes)
{
    EXPECT_EQ(DeepLinkingUrls::SwitchPathByType(DeepLinkingType::Matches), "events");
    EXPECT_EQ(DeepLinkingUrls::SwitchPathByType(DeepLinkingType::Tickets), "strategies");
    EXPECT_EQ(DeepLinkingUrls::SwitchPathByType(DeepLinkingType::MatchesFiltering), "events");
    // A try block and not EXPECT_THROW, because the parameter name and the text of the exception
    // are checked too. The value 7 belongs to no enumerator, and FAIL is reached only if nothing
    // is thrown.
    try {
        (void)DeepLinkingUrls::SwitchPathByType(static_cast<DeepLinkingType>(7));
        FAIL() << "no exception";
    } catch (const ArgumentOutOfRangeException& exception) {
        EXPECT_EQ(exception.ParamName(), "type");
        EXPECT_STREQ(exception.what(), "Invalid DeepLinkingType (Parameter 'type')");
    }
    // Callers that know just the standard exception types can catch it as std::out_of_range.
    EXPECT_THROW((void)DeepLinkingUrls::SwitchPathByType(static_cast<DeepLinkingType>(7)), std::out_of_range);
}

TEST_F(DeepLinkingUrlsTest, DataMadeFromAnIdentifierOrAFilter)
{
    // The data builds its link from the identifier when it is constructed this way, without a URL
    // being parsed first.
    Domain::DeepLinkingData ticket(DeepLinkingType::Tickets, G());
    EXPECT_EQ(ticket.Url(), Base + "/zentor/strategies/" + G());
    EXPECT_FALSE(ticket.MatchesFilterInfo());

    Domain::DeepLinkingData filtered(
        DeepLinkingType::MatchesFiltering, MatchesFilterInfo(Local(2024, 3, 5), false, std::nullopt));
    // A filter has no identifier, so this is empty, as it is for a parsed filter link.
    EXPECT_EQ(filtered.Id(), "");
    ASSERT_TRUE(filtered.MatchesFilterInfo());
    EXPECT_EQ(filtered.Url(), Base + "/zentor/events/filters?date=05-03-2024&vip=0");
}

// --- Opening URLs ---------------------------------------------------------------------------------------------

class OpenUrlTest : public DeepLinkingUrlsTest {
protected:
    void SetUp() override
    {
        DeepLinkingUrlsTest::SetUp();
        // Stores the URL as it was passed in, not the canonical form, so the tests can see that
        // OpenUrl forwards the original text.
        intake = DeepLinkingUrls::DeepLinkOpened().Connect(
            [this](const Uri& uri, DeepLinkingSource source) { received.emplace_back(uri.OriginalString(), source); });
    }

    std::vector<std::pair<std::string, DeepLinkingSource>> received;
    // Kept as a member so that a test can disconnect the recorder or put another handler in its
    // place.
    Platform::Engine::Connection intake;
};

TEST_F(OpenUrlTest, AppLinksGoToTheIntakeWithTheirSource)
{
    std::string link = "https://zentor.app/zentor/strategies/" + G();
    DeepLinkingUrls::OpenUrl(link, DeepLinkingSource::PushNotifications);
    DeepLinkingUrls::OpenUrl("zentor://open/zentor/events/filters?date=05-03-2024", DeepLinkingSource::SocialLinks);
    // Both links arrive in call order, each with the source given for it. The second keeps its own
    // scheme and has no "vip=0" added, as its canonical form would.
    EXPECT_EQ(received,
        (std::vector<std::pair<std::string, DeepLinkingSource>> { { link, DeepLinkingSource::PushNotifications },
            { "zentor://open/zentor/events/filters?date=05-03-2024", DeepLinkingSource::SocialLinks } }));
    // An app link goes to the handler and not to the system as well.
    EXPECT_TRUE(openedUrls.empty());
}

TEST_F(OpenUrlTest, OtherUrlsOpenOutsideOnlyForSafeSchemes)
{
    struct Case {
        std::string url;
        bool opened;
        // One line that must be among the messages; others may be logged beside it.
        std::string log;
    };
    // OpenUrl first tries to read the text as an app link, which explains the "Unknown secondary
    // path." lines on URLs that do open. After that the scheme decides: http, https, mailto and
    // the app's own are passed on, while file, javascript and intent are refused by name. Letter
    // case in the scheme does not matter, so "HTTP" opens. Text without a scheme, with a space or
    // without a host does not count as an absolute URL and gets a message of its own.
    const std::vector<Case> cases {
        { "https://www.example.com/news/today/page?q=1", true, "Unknown secondary path." },
        { "https://example.com", true, "Invalid URL format. Expected structure not met." },
        { "HTTP://Example.com/a/b/c", true, "Unknown secondary path." },
        { "mailto:support@zentor.app?subject=Hi", true, "Invalid URL format. Expected structure not met." },
        { "zentor://settings", true, "Invalid URL format. Expected structure not met." },
        { "file:///etc/passwd", false, "OpenUrl refused a URL with the scheme \"file\"." },
        { "javascript:alert(1)", false, "OpenUrl refused a URL with the scheme \"javascript\"." },
        { "intent://scan/#Intent;scheme=zxing;end", false, "OpenUrl refused a URL with the scheme \"intent\"." },
        { "www.example.com/page", false, "OpenUrl ignored a text that is not an absolute URL." },
        { "https://foo bar", false, "OpenUrl ignored a text that is not an absolute URL." },
        { "https://", false, "OpenUrl ignored a text that is not an absolute URL." },
        { "-e https://x", false, "OpenUrl ignored a text that is not an absolute URL." },
        { "https://example.com/a/b/$(reboot);`id`", true, "Unknown secondary path." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The recorder keeps adding over the whole test, so it is emptied to compare one case at a
        // time.
        openedUrls.clear();
        LogCapture log;
        EXPECT_NO_THROW(DeepLinkingUrls::OpenUrl(c.url, DeepLinkingSource::LocalNotifications));
        // The opener must receive the text character for character, without lower-casing or
        // escaping.
        EXPECT_EQ(openedUrls, c.opened ? std::vector<std::string> { c.url } : std::vector<std::string> {});
        EXPECT_TRUE(log.Contains(c.log));
    }
    EXPECT_TRUE(received.empty());
}

TEST_F(OpenUrlTest, EmptyTextDoesNothing)
{
    LogCapture log;
    DeepLinkingUrls::OpenUrl("", DeepLinkingSource::PushNotifications);
    // Empty text is not even logged, unlike text that is present but unreadable.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(openedUrls.empty());
    EXPECT_TRUE(received.empty());
}

TEST_F(OpenUrlTest, AFailingIntakeNeverThrowsOutOfOpenUrl)
{
    // The throwing handler takes the place of the recorder from SetUp.
    intake = DeepLinkingUrls::DeepLinkOpened().Connect(
        [](const Uri&, DeepLinkingSource) { throw std::runtime_error("boom"); });
    LogCapture log;
    // The exception from the handler ends inside OpenUrl and turns into a log line that holds its
    // text.
    EXPECT_NO_THROW(
        DeepLinkingUrls::OpenUrl("https://zentor.app/zentor/events/" + G(), DeepLinkingSource::SocialLinks));
    EXPECT_TRUE(log.Contains("OpenUrl failed: boom"));
}

TEST_F(OpenUrlTest, AnAppLinkWithoutIntakeIsDropped)
{
    intake.Disconnect();
    LogCapture log;
    DeepLinkingUrls::OpenUrl("https://zentor.app/zentor/events/" + G(), DeepLinkingSource::SocialLinks);
    // With nobody listening, the link is not sent to the system opener as a substitute.
    EXPECT_TRUE(openedUrls.empty());
    EXPECT_TRUE(log.Contains("OpenUrl dropped an app link: no deep-link handler is listening."));
}

// --- URI and GUID reading -------------------------------------------------------------------------------------

TEST(UriTest, SplitsAbsoluteUris)
{
    // Scheme and host come out in lower case, the path keeps its case, and the user part is not in
    // the host. Query and fragment keep their leading mark and their escapes.
    auto uri = Uri::TryCreate("HTTPS://User@WWW.Example.COM:8443/A/b//c?x=1&y=%20#top");
    ASSERT_TRUE(uri);
    EXPECT_EQ(uri->Scheme(), "https");
    EXPECT_EQ(uri->Host(), "www.example.com");
    EXPECT_EQ(uri->Port(), 8443);
    EXPECT_EQ(uri->AbsolutePath(), "/A/b//c");
    EXPECT_EQ(uri->Query(), "?x=1&y=%20");
    EXPECT_EQ(uri->Fragment(), "#top");
    // The empty piece between the two slashes is missing here, although AbsolutePath keeps it.
    // This is why a doubled slash does not count towards the three segments an app link needs.
    EXPECT_EQ(uri->Segments(), (std::vector<std::string> { "A", "b", "c" }));

    auto bare = Uri::TryCreate("https://example.com?q");
    ASSERT_TRUE(bare);
    // With an authority but no path, the path reads as a single slash, also in PathAndQuery.
    EXPECT_EQ(bare->AbsolutePath(), "/");
    EXPECT_EQ(bare->PathAndQuery(), "/?q");

    auto mail = Uri::TryCreate("mailto:a@b.c");
    ASSERT_TRUE(mail);
    // Without an authority, the text after the colon is the path.
    EXPECT_FALSE(mail->HasAuthority());
    EXPECT_EQ(mail->AbsolutePath(), "a@b.c");

    auto ipv6 = Uri::TryCreate("http://[::1]:80/x");
    ASSERT_TRUE(ipv6);
    // The brackets stay part of the host, which keeps the colons of the address apart from the one
    // before the port.
    EXPECT_EQ(ipv6->Host(), "[::1]");

    // RFC 3986 reads "host:8080/path" as the scheme "host".
    auto schemeLike = Uri::TryCreate("localhost:8080/path");
    ASSERT_TRUE(schemeLike);
    EXPECT_EQ(schemeLike->Scheme(), "localhost");

    for (const char* bad : { "", "www.example.com", "/zentor/events", "1http://x", "https://", "https:x", "http://a b/",
             "https://x.com/\n", "https://ex<ample.com/", "http://x:99999/", "http://x:8a/" })
        EXPECT_FALSE(Uri::TryCreate(bad)) << bad;
}

TEST(UriTest, RecognisesTheStandardGuidForms)
{
    // Either 32 hex digits in a row or groups of 8-4-4-4-12 with hyphens, in either letter case.
    // Braces or parentheses may go round the hyphenated form.
    for (const char* guid : { "0f8fad5b-d9cb-469f-a165-70867728950e", "0F8FAD5BD9CB469FA16570867728950E",
             "{0f8fad5b-d9cb-469f-a165-70867728950e}", "(0f8fad5b-d9cb-469f-a165-70867728950e)" })
        EXPECT_TRUE(IsGuid(guid)) << guid;
    // Length alone is not enough: the fourth text has 36 characters and four hyphens, but in the
    // wrong places. An opening brace needs a closing brace, square brackets are not accepted, and
    // a "g" is no hex digit.
    for (const char* other :
        { "", "12345", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5bd9cb-469f-a165-70867728950e-",
            "g f8fad5b-d9cb-469f-a165-70867728950e", "{0f8fad5b-d9cb-469f-a165-70867728950e)",
            "[0f8fad5b-d9cb-469f-a165-70867728950e]", "0f8fad5b-d9cb-469f-a165-70867728950g" })
        EXPECT_FALSE(IsGuid(other)) << other;
}
