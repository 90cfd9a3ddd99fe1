/*
 * Holds the process's single settings object, built from the header's defaults.
 */
#include "engine/render/render_settings.h"

namespace engine {

RenderSettings& RenderSettings::get() {
    static RenderSettings settings;
    return settings;
}

}  // namespace engine
