# With the remote appopenad on, the first app-open ad shows as soon as it loads; the next one
# waits until the app comes back to the foreground.
fps 30
ads view-length 4
remote appopenad true
scene 0
wait 2.5
expect log "App Open Loaded Successfully..."
expect showing mobileads appopen yes
expect field AdsManager.isShowingAppOpenAd true
expect log "Displayed app open ad"
expect field AdsManager.once false
# Coming to the foreground while it shows starts nothing more.
app foreground
frames 2
expect log "App State is Foreground"
expect shown mobileads appopen 1
wait 4
expect log "Closed app open ad"
expect field AdsManager.isShowingAppOpenAd false
expect field AdsManager.requestsAppOpen 2
expect field AdsManager.appOpenAd true
expect showing mobileads appopen no
log clear
app background
frames 2
expect log "App State is Background"
expect showing mobileads appopen no
app foreground
frames 2
expect showing mobileads appopen yes
expect shown mobileads appopen 2
# Offline, the foreground shows nothing.
wait 6
net offline
frames 1
app foreground
frames 2
expect showing mobileads appopen no
