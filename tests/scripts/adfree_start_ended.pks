# The app starts 24 h after the view that began the period: the ads come back, the counter
# starts again and no moment is kept.
fps 30
pref int WatchAds 4
pref int Year 2026
pref int Month 12
pref int Day 31
pref int Hour 23
pref int Min 59
pref int Sec 59
clock 2027-01-01 23:59:59
scene 0
expect log "prev date : 2026-12-31 23:59:59"
expect log "Difference: 1.00:00:00"
expect log "Re-enable ADS"
expect field AdsManager.isAdsRemovedByReward false
expect pref WatchAds 0
expect pref Year 0
expect pref Month 0
expect pref Day 0
expect pref Hour 0
expect pref Min 0
expect pref Sec 0
wait 4
expect field AdsManager.isBannerLoadedGameplay true
expect field AdsManager.isLoadingAdmobInterstitialNew true
