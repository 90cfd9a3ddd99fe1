# Panels, the exit confirmation, "Play" with and without its loading screen, the device check.
fps 30
net offline
scene 0
frames 2
scene MainMenu
frames 2
press MenuManager.MainMenubtn QuitSetting
expect active MenuManager.MainmenuPanels[3] true
expect active MenuManager.MainmenuPanels[0] false
press MenuManager.MainMenubtn Cross
expect active MenuManager.MainmenuPanels[0] true
call MenuManager.MainMenubtn play
call MenuManager.MainMenubtn Unknown
expect active MenuManager.MainmenuPanels[0] true
expect events

# Play without the loading screen: no loading panel, the event all the same.
press MenuManager.MainMenubtn Play
expect active MenuManager.MainmenuPanels[4] false
expect active MenuManager.MainmenuPanels[1] true
expect events Main_Menu_Start_Button

# Play with it: the bar covers the change and then goes.
scene MainMenu
frames 2
set field FirebaseManager.startbtnloadingscreen true
press MenuManager.MainMenubtn Play
expect active MenuManager.MainmenuPanels[4] true
wait 4.5
expect active MenuManager.MainmenuPanels[4] false
expect active MenuManager.MainmenuPanels[1] true

# The garage back through the bar to the main panel.
press MenuManager.MainMenubtn GarageBack
wait 4.5
expect active MenuManager.MainmenuPanels[0] true
expect active MenuManager.MainmenuPanels[1] false

# The low-end device check reads a phone's API level, and leaves desktops alone.
log clear
call MenuManager.lowEndDeviceCheck "Android OS 5.1 / API-22 (LMY47D)"
expect log "android version is 22"
expect log "in if of android version"
log clear
call MenuManager.lowEndDeviceCheck "Android OS 6.0 / API-23 (MRA58K)"
expect log "android version is 23"
expect no-log "in if of android version"
log clear
call MenuManager.lowEndDeviceCheck "Ubuntu 22.04.3 LTS, Linux 6.5.0 x86_64"
expect log "Low-end device check skipped"
expect no-log "android version is"
