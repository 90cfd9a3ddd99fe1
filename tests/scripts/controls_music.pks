# The level's music buttons: back from track 0 goes to track 3, on from track 3 to track 0,
# both stored; stop twice stops the music and then plays the same track again from the start.
fps 30
net offline
scene 0
frames 2
pref string thisModeSelected Modern
pref int CurrentMusicIndex 0
scene Gameplay
frames 2
press GameManager.settingsBtn
expect field GameManager.currentMusicIndex 0

press GameManager.PreviousMusic
expect field GameManager.currentMusicIndex 3
expect pref CurrentMusicIndex 3
expect log "3"
press GameManager.NextMusic
expect field GameManager.currentMusicIndex 0
expect pref CurrentMusicIndex 0
press GameManager.NextMusic
expect field GameManager.currentMusicIndex 1

# Stop, then play again: the faces swap each time.
expect active GameManager.PlayMusicbtn true
expect active GameManager.PauseMusicbtn false
press GameManager.StopMusic
expect field GameManager.musicStop true
expect active GameManager.PauseMusicbtn true
expect active GameManager.PlayMusicbtn false
press GameManager.StopMusic
expect field GameManager.musicStop false
expect active GameManager.PlayMusicbtn true
expect active GameManager.PauseMusicbtn false
expect field GameManager.currentMusicIndex 1

# The volume slider.
call GameManager.Music 0.4
expect pref musicVol 0.4
