# The hand switch in the settings panel moves every control to its left-hand place and is
# remembered: the next level starts left-handed, and the menu keeps the side.
fps 30
net offline
scene 0
frames 2
pref string thisModeSelected Modern
scene Gameplay
frames 2
press GameManager.settingsBtn
press GameManager.LeftHandControls
expect pref ControlsSide Left
expect active GameManager.LeftHandControlBtn false
expect active GameManager.RightHandControlBtn true
# The gas pedal keeps its right anchor, so its left-hand place is far to the left of it;
# the wheel's holder moves to the right.
expect rect GameManager.Racebtn left -1875
expect rect GameManager.steeringbtn left 1470
press GameManager.settingOK

# The next level.
set field MenuManager.levelselectionnumber 2
scene Gameplay
frames 2
expect pref ControlsSide Left
expect rect GameManager.Racebtn left -1875
expect rect GameManager.steeringbtn left 1470

# The menu keeps the side, and back in a level it is still the left hand.
scene MainMenu
frames 2
expect pref ControlsSide Left
press MenuManager.MainMenubtn SoundSetting
expect active MenuManager.leftSideMarker true
expect active MenuManager.rightSideMarker false
scene Gameplay
frames 2
expect rect GameManager.steeringbtn left 1470

# And back to the right hand.
press GameManager.settingsBtn
press GameManager.RightHandControls
expect pref ControlsSide Right
expect rect GameManager.Racebtn left -215
expect rect GameManager.steeringbtn left 150
expect active GameManager.LeftHandControlBtn true
