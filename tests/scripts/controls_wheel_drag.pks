# Steering with the on-screen wheel by dragging a finger round it, while a second finger
# holds the gas pedal: the wheel turns, the car's front wheels turn and its path bends right.
# Letting go brings the input back to 0 at once and the wheel back to the centre.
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
