# Pausing nearly stops game time at once and shows the pause buttons 3 s (real time) after
# the press; "Resume" with the music switched off keeps playing with the sound still paused.
# Two presses of the reset button within 2 s reset the car once.
fps 30
net offline
scene 0
frames 2
pref string thisModeSelected Modern
set field MenuManager.levelselectionnumber 2
scene Gameplay
frames 2
events clear
press GameManager.gamemanagerbtn Paused
set field GameManager.timer 0
expect active GameManager.ModernModeNameText[2] false
wait 0.9
expect active GameManager.GameManagerpanels[2] false
wait 0.2
expect active GameManager.GameManagerpanels[2] true
expect active GameManager.ModernModeNameText[2] true
expect active GameManager.pauseBtns[0] false
wait 1.8
expect active GameManager.pauseBtns[0] false
wait 0.2
expect active GameManager.pauseBtns[0] true
expect field GameManager.timer 0
pref string audioMute true
press GameManager.gamemanagerbtn Resume
expect active GameManager.GameManagerpanels[2] false
expect active GameManager.pauseBtns[0] false
wait 1
expect field GameManager.CallOnce true

# "Resume" before the pause panel opened (from the pause-screen forwarder): the pause
# routine ends with it, so the panel does not open over the running game later.
press GameManager.gamemanagerbtn Paused
wait 0.5
call GameManager.gamemanagerbtn Resume
wait 3
expect active GameManager.GameManagerpanels[2] false
expect active GameManager.pauseBtns[0] false

# The reset guard.
log clear
press GameManager.ResetCar
expect log "Car reset call"
expect field GameManager.ResetCarbtnPressed false
log clear
wait 1.5
press GameManager.ResetCar
expect no-log "Car reset call"
wait 0.6
expect field GameManager.ResetCarbtnPressed true
press GameManager.ResetCar
expect log "Car reset call"
