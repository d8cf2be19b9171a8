/*
 * Declares the ads and consent types without their definitions, so headers that use them only by
 * pointer or reference can avoid the full includes; the scoped enums default to int.
 */
#pragma once

namespace Platform::Ads {
class AdError;
class LoadAdError;
class AdRequest;
class AdSize;
class BannerView;
class FullScreenAd;
class InitializationStatus;
class InterstitialAd;
class MobileAds;
class RewardedAd;
class TestAds;
struct Reward;
struct RequestConfiguration;
enum class AdPosition;
enum class AppState;
} // namespace Platform::Ads

namespace Platform::Ads::Consent {
class ConsentForm;
class ConsentInformation;
class FormError;
class TestConsent;
struct ConsentDebugSettings;
struct ConsentRequestParameters;
enum class ConsentStatus;
enum class DebugGeography;
} // namespace Platform::Ads::Consent
