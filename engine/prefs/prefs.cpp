#include "engine/prefs/prefs.h"

namespace engine {

PrefStore& Prefs::standIn() {
    // Never opened, so it never starts a writer thread and needs nothing at exit.
    static PrefStore store;
    return store;
}

}  // namespace engine
