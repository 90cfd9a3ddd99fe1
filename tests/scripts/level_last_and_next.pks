# Leaving a level through the loading bar: "Next" reads 100 % after 2.5 s and loads the next
# level after 3 s; level 60 has no skip button, keeps its unlock key and goes on to the menu.
fps 30
net offline
scene 0
frames 2
pref string thisModeSelected Modern
pref int unlockModernlevels 12
set field MenuManager.levelselectionnumber 12
scene Gameplay
frames 2
expect active GameManager.skipLevelBtn true
set field GameManager.iswin true
frames 1
expect pref unlockModernlevels 13
wait 4.2
press GameManager.gamemanagerbtn Next
expect field GameManager.btnPressed Next
expect field GameManager.loadingTimerBool true
expect active GameManager.loadingPanel true
wait 2.4
expect text GameManager.loadingText "96%"
wait 0.15
expect text GameManager.loadingText "100%"
expect scene Gameplay
expect field MenuManager.levelselectionnumber 12
wait 0.3
expect field MenuManager.levelselectionnumber 12
expect field GameManager.loadingTimerBool true
wait 0.2
frames 2
expect scene Gameplay
expect field MenuManager.levelselectionnumber 13
expect field GameManager.loadingTimerBool false
expect active /Levels/#12 true

# The last level.
pref int unlockModernlevels 60
set field MenuManager.levelselectionnumber 60
scene Gameplay
frames 2
expect active GameManager.skipLevelBtn false
set field GameManager.iswin true
frames 1
expect pref unlockModernlevels 60
wait 4.2
press GameManager.gamemanagerbtn Next
wait 3.1
frames 2
expect scene MainMenu
expect field MenuManager.levelselectionnumber 60

# "Restart" plays the same level again; "Home" goes to the menu.
pref string thisModeSelected City
set field MenuManager.levelselectionnumber 5
scene GameplayCity
frames 2
press GameManager.gamemanagerbtn Paused
wait 3.1
press GameManager.gamemanagerbtn Restart
wait 3.1
frames 2
expect scene GameplayCity
expect field MenuManager.levelselectionnumber 5
press GameManager.gamemanagerbtn Paused
wait 3.1
press GameManager.gamemanagerbtn Home
expect pref isloading 1
wait 3.1
frames 2
expect scene MainMenu

# A stored mode that is neither "Modern" nor "City": no level is switched on and the bar of
# "Next" ends without loading anything.
pref string thisModeSelected multiLevel
set field MenuManager.levelselectionnumber 3
scene Gameplay
frames 2
expect active /Levels/#2 false
call GameManager.gamemanagerbtn Next
wait 3.2
frames 2
expect scene Gameplay
expect field MenuManager.levelselectionnumber 3
