# The main menu's native ad: once the flags allow it and AdMob is ready, one request; the
# ad shows its card and fills its five widgets: the headline, body and call to action, the
# icon and the ad-choices logo.
fps 30
scene 0
wait 3
scene MainMenu
expect active /MenuCanvas/MainPanel/NativeAd false
wait 2
expect log "Loading Native Ad"
expect log "Native ad loaded."
expect field NativeAdManager.NativeAdLoaded true
expect active /MenuCanvas/MainPanel/NativeAd true
expect text /MenuCanvas/MainPanel/NativeAd/Headline "Sandbox Racer"
expect text /MenuCanvas/MainPanel/NativeAd/Body "Race the city at night. Free to play."
expect text /MenuCanvas/MainPanel/NativeAd/CallToAction/Label "Install"
expect field NativeAdManager.AdIconTextureFilled true
expect field NativeAdManager.iconFilled true
expect showing mobileads native yes
expect no-log "error registering description"
expect field AdsManager.requestsNative 1
