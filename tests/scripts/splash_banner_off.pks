# With the remote flag SplashBanner off, the splash banner is never created.
fps 30
remote SplashBanner false
scene 0
wait 6
expect field AdmobBanner.bannerView false
expect no-log "in initBanner"
