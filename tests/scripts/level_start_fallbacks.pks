# Stored values that would index past a list: a "Usecar" outside the roster drives car 0 and
# a level number outside 1..60 (0 when a scene is entered directly, 61 after a stray skip) is
# clamped, each with one log line.
fps 30
net offline
scene 0
frames 2
pref string thisModeSelected Modern
pref int Usecar 20
set field MenuManager.levelselectionnumber 0
events clear
log clear
scene Gameplay
frames 2
expect log "Usecar 20 is not a car of the roster (14 cars): driving car 0"
expect log "Level 0 is outside 1..60: playing level 1"
expect field MenuManager.levelselectionnumber 1
expect events Modern_Level_Start_1 Car_0_Used_In_Level
expect active /Levels/#0 true
expect field GameManager.playercars 14
expect field GameManager.car "Civic Runner"

pref int Usecar 3
set field MenuManager.levelselectionnumber 61
events clear
log clear
scene Gameplay
frames 2
expect no-log "is not a car of the roster"
expect log "Level 61 is outside 1..60: playing level 60"
expect field MenuManager.levelselectionnumber 60
expect active /Levels/#59 true
expect active GameManager.skipLevelBtn false
expect events Modern_Level_Start_60 Car_3_Used_In_Level
expect field GameManager.car "Dune Pickup"

# The start writes its keys.
expect pref MusicMainMenu 1
expect pref FirstTime 0
expect pref Cads 0
expect pref Unlocklevels 1
expect field GameManager.ResetCarbtnPressed true
expect field GameManager.loadingTimerBool false

# The statics: the live manager and the rewarded-button flag.
expect field GameManager._instance /GameManager
expect field GameManager.removeMediumBanner false
scene MainMenu
frames 2
expect field GameManager._instance null
