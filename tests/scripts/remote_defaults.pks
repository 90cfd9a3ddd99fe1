# A fetch that succeeds with a document defining none of the keys: the ten defaulted keys read
# their defaults, every other flag reads false, 0 or the empty text.
remote clear
scene 0
expect field FirebaseManager.isVariablesFetched false
expect field FirebaseManager.adsPriority 1
expect field FirebaseManager.admobAds false
expect field FirebaseManager.crossPromoImgMainMenu none
wait 2
expect field FirebaseManager.isVariablesFetched true
expect field FirebaseManager.adsPriority 1
expect field FirebaseManager.admobAds true
expect field FirebaseManager.orvexAds true
expect field FirebaseManager.fbAds true
expect field FirebaseManager.mainMenuAds true
expect field FirebaseManager.gamePlaySmallBanner true
expect field FirebaseManager.LoadingScreen true
expect field FirebaseManager.danceobj true
expect field FirebaseManager.crossPromoImg ""
expect field FirebaseManager.imgLink ""
expect field FirebaseManager.crossPromoImgMainMenu ""
expect field FirebaseManager.imgLinkMainMenu ""
expect field FirebaseManager.taptostart false
expect field FirebaseManager.revivemepanel false
expect field FirebaseManager.SplashBanner false
expect field FirebaseManager.MainMenuAdFrequency 0
expect field FirebaseManager.mediumrectbannerposition 0
expect field FirebaseManager.exitadpriority 0
expect log "Fetched Successfully..."

# Numbers are truncated toward zero and saturate in their 16-bit fields.
remote AdsPriority 2.9
remote exitAdPriority 1e9
remote MainMenuAdFrequency -1e9
net offline
frames 1
net online
wait 2
expect field FirebaseManager.adsPriority 2
expect field FirebaseManager.exitadpriority 32767
expect field FirebaseManager.MainMenuAdFrequency -32768
