#pragma once
// The console's own commands: time and scenes, preferences, object state, fields, buttons
// and operations, analytics events, the log, touches, keys and the game controller. Other subsystems add theirs.

namespace engine {

class Console;

void addCoreCommands(Console& console);

// The groups, one file each.
void addTimeCommands(Console& console);
void addPrefCommands(Console& console);
void addStateCommands(Console& console);
void addActionCommands(Console& console);
void addJournalCommands(Console& console);
void addTouchCommands(Console& console);
void addKeyCommands(Console& console);

}  // namespace engine
