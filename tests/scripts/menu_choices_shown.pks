# What the menu shows a player about their choices: the chosen controls side is marked, the
# video unlock says it plays a video, and each level list's title names its mode.
fps 30
net offline
scene 0
frames 2
scene MainMenu
frames 2
press MenuManager.MainMenubtn SoundSetting
# No side stored yet: the levels put the controls on the right.
expect active MenuManager.rightSideMarker true
expect active MenuManager.leftSideMarker false
press MenuManager.SetControlLeft
expect pref ControlsSide "Left"
expect active MenuManager.leftSideMarker true
expect active MenuManager.rightSideMarker false
# Kept for the next visit.
scene MainMenu
frames 2
press MenuManager.MainMenubtn SoundSetting
expect active MenuManager.leftSideMarker true
expect active MenuManager.rightSideMarker false
press MenuManager.SetControlRight
expect active MenuManager.rightSideMarker true
expect active MenuManager.leftSideMarker false
press MenuManager.MainMenubtn Backtruckselect

# A locked car's video unlock carries the play sign.
press MenuManager.MainMenubtn CarSetting
press MenuManager.MainMenubtn Next
expect active MenuManager.carBuyBtn true
expect active MenuManager.carBuyBtn/WatchVideo/PlayIcon true
expect text MenuManager.numOfAdsToUnlockCarText "Unlock Car 0/2"

# Each list's title names its mode.
expect text MenuManager.modernLevelPanel/Title "MODERN: CHOOSE A LEVEL"
expect text MenuManager.cityLevelPanel/Title "CITY: CHOOSE A LEVEL"
expect text MenuManager.classicLevelPanel/Title "MULTI-LEVEL: CHOOSE A LEVEL"
