#pragma once
// The three ad networks, the ad formats and how a full-screen view ends, with the names
// the sandbox file and the console use.

#include <optional>
#include <string_view>

namespace sdk {

enum class AdNetwork { MobileAds, Audience, VideoAds };
inline constexpr int kNetworkCount = 3;

/// Banner covers the small banner sizes; Rectangle the medium rectangle and the audience
/// network's 250-point rectangle.
enum class AdFormat { Banner, Rectangle, Interstitial, Rewarded, AppOpen, Native };
inline constexpr int kFormatCount = 6;

/// How a full-screen view ends. Unknown: closed by the system, neither watched nor skipped.
enum class ViewEnd { Complete, Skip, Unknown };

const char* networkName(AdNetwork n);  // "mobileads", "audience", "videoads"
const char* formatName(AdFormat f);    // "banner", "rectangle", …, "appopen", "native"
const char* viewEndName(ViewEnd e);    // "complete", "skip", "unknown"
std::optional<AdNetwork> parseNetwork(std::string_view name);
std::optional<AdFormat> parseFormat(std::string_view name);
std::optional<ViewEnd> parseViewEnd(std::string_view name);
bool isFullScreen(AdFormat f);

}  // namespace sdk
