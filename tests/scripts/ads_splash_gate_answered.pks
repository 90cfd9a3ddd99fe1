# With the menu banner's request already answered when the splash interstitial arrives, the
# early start does not happen: the gate opens at 10 s, with TapToStart on and the interstitial
# held all the while.
fps 30
scene 0
ads latency 0.2
call AdsManager.sandboxLatency "mobileads interstitial 2"
wait 4
expect field FirebaseManager.taptostart true
expect field AdsManager.isBannerLoaded true
expect field AdsManager.isLoadingAdmobBanner false
expect field AdsManager.isLoadingAdmobInterstitialSplash true
expect interactable /SplashCanvas/TapToStart/Loadbtn false
wait 5.9
expect interactable /SplashCanvas/TapToStart/Loadbtn false
expect active /SplashCanvas/TapToStart false
wait 0.2
expect interactable /SplashCanvas/TapToStart/Loadbtn true
expect active /SplashCanvas/TapToStart true
press LoadScene.LoadScene1
frames 1
expect shown mobileads interstitial 1
expect scene MainMenu
