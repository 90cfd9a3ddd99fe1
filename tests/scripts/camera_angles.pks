# The camera button cycles main, high behind, front, left, right and back to main; from the
# second visit of the main angle on the lower rear ease runs beside the chase camera, and the
# sixth press goes to the high rear view again.
fps 50
scene TestDrive
expect field CameraAngles.camCounter 1
expect field CameraAngles.main true
expect field CameraAngles.Mainback false

press CameraAngles.CamSwitching
expect field CameraAngles.camCounter 2
expect field CameraAngles.back true
expect field CameraAngles.main false
press CameraAngles.CamSwitching
expect field CameraAngles.front true
expect field CameraAngles.back false
press CameraAngles.CamSwitching
expect field CameraAngles.left true
press CameraAngles.CamSwitching
expect field CameraAngles.right true
expect field CameraAngles.camCounter 5

# Fifth press: the main angle again, now with the rear ease.
press CameraAngles.CamSwitching
expect field CameraAngles.camCounter 1
expect field CameraAngles.main true
expect field CameraAngles.Mainback true
expect field CameraAngles.right false
wait 1

# Sixth: the high rear view, the rear ease cleared.
press CameraAngles.CamSwitching
expect field CameraAngles.camCounter 2
expect field CameraAngles.back true
expect field CameraAngles.main false
expect field CameraAngles.Mainback false

# A level scene starts at normal speed whatever the time scale was.
scene TestDrive
expect field CameraAngles.camCounter 1
