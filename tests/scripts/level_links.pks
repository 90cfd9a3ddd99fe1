# The level screens' links: the rating and catalogue pages and the six promoted games, each
# promotion logging its event first (Merrowick has none; Tolvane promotes Pellinor).
fps 30
net offline
scene 0
frames 2
pref string thisModeSelected City
set field MenuManager.levelselectionnumber 1
scene GameplayCity
frames 2
events clear
call GameManager.AD_Tolvane
expect log "Opened the link https://play.google.com/store/apps/details?id=com.orvexstudio.pellinor"
call GameManager.AD_Merrowick
expect log "Opened the link https://play.google.com/store/apps/details?id=com.orvexstudio.merrowick"
call GameManager.AD_Brannoc
call GameManager.AD_Quenstead
call GameManager.AD_Haldrum
call GameManager.AD_Corvessa
expect events Cross_Promo_Pellinor Cross_Promo_Brannoc Cross_Promo_Quenstead Cross_Promo_Haldrum Cross_Promo_Corvessa
log clear
call GameManager.allLevelCompletePanelRateUs
expect log "Opened the link https://play.google.com/store/apps/details?id=com.orvexstudio.parkade"
call GameManager.allLevelCompletePanelMoreGames
expect log "Opened the link https://play.google.com/store/apps/dev?id=6185430217739516204"
call GameManager.gamemanagerbtn RateUs
expect log "Opened the link https://play.google.com/store/apps/details?id=com.orvexstudio.parkade"
# Any other button name does nothing.
call GameManager.gamemanagerbtn paused
expect field GameManager.CallOnce true
expect field GameManager.loadingTimerBool false
