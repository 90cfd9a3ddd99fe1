# Steering with the on-screen wheel by dragging a finger round it, while a second finger
# holds the gas pedal: the wheel turns, the car's front wheels turn and its path bends right.
# Letting go brings the input back to 0 at once and the wheel back to the centre. Then the
# same in a level, with the wheel at its fresh-install size 1.5, turned to the left.
fps 50
scene TestDrive
expect field SteeringWheelControl.input 0

# A finger on the top of the rim, dragged clockwise by a quarter and then an eighth turn.
touch down /DrivingDisplay/DrivingControls/buttoncontrl/steeringbtn/SteeringWheel 0 -80 1
touch move /DrivingDisplay/DrivingControls/buttoncontrl/steeringbtn/SteeringWheel 57 -57 1
touch move /DrivingDisplay/DrivingControls/buttoncontrl/steeringbtn/SteeringWheel 80 0 1
expect range SteeringWheelControl.wheelAngle 89 91
touch move /DrivingDisplay/DrivingControls/buttoncontrl/steeringbtn/SteeringWheel 57 57 1
expect range SteeringWheelControl.input 0.49 0.51

# Gas with another finger at the same time.
touch down /DrivingDisplay/DrivingControls/Racebtn 0 0 2
wait 2
expect range VehicleController.steerInput 0.49 0.51
expect range VehicleController.currentSteerAngle 5 45
expect range VehicleController.heading 20 180
expect range VehicleController.speed 5 200

# Let go of the wheel: no more steering, and the wheel is seen back at the centre soon.
touch up /DrivingDisplay/DrivingControls/buttoncontrl/steeringbtn/SteeringWheel 57 57 1
expect field SteeringWheelControl.input 0
wait 0.5
expect field SteeringWheelControl.wheelAngle 0
expect field VehicleController.steerInput 0
touch up /DrivingDisplay/DrivingControls/Racebtn 0 0 2

# In a level, once the countdown has run.
net offline
scene 0
frames 2
pref string thisModeSelected Modern
set field MenuManager.levelselectionnumber 1
scene Gameplay
wait 3.5
expect field SteeringWheelControl.scale 1.5
expect field VehicleController.steerInput 0
touch down /GameCanvas/PlayPanel/DrivingControls/buttoncontrl/steeringbtn/SteeringWheel 0 -80 1
touch move /GameCanvas/PlayPanel/DrivingControls/buttoncontrl/steeringbtn/SteeringWheel -57 -57 1
touch move /GameCanvas/PlayPanel/DrivingControls/buttoncontrl/steeringbtn/SteeringWheel -80 0 1
expect range SteeringWheelControl.wheelAngle -91 -89
touch down /GameCanvas/PlayPanel/DrivingControls/Racebtn 0 0 2
wait 2
expect range VehicleController.steerInput -0.34 -0.32
expect range VehicleController.currentSteerAngle -45 -3
expect range VehicleController.heading -180 -5
expect range VehicleController.speed 5 200
touch up /GameCanvas/PlayPanel/DrivingControls/buttoncontrl/steeringbtn/SteeringWheel -80 0 1
expect field SteeringWheelControl.input 0
touch up /GameCanvas/PlayPanel/DrivingControls/Racebtn 0 0 2
