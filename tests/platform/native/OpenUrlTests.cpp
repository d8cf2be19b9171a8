/*
 * Checks which addresses OpenURL passes on, with an opener that only records them, so nothing is
 * really opened.
 */
#include "platform/native/OpenUrl.h"

#include "platform/engine/Log.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Platform::Native::Application;

class OpenUrlTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    std::vector<std::string> opened;
};

TEST_F(OpenUrlTest, OnlyWebMailAndRegisteredSchemesReachTheOpener)
{
    Platform::Engine::LogCapture log;
    for (const char* url : { "https://example.com/a b", "HTTP://example.com", "mailto:x@y.z" })
        EXPECT_TRUE(Application::OpenURL(url)) << url;
    for (const char* url :
        { "file:///etc/passwd", "javascript:alert(1)", "-n https://x", "", "www.example.com", "appx://home" })
        EXPECT_FALSE(Application::OpenURL(url)) << url;
    // Accepted addresses arrive in order and unchanged: the space is not escaped and HTTP keeps
    // its capitals.
    EXPECT_EQ(opened, (std::vector<std::string> { "https://example.com/a b", "HTTP://example.com", "mailto:x@y.z" }));
    // One message for each of the six refusals, the empty string included.
    EXPECT_EQ(log.Count("OpenURL refused a URL that is not http, https, mailto or a registered scheme."), 6);

    // Registered in mixed case but used in lower case below, so case does not matter.
    Application::RegisterUrlScheme("AppX");
    EXPECT_TRUE(Application::OpenURL("appx://home"));
    EXPECT_EQ(opened.back(), "appx://home");
}
