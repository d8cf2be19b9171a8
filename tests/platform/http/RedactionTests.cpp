/*
 * Checks that secrets are masked in URLs and request descriptions while everything else stays
 * readable and unchanged.
 */
#include "platform/http/HttpRequest.h"
#include "platform/http/Redaction.h"

#include <gtest/gtest.h>

using namespace Platform::Http;

TEST(RedactionTest, SecretQueryParametersAndUserInformationAreHidden)
{
    struct Case {
        const char* url;
        const char* expected;
    };
    // Parameter names are compared after percent-decoding and without regard to case, yet written
    // back as they came: API%5FKEY reads as API_KEY, so its value is masked but its spelling
    // stays. User name and password become one ***, and the fragment survives. URLs with nothing
    // secret, even with an empty query or a parameter without a value, must come back identical.
    const Case cases[] = {
        { "https://api.example.com/v1/matches?date=2024-05-01&key=abc123",
            "https://api.example.com/v1/matches?date=2024-05-01&key=***" },
        { "https://h/x?token=t&apikey=k&api_key=k2&access_token=a#frag",
            "https://h/x?token=***&apikey=***&api_key=***&access_token=***#frag" },
        { "https://h/x?API%5FKEY=k&page=2", "https://h/x?API%5FKEY=***&page=2" },
        { "https://user:pw@h/x?sig=s", "https://***@h/x?sig=***" },
        { "https://www.bing.com", "https://www.bing.com" },
        { "http://127.0.0.1:8080/generate_204?", "http://127.0.0.1:8080/generate_204?" },
        { "https://h/x?flag&name=zentor", "https://h/x?flag&name=zentor" },
    };
    for (const auto& c : cases) EXPECT_EQ(RedactUrl(c.url), c.expected) << c.url;
}

TEST(RedactionTest, DescriptionsHideSecretHeaders)
{
    HttpRequest request = HttpRequest::Get("https://sports.example.com/fixtures?league=1&key=abc")
                              .WithHeader("x-rapidapi-key", "SECRET")
                              .WithHeader("Authorization", "Bearer SECRET")
                              .WithHeader("Accept", "application/json");
    // The key in the URL is masked as well as the two secret headers. Accept keeps its value, and
    // the headers stay in the order they were added.
    EXPECT_EQ(DescribeRequest(request),
        "GET https://sports.example.com/fixtures?league=1&key=*** (x-rapidapi-key: ***, Authorization: ***, Accept: "
        "application/json)");
}
