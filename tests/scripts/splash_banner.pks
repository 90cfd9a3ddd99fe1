# The splash's own banner waits for its remote flag and the AdMob client, then sits at the
# bottom centre with its own unit id. Each BannerPOS places it at the AdMob position of the
# same name; the tap to start hides it.
fps 30
scene 0
expect field AdmobBanner.bannerView false
wait 3
expect log "in initBanner"
expect log "Loading banner ad."
expect field AdmobBanner.bannerView true
expect field AdmobBanner.bannerViewUnit "ca-app-pub-7400219500000001/1000000031"
expect field AdmobBanner.bannerViewPosition bottom
expect field AdmobBanner.bannerViewVisible true
expect showing mobileads banner yes
set field AdmobBanner.BannerPOS TopLeft
call AdmobBanner.initAdmobBanner ca-app-pub-7400219500000001/1000000031
expect field AdmobBanner.bannerViewPosition top-left
set field AdmobBanner.BannerPOS TopCenter
call AdmobBanner.initAdmobBanner ca-app-pub-7400219500000001/1000000031
expect field AdmobBanner.bannerViewPosition top
set field AdmobBanner.BannerPOS TopRight
call AdmobBanner.initAdmobBanner ca-app-pub-7400219500000001/1000000031
expect field AdmobBanner.bannerViewPosition top-right
set field AdmobBanner.BannerPOS BottomLeft
call AdmobBanner.initAdmobBanner ca-app-pub-7400219500000001/1000000031
expect field AdmobBanner.bannerViewPosition bottom-left
set field AdmobBanner.BannerPOS BottomCenter
call AdmobBanner.initAdmobBanner ca-app-pub-7400219500000001/1000000031
expect field AdmobBanner.bannerViewPosition bottom
set field AdmobBanner.BannerPOS BottomRight
call AdmobBanner.initAdmobBanner ca-app-pub-7400219500000001/1000000031
expect field AdmobBanner.bannerViewPosition bottom-right
wait 1
expect showing mobileads banner yes
# The tap to start hides it; the menu does not bring it back.
wait 8
press LoadScene.LoadScene1
expect field AdmobBanner.bannerViewVisible false
