# The start of a multi-storey level: the four level-number texts show L from the first
# frame, the level's root is on and the car on its start point; the start keys and events;
# the music starts on the stored track; a level number outside 1..10 is clamped with one log
# line. In the settings, "next track" plays on without storing the track, "previous track"
# stores it.
fps 30
net offline
scene 0
frames 2
pref string thisModeSelected multiLevel
pref int Usecar 0
pref int CurrentMusicIndex 2
set field MenuManager.currentMusicIndex 1
set field MenuManager.multilevelselectionnumber 7
events clear
scene multiLevel
expect text GameManagerMultiLevel.levelNoText "7"
expect text GameManagerMultiLevel.LevelCompleteLevelNumber "7"
expect text GameManagerMultiLevel.LevelFailedLevelNumber "7"
expect text GameManagerMultiLevel.LevelPausedLevelNumber "7"
expect active /Levels/#6 true
expect active /Levels/#5 false
expect active /Levels/#7 false
expect field GameManagerMultiLevel.CallOnce true
expect field GameManagerMultiLevel._instance /GameManagerMultiLevel
expect field GameManagerMultiLevel.levels /Levels
expect field GameManagerMultiLevel.LevelPosition /LevelPositions
expect field GameManagerMultiLevel.LevelFailedPopUpscr /GameCanvas/LevelFailedPopUp
expect field GameManagerMultiLevel.currentMusicIndex 2
expect log "Car No : 0"
expect events multiLevel_Level_Start_7 Car_0_Used_In_Level
expect pref FirstTime 0
expect pref Cads 0
expect pref Unlocklevels 1
expect active GameManagerMultiLevel.LevelCompleteCamera false
expect active GameManagerMultiLevel.LevelCompletestars false
expect active GameManagerMultiLevel.completeTexts[0] false
expect active GameManagerMultiLevel.GameManagerpanels[3] true
expect active GameManagerMultiLevel.GameManagerpanels[0] false
# This mode does not mark the menu music.
expect pref MusicMainMenu absent

# The track buttons: "next" plays on without storing, "previous" stores.
press GameManagerMultiLevel.settingsBtn
expect active GameManagerMultiLevel.settingsPanel true
press GameManagerMultiLevel.NextMusic
expect field GameManagerMultiLevel.currentMusicIndex 3
expect pref CurrentMusicIndex 2
press GameManagerMultiLevel.NextMusic
expect field GameManagerMultiLevel.currentMusicIndex 0
expect pref CurrentMusicIndex 2
press GameManagerMultiLevel.PreviousMusic
expect field GameManagerMultiLevel.currentMusicIndex 3
expect pref CurrentMusicIndex 3
press GameManagerMultiLevel.PreviousMusic
expect pref CurrentMusicIndex 2
press GameManagerMultiLevel.settingOK
expect active GameManagerMultiLevel.settingsPanel false
# The next level starts on the stored track.
scene multiLevel
expect field GameManagerMultiLevel.currentMusicIndex 2

# Outside 1..10: clamped, said once.
log clear
set field MenuManager.multilevelselectionnumber 0
scene multiLevel
expect log "Level 0 is outside 1..10: playing level 1"
expect field MenuManager.multilevelselectionnumber 1
expect text GameManagerMultiLevel.levelNoText "1"
expect active /Levels/#0 true
set field MenuManager.multilevelselectionnumber 12
scene multiLevel
expect log "Level 12 is outside 1..10: playing level 10"
expect field MenuManager.multilevelselectionnumber 10
expect active GameManagerMultiLevel.skipLevelBtn false
expect active /Levels/#9 true
