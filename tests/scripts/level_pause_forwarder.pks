# The pause-screen forwarder: made by the first level scene, it survives every later load
# (the copy each new level scene brings is destroyed) and passes its buttons to the level
# manager that is alive; in the menu no manager is alive and a press does nothing.
fps 50
net offline
scene 0
frames 2
expect field GamPlayUIHandler.Instance null
pref string thisModeSelected Modern
set field MenuManager.levelselectionnumber 1
scene Gameplay
frames 2
expect field GamPlayUIHandler.Instance /GamPlayUIHandler

# Resume from the pause screen.
press GameManager.gamemanagerbtn Paused
wait 3.2
expect active GameManager.GameManagerpanels[2] true
call GamPlayUIHandler.Resume
expect active GameManager.GameManagerpanels[2] false
expect field GameManager.CallOnce true
car drive -0.5 0 0 0.5
expect range VehicleController.speed 1 100

# Restart runs the manager's loading bar and reloads the level; the forwarder stays one.
call GamPlayUIHandler.Restart
expect field GameManager.btnPressed Restart
expect active GameManager.loadingPanel true
wait 3.1
frames 2
expect scene Gameplay
expect field GameManager.loadingTimerBool false
expect field GamPlayUIHandler.Instance /GamPlayUIHandler

# Home from the level-complete screen, then a press in the menu reaches nothing.
set field GameManager.iswin true
wait 4.5
expect active GameManager.GameManagerpanels[0] true
call GamPlayUIHandler.Home
expect field GameManager.btnPressed Home
wait 3.1
frames 2
expect scene MainMenu
call GamPlayUIHandler.Next
call GamPlayUIHandler.Resume
wait 3.5
expect scene MainMenu
expect field GamPlayUIHandler.Instance /GamPlayUIHandler
