# The promotion buttons log their events and then open their games' pages; with no picture
# addresses from the remote service, the in-game tile shows the built-in picture and the
# main-menu tile never shows.
fps 30
scene 0
wait 2
expect field FirebaseManager.isVariablesFetched true
scene MainMenu
frames 3
expect active GetImageFromURL.rawImageMainMenu false
events clear
log clear
press MenuManager.AD_Haldrum
expect events Cross_Promo_Haldrum
expect log "Opened the link https://play.google.com/store/apps/details?id=com.orvexstudio.haldrum"
events clear
press MenuManager.AD_Yarrowind
press MenuManager.AD_Brannoc
press MenuManager.AD_Pellinor
press MenuManager.AD_Quenstead
press MenuManager.AD_Corvessa
expect events Cross_Promo_Yarrowind Cross_Promo_Brannoc Cross_Promo_Pellinor Cross_Promo_Quenstead Cross_Promo_Corvessa
press MenuManager.MainMenubtn RateUs
expect log "Opened the link https://play.google.com/store/apps/details?id=com.orvexstudio.parkade"
press MenuManager.MainMenubtn Privcypolicy
expect log "Opened the link https://orvexstudio.example/parkade/privacy-policy.html"

# Mode selection (after its loading bar): its own Brannoc button (same page, another event)
# and the in-game tile.
press MenuManager.MainMenubtn CarSetting
press MenuManager.ModeSelection
wait 4.5
expect active GetImageFromURL.defaultImage true
expect active GetImageFromURL.rawImage false
events clear
log clear
press MenuManager.AD_BrannocModeSelection
expect events Cross_Promo_Brannoc_Mode_Selection
expect log "Opened the link https://play.google.com/store/apps/details?id=com.orvexstudio.brannoc"
