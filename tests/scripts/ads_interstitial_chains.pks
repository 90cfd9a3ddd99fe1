# The interstitial priority chains in the shipped set-up: no chain shows at priorities 0 and 4;
# at 3 a ready Orvex ad wins over a held AdMob one; at 2, with no Facebook ad (nothing starts
# that network), the chains fall through to AdMob, then Orvex. A closed AdMob ad leaves its
# slot empty with a fresh request out.
scene 0
call AdsManager.sandboxLatency "mobileads interstitial 1"
call AdsManager.sandboxLatency "videoads interstitial 1"
wait 6
expect field AdsManager.isLoadingAdmobInterstitialNew true
expect field AdsManager.isLoadingAdmobInterstitialMainMenu true
expect field AdsManager.admobInterstitialAd false
expect field AdsManager.isOrvexInterstitialReady true
expect field AdsManager.isFbInterstitialLoaded false
expect field FirebaseManager.fbAds true
ads clear

set field FirebaseManager.adsPriority 0
call AdsManager.ShowInterstitialAdPriority
call AdsManager.ShowInterstitialAdPriorityNewAds
call AdsManager.ShowInterstitialAdPriorityMainMenu
set field FirebaseManager.adsPriority 4
call AdsManager.ShowInterstitialAdPriority
call AdsManager.ShowInterstitialAdPriorityNewAds
call AdsManager.ShowInterstitialAdPriorityMainMenu
frames 2
expect shown * * 0
expect showing * interstitial no
expect field AdsManager.isOrvexInterstitialReady true

# Priority 3: the Orvex ad shows although AdMob holds one; the AdMob ad stays held.
set field FirebaseManager.adsPriority 3
call AdsManager.ShowInterstitialAdPriorityNewAds
frames 1
expect showing videoads interstitial yes
expect shown videoads interstitial 1
expect shown mobileads interstitial 0
wait 1.5
expect showing * interstitial no
expect field AdsManager.isOrvexInterstitialReady false
expect field AdsManager.isOrvexInterstitialLoading false
expect field AdsManager.isLoadingAdmobInterstitialNew true
# The loader asks again at its next tick.
wait 5
expect field AdsManager.isOrvexInterstitialReady true
call AdsManager.ShowInterstitialAdPriorityMainMenu
frames 1
expect shown videoads interstitial 2
expect shown mobileads interstitial 0
wait 5
expect field AdsManager.isOrvexInterstitialReady true

# Priority 2 with no Facebook ad: AdMob first.
set field FirebaseManager.adsPriority 2
ads clear
call AdsManager.ShowInterstitialAdPriorityNewAds
frames 1
expect showing mobileads interstitial yes
expect shown mobileads interstitial 1
expect shown videoads interstitial 0
# Closed: the slot empties, a new request goes out at once, and the held flag stays false
# until that request is answered.
wait 1.1
expect showing * interstitial no
expect log "Interstitial ad full screen content closed."
expect field AdsManager.admobInterstitialAdNew false
expect field AdsManager.isLoadingAdmobInterstitialNew false
expect field AdsManager.requestsInterstitial 1
# With the AdMob slot empty the same chain goes on to Orvex.
call AdsManager.ShowInterstitialAdPriorityNewAds
frames 1
expect shown videoads interstitial 1
expect shown mobileads interstitial 1
wait 0.5
expect field AdsManager.isLoadingAdmobInterstitialNew false
wait 0.6
expect field AdsManager.isLoadingAdmobInterstitialNew true
expect field AdsManager.admobInterstitialAdNew true
expect log "Interstitial ad New loaded with response : "

# The regular placement never loads, so its chain passes AdMob over too; it says it ran.
wait 5
log clear
expect field AdsManager.isOrvexInterstitialReady true
call AdsManager.ShowInterstitialAdPriority
frames 1
expect log "called"
expect shown videoads interstitial 2
expect shown mobileads interstitial 1
