# In test mode the splash banner takes the network's public test id, though it has its own.
# With the remote flag off it never appears.
fps 30
set field AdsManager.testModeAtStart true
scene 0
wait 3
expect field AdmobBanner.BannerID "ca-app-pub-7400219500000001/1000000031"
expect field AdmobBanner.bannerViewUnit "ca-app-pub-3940256099942544/6300978111"
