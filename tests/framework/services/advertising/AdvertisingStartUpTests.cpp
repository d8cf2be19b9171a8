/*
 * Checks that the initializer holds advertising back until the consent form is answered, then
 * reports completion once both services are up. Neither service is started by the test: the
 * initializer does that from its list of pending services and their dependencies.
 */
#include "framework/services/advertising/ConsentManager.h"
#include "framework/services/common/ServicesInitializer.h"
#include "platform/ads/consent/TestConsent.h"
#include "tests/framework/services/advertising/AdsTestSupport.h"

using namespace AdsTestSupport;
using BrimwoodFramework::Services::Common::ServicesInitializer;
using BrimwoodFramework::Services::Common::Domain::ServiceType;
using ::Platform::Engine::GameObject;
using ::Platform::Engine::LogCapture;

namespace {
using AdvertisingStartUpTest = AdsFixture;
}

// The client's arrangement: consent first, then advertising with ads removed; the consent form holds the
// start-up until the user answers.
TEST_F(AdvertisingStartUpTest, ConsentThenAdvertisingStartInTheInitializersOrder)
{
    LogCapture log;
    ::Platform::Ads::Consent::TestConsent::SetDeviceRegion(::Platform::Ads::Consent::ConsentRegion::Regulated);
    auto* consent = GameObject::Create("ConsentManager")->AddComponent<ConsentManager>();
    consent->SetServiceType(ServiceType::UmpConsent);
    AdsManager* ads = MakeManager(true);
    ads->SetServiceType(ServiceType::Advertising);

    auto* initializer = GameObject::Create("ServicesInitializer")->AddComponent<ServicesInitializer>();
    // Each entry pairs a service with those it must wait for, so consent can start at once and
    // advertising cannot.
    initializer->pendingServices = { { ServiceType::UmpConsent, {} },
        { ServiceType::Advertising, { ServiceType::UmpConsent } } };
    initializer->mandatoryServices = { ServiceType::UmpConsent, ServiceType::Advertising };
    bool all = false;
    auto connection = initializer->onAllServicesInitialised.Connect([&] { all = true; });

    // The SDK starts well within 2 s in the other tests, so advertising would be seen starting
    // here if it did not wait.
    Run(2);
    EXPECT_TRUE(::Platform::Ads::Consent::TestConsent::IsFormShowing());
    EXPECT_FALSE(ads->IsInitialising() || ads->IsInitialized()) << "advertising waits for consent";
    ::Platform::Ads::Consent::TestConsent::AnswerForm(true);
    Run(1);
    EXPECT_TRUE(all);
    EXPECT_TRUE(log.Contains(Colored("UmpConsent") + " initialised."));
    EXPECT_TRUE(log.Contains(Colored("Advertising") + " initialised."));
    EXPECT_TRUE(ads->AdsRemoved());
    // The ads SDK has started, but with ads removed it must not request a single ad.
    EXPECT_TRUE(::Platform::Ads::TestAds::LoadRequests().empty());
}
