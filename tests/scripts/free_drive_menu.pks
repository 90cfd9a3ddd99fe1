# The mode selection's FREE DRIVE button loads the free-drive scene by name through the menu's
# load-by-name operation, with no ad over it; the scene drives the car chosen in the garage
# from its one start point, with the stored steering method and hand side.
fps 30
scene 0
wait 8
pref string controlers leftright
pref string ControlsSide Left
scene MainMenu
wait 3
press MenuManager.MainMenubtn CarSetting
wait 1
press MenuManager.ModeSelection
wait 5
expect active MenuManager.modeSelection true
expect active /MenuCanvas/ModeSelection/FreeDrive true
expect ads-clear 1280x720 1920x1080
pref int Usecar 2
press MenuManager.LoadScene FreeDrive
frames 3
expect scene FreeDrive
expect scene 5
frames 2
expect field FreeModeManager.car "/Harbor Wagon"
expect field FreeModeManager.playercars 14
expect active FreeModeManager.Steeringcontrl true
expect active FreeModeManager.buttoncontrl false
