#pragma once
// The platform services the game calls, in one place: internet reachability, opening a
// link, quitting, vibration, the quality level, the operating system, the device identifier
// and web image download. Each forwards to its own class in this folder.

#include <memory>
#include <string>

#include "engine/platform/reachability.h"
#include "engine/platform/web_image.h"

namespace engine {

class Platform {
  public:
    static NetworkReachability internetReachability() {
        return Reachability::internetReachability();
    }
    /// http and https only; anything else is refused with a log line.
    static bool openURL(const std::string& url);
    /// Asks the running engine to stop after this frame.
    static void quit();
    static void vibrate();
    static int qualityLevel();
    static void setQualityLevel(int level);
    static std::string operatingSystem();
    static std::string deviceUniqueIdentifier();
    static std::shared_ptr<WebImageRequest> downloadImage(const std::string& url,
                                                          WebImageDef def = {}) {
        return WebImage::download(url, def);
    }
};

}  // namespace engine
