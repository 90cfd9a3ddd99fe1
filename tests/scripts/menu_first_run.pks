# A fresh install's first menu start: the first-run keys, car 0 owned, level 1 of each mode.
fps 30
net offline
scene 0
frames 2
scene MainMenu
frames 2
expect scene MainMenu
expect pref carNO0 1
expect pref unlockModernlevels 1
expect pref unlockCitylevels 1
expect pref unlockClassiclevels 1
expect pref unlockMultilevels 1
expect pref totalVideosToUnlockCar2 2
expect pref totalVideosToUnlockCar3 3
expect pref totalVideosToUnlockCar4 3
expect pref totalVideosToUnlockCar5 2
expect pref totalVideosToUnlockCar6 3
expect pref totalVideosToUnlockCar7 3
expect pref totalVideosToUnlockCar8 4
expect pref totalVideosToUnlockCar9 3
expect pref totalVideosToUnlockCar10 4
expect pref totalVideosToUnlockCar11 4
expect pref totalVideosToUnlockCar12 9
expect pref totalVideosToUnlockCar13 10
expect pref totalVideosToUnlockCar14 4
expect pref Winscore absent
expect pref videosLeftToUnlockCar5 absent
expect text MenuManager.winscore "0"

# Only the main panel is up; the garage shows car 0, owned.
expect active MenuManager.MainmenuPanels[0] true
expect active MenuManager.MainmenuPanels[1] false
press MenuManager.MainMenubtn CarSetting
expect event Garage_Button_Selected
expect active MenuManager.carselect[0] true
expect active MenuManager.carselect[4] false
expect active MenuManager.carSelectBtn true
expect active MenuManager.carBuyBtn false
expect active MenuManager.prevBtn false
expect active MenuManager.nextBtn true

# Level 1 of each mode can be chosen, level 2 cannot, and no list is scrolled.
expect interactable MenuManager.modernlevelunlock/#0 true
expect interactable MenuManager.modernlevelunlock/#1 false
expect interactable MenuManager.citylevelunlock/#0 true
expect interactable MenuManager.citylevelunlock/#1 false
expect interactable MenuManager.multilevelunlock/#0 true
expect interactable MenuManager.multilevelunlock/#1 false
expect rect MenuManager.modernlevelunlock left 0
expect rect MenuManager.multilevelunlock left 0

# A second start writes nothing over what the player has.
pref int unlockModernlevels 9
pref int totalVideosToUnlockCar2 7
scene MainMenu
frames 2
expect pref unlockModernlevels 9
expect pref totalVideosToUnlockCar2 7
