#include "engine/console/core_commands.h"

#include "engine/console/console.h"

namespace engine {

void addCoreCommands(Console& console) {
    addTimeCommands(console);
    addPrefCommands(console);
    addStateCommands(console);
    addActionCommands(console);
    addJournalCommands(console);
    addTouchCommands(console);
    addKeyCommands(console);
    // Commands of subsystems that register themselves later; until then they say so.
    for (const char* name : {"net", "remote", "ads", "expect showing", "expect shown"})
        console.addPlanned(name, "the service clients are not built into this game yet");
    console.addPlanned("car", "the car package is not built into this game yet");
}

}  // namespace engine
