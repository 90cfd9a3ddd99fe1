# With the remote appopenad off (its default) no app-open ad is asked for, and the window's
# focus changes are not followed.
fps 30
scene 0
wait 4
expect field AdsManager.requestsAppOpen 0
app background
app foreground
frames 2
expect no-log "App State is"
expect showing mobileads appopen no
