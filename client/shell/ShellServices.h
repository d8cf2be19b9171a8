#pragma once

// The shared services the client's screens consult, reached without creating them: a screen asks the ads
// service to show or hide the banner and reads whether one shows, and the frame rate goes up for an animation
// and down after it. When the ads service is not in the scene (tests of one screen, a scene without ads) the
// banner calls do nothing and no banner shows.

namespace ClientApp::Shell {

void ShowBannerAd();
void HideBannerAd();
bool BannerAdShowing();
// The top banner's height in layout units when the ads service, a showing banner and the banner manager are
// all there, else 0.
int TopBannerHeight();

void MaxFrameRate();
void MinFrameRate();

} // namespace ClientApp::Shell
