# A chosen level: the bar reads 100% at 2.5 s and the mode's scene loads at 3 s.
fps 30
net offline
scene 0
frames 2
pref int unlockModernlevels 5
pref int unlockMultilevels 10
pref int unlockCitylevels 2
scene MainMenu
frames 2
press MenuManager.MainMenubtn CarSetting
press MenuManager.ModeSelection
expect active MenuManager.modeSelection true
press MenuManager.MainMenubtn Modern
expect pref thisModeSelected Modern
expect event Modern_Mode_Selected
expect active MenuManager.modernLevelPanel true
events clear
press MenuManager.levelselection 3
expect field MenuManager.levelselectionnumber 3
expect pref thisLevelNumber 3
expect active MenuManager.MainmenuPanels[4] true
wait 2.5
expect text MenuManager.loadingText "100%"
expect scene MainMenu
wait 0.5
frames 2
expect scene Gameplay
expect events

# A multi-level level logs its choice and loads the multi-level scene.
scene MainMenu
frames 2
call MenuManager.MainMenubtn multiLevel
expect pref thisModeSelected multiLevel
expect active MenuManager.classicLevelPanel true
press MenuManager.multilevelselection 7
expect event multiLevel_Level_Selected_7
expect field MenuManager.multilevelselectionnumber 7
wait 3.1
frames 2
expect scene multiLevel

# "City" passes through the loading bar (about 4 s) to its list; its levels load GameplayCity.
scene MainMenu
frames 2
call MenuManager.ModeSelection
press MenuManager.MainMenubtn City
expect event City_Mode_Selected
expect active MenuManager.MainmenuPanels[4] true
wait 3.5
expect active MenuManager.cityLevelPanel false
wait 1
expect active MenuManager.MainmenuPanels[4] false
expect active MenuManager.cityLevelPanel true
press MenuManager.levelselection 1
wait 3.1
frames 2
expect scene GameplayCity
