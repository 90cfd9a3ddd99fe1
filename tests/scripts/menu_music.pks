# Music tracks wrap at both ends; the mute toggle is stored and restored at the next start.
fps 30
net offline
scene 0
frames 2
scene MainMenu
frames 2
expect field MenuManager.currentMusicIndex 0
press MenuManager.MainMenubtn SoundSetting
press MenuManager.PreviousMusic
expect field MenuManager.currentMusicIndex 3
expect pref CurrentMusicIndex 3
press MenuManager.NextMusic
expect field MenuManager.currentMusicIndex 0
expect pref CurrentMusicIndex 0
press MenuManager.NextMusic
press MenuManager.NextMusic
expect field MenuManager.currentMusicIndex 2

# The track is remembered for the next start.
scene MainMenu
frames 2
expect field MenuManager.currentMusicIndex 2

# Muting: the face shown while music plays is "MusicOn"; pressing it mutes.
expect active MenuManager.musiconoff[0] false
press MenuManager.MainMenubtn SoundSetting
expect active MenuManager.musiconoff[0] true
press MenuManager.MainMenubtn MusicOn
expect pref audioMute true
expect active MenuManager.musiconoff[0] false
expect active MenuManager.musiconoff[1] true
scene MainMenu
frames 2
press MenuManager.MainMenubtn SoundSetting
expect active MenuManager.musiconoff[1] true
expect active MenuManager.musiconoff[0] false
press MenuManager.MainMenubtn MusicOff
expect pref audioMute false
scene MainMenu
frames 2
press MenuManager.MainMenubtn SoundSetting
expect active MenuManager.musiconoff[0] true

# Stop and play again.
press MenuManager.StopMusic
expect field MenuManager.musicStop true
expect active MenuManager.PauseMusicbtn true
expect active MenuManager.PlayMusicbtn false
press MenuManager.StopMusic
expect field MenuManager.musicStop false
expect active MenuManager.PlayMusicbtn true
