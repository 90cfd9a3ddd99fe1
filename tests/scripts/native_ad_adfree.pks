# During the ad-free period the native ad card stays empty and hidden.
fps 30
set field AdsManager.isAdsRemovedByReward true
scene 0
wait 3
scene MainMenu
wait 3
expect no-log "Loading Native Ad"
expect active /MenuCanvas/MainPanel/NativeAd false
expect field AdsManager.requestsNative 0
