# The night levels: the stored marker 3 makes level 6 a night level (low beams on, the sun
# black) and level 4 a day level; choosing level 2 lowers the marker to 2, after which
# level 5 is the night level. A fresh install stores the marker 0 at the first level.
fps 30
net offline
scene 0
frames 2
pref string thisModeSelected Modern
set field MenuManager.levelselectionnumber 1
scene Gameplay
frames 2
expect pref CurrentLevelNumber 0
expect field DayAndNightHandler.night false

pref int CurrentLevelNumber 3
set field MenuManager.levelselectionnumber 6
scene Gameplay
frames 2
expect field DayAndNightHandler.night true
expect field VehicleController.lowBeamHeadLightsOn true
expect field DayAndNightHandler.sunColor "#000000FF"
expect pref CurrentLevelNumber 3

set field MenuManager.levelselectionnumber 4
scene Gameplay
frames 2
expect field DayAndNightHandler.night false
expect field VehicleController.lowBeamHeadLightsOn false
expect field DayAndNightHandler.sunColor "#FFFFFFFF"

set field MenuManager.levelselectionnumber 2
scene Gameplay
frames 2
expect pref CurrentLevelNumber 2
expect field DayAndNightHandler.night false
set field MenuManager.levelselectionnumber 5
scene Gameplay
frames 2
expect field DayAndNightHandler.night true

# The floor reflection renders into a texture made once, at a share of the screen's size.
expect field PlanerReflectionManager.resolutionScale 0.35
expect range PlanerReflectionManager.renderTargetWidth 1 1280
