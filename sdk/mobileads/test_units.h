#pragma once
// The network's public test unit ids. Ads loaded with them are test ads; a test id used for
// a format it is not made for fails the load as an invalid request, as the network does.

#include <optional>
#include <string>

#include "sdk/sandbox/ad_kind.h"

namespace sdk::mobileads {

class TestUnits {
  public:
    static constexpr const char* Banner = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* AppOpen = "ca-app-pub-3940256099942544/3419835294";
    static constexpr const char* Interstitial = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* Rewarded = "ca-app-pub-3940256099942544/5224354917";

    /// Any id of the test publisher.
    static bool isTestUnit(const std::string& unitId);
    /// The format a known test id is made for (the banner id serves banners and rectangles).
    static std::optional<AdFormat> formatOf(const std::string& unitId);
    /// Why the id cannot load that format, or empty when it can.
    static std::string refusal(const std::string& unitId, AdFormat format);
};

}  // namespace sdk::mobileads
