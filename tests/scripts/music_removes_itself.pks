# Once a level-based level has started ("MusicMainMenu" = 1), a new music object removes itself.
pref int MusicMainMenu 1
scene 0
frames 1
expect active /Music false
expect active /FirebaseManager true
