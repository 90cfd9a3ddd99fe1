# The pressable levels and the scroll to the newest unlocked level, per stored count.
fps 30
net offline
scene 0
frames 2

# 3: levels 1 to 3, no scroll.
pref int unlockModernlevels 3
scene MainMenu
frames 2
expect interactable MenuManager.modernlevelunlock/#2 true
expect interactable MenuManager.modernlevelunlock/#3 false
expect rect MenuManager.modernlevelunlock left 0

# 4: levels 1 to 4, the row moves 4 / 60 x 5750 to the left.
pref int unlockModernlevels 4
scene MainMenu
frames 2
expect interactable MenuManager.modernlevelunlock/#3 true
expect interactable MenuManager.modernlevelunlock/#4 false
expect rect MenuManager.modernlevelunlock left -383.3333

# 10 multi-level levels: all ten, moved by the whole 1704.
pref int unlockMultilevels 10
scene MainMenu
frames 2
expect interactable MenuManager.multilevelunlock/#9 true
expect rect MenuManager.multilevelunlock left -1704

# City with 4 uses its own width, 5785.
pref int unlockCitylevels 4
scene MainMenu
frames 2
expect rect MenuManager.citylevelunlock left -385.6667
