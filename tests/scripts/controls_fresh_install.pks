# A fresh install starts a level with the steering wheel at scale 1.5 in the right-hand
# layout: pedals on the right, the wheel on the left; the camera buttons are on the driving
# display and the orbit view reads the wheel.
fps 30
net offline
scene 0
frames 2
pref string thisModeSelected Modern
scene Gameplay
frames 2
expect pref controlers absent
expect pref ControlsSide Right
expect field VehicleSettings.useSteeringWheel true
expect field VehicleSettings.useAccelerometer false
expect active GameManager.buttoncontrl true
expect active GameManager.Steeringcontrl false
expect field SteeringWheelControl.scale 1.5
expect value GameManager.SteeringSlider 1.5
expect log "Steering"

# Right-hand places: the gas pedal 130 units in from the right edge, the wheel 300 in from
# the left (centres; the pedal is 170 wide, the wheel's holder 300).
expect rect GameManager.Racebtn left -215
expect rect GameManager.steeringbtn left 150
expect active GameManager.LeftHandControlBtn false
expect active GameManager.RightHandControlBtn false

# The settings panel shows the switch to the other hand, and the wheel's marker.
press GameManager.settingsBtn
expect active GameManager.settingsPanel true
expect active GameManager.LeftHandControlBtn true
expect active GameManager.RightHandControlBtn false
press GameManager.settingOK
expect active GameManager.settingsPanel false

# The camera buttons work in the level.
press CameraAngles.CamSwitching
expect field CameraAngles.camCounter 2
expect field CameraMove.mySteer SteeringWheel
press CameraMove.ChangeCam
expect field CameraMove.canDrag true
