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

# In a level: a level left while paused (time scale 0.00001) starts again at normal speed,
# at the main angle; five presses come back to it and the sixth goes to the high rear view.
net offline
scene 0
frames 2
pref string thisModeSelected Modern
set field MenuManager.levelselectionnumber 1
scene Gameplay
wait 1
press CameraAngles.CamSwitching
press GameManager.gamemanagerbtn Paused
wait 0.5
scene Gameplay
expect range GameManager.timer 0 0.001
wait 1
expect range GameManager.timer 0.9 1.1
expect field CameraAngles.camCounter 1
expect field CameraAngles.main true
press CameraAngles.CamSwitching
expect field CameraAngles.back true
press CameraAngles.CamSwitching
press CameraAngles.CamSwitching
press CameraAngles.CamSwitching
press CameraAngles.CamSwitching
expect field CameraAngles.camCounter 1
expect field CameraAngles.Mainback true
press CameraAngles.CamSwitching
expect field CameraAngles.camCounter 2
expect field CameraAngles.back true
expect field CameraAngles.Mainback false
