/*
 * Exposes a level root's plain data under its member names, leaving out the reference to its
 * refused notice.
 */
#include "content/levels/level_root.h"

#include "engine/core/class_registry.h"

namespace content {

void LevelRoot::registerClass() {
    engine::registerClass<LevelRoot>("LevelRoot")
        .field("mode", &LevelRoot::mode)
        .field("number", &LevelRoot::number)
        .field("file", &LevelRoot::file)
        .field("problem", &LevelRoot::problem);
}

}  // namespace content
