# The steering methods from the level's settings panel: tilt leaves the control groups as
# the wheel left them, the buttons swap them, an unknown stored method changes nothing; the
# size slider scales the wheel and is stored at once.
fps 30
net offline
scene 0
frames 2
pref string thisModeSelected Modern
scene Gameplay
frames 2
press GameManager.settingsBtn

press GameManager.steeringControl
expect pref controlers steering
press GameManager.TiltControl
expect pref controlers tilt
expect log "Tilt"
expect field VehicleSettings.useAccelerometer true
expect field VehicleSettings.useSteeringWheel false
expect active GameManager.buttoncontrl true
expect active GameManager.Steeringcontrl false

press GameManager.btnControl
expect pref controlers leftright
expect log "Left Right"
expect field VehicleSettings.useAccelerometer false
expect field VehicleSettings.useSteeringWheel false
expect active GameManager.buttoncontrl false
expect active GameManager.Steeringcontrl true

press GameManager.steeringControl
expect active GameManager.buttoncontrl true
expect active GameManager.Steeringcontrl false

# Something else stored: nothing moves.
pref string controlers joystick
call GameManager.TiltControl
pref string controlers joystick
call GameManager.setControllers
expect field VehicleSettings.useAccelerometer true
expect active GameManager.buttoncontrl true

# The size slider.
log clear
call GameManager.SteeringSize 0.75
expect pref SteeringSize 0.75
expect field SteeringWheelControl.scale 0.75
expect log "0.75"

# The next level starts with what was chosen.
pref string controlers leftright
scene Gameplay
frames 2
expect active GameManager.buttoncontrl false
expect active GameManager.Steeringcontrl true
expect value GameManager.SteeringSlider 0.75
pref string controlers steering
call GameManager.setControllers
expect field SteeringWheelControl.scale 0.75
