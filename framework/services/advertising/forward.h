/*
 * Names the advertising types so that headers using them only by pointer or reference can skip the
 * full definitions.
 */
#pragma once

namespace BrimwoodFramework::Services::Advertising {
class AdDataConfig;
class AdInspectorButton;
class AdLoadingUtils;
class AdsConfigurationUtils;
class AdsManager;
class AdsUtils;
class AdvertisingDataSo;
class BannerAdContainer;
class BannerAdDataConfig;
class BannerManager;
class ConsentManager;
template <class Self, class AdType>
class FullScreenAdContainer;
class IAdContainer;
class IAdsAlerts;
class InterstitialAdContainer;
class RewardedAdContainer;
struct AdDataPlacement;
// Declared without a base, a scoped enum is int, so its definition must keep that base.
enum class AdEcpm;
enum class AdsAlertType;
enum class InterstitialAdPlacement;
enum class RewardedAdPlacement;
} // namespace BrimwoodFramework::Services::Advertising
