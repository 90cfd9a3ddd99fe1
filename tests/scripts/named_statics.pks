# The static instance fields and flags read from the console with no live instance: an object
# as its path, null before it exists; a flag as its value.
expect field Music._instance null
expect field AdsManager.Instance null
expect field FirebaseManager.Instance null
expect field MenuManager._instance null
expect field MainMenu._Instance null
expect field FirebaseManager.isInitialized false
expect field FirebaseManager.isVariablesFetched false
expect field AdsManager.isAdsRemovedByReward false
expect field MenuManager.levelselectionnumber 0
scene 0
wait 2
expect field Music._instance /Music
expect field AdsManager.Instance /AdsManager
expect field FirebaseManager.Instance /FirebaseManager
expect field FirebaseManager.isVariablesFetched true
expect field MenuManager._instance null
scene MainMenu
frames 2
expect field MenuManager._instance /MenuManager
expect field MainMenu._Instance /ShowroomRig
expect field Music._instance /Music
# The menu's click and its music tracks read as the clips' names.
expect field MenuManager.impact "click"
expect field MenuManager.Game_Music "music0, music1, music2, music3"
