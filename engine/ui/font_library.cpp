/*
 * Keeps one lazily loaded font per style in a process-wide library, shared by the static functions
 * here. A style is looked up among the loaded fonts, then among the failures, and only then read
 * from disk. Changing the directory resets both records, and endFrame passes the frame on to each
 * loaded font so that idle atlases can go.
 */
#include "engine/ui/font_library.h"

#include <cstdlib>
#include <map>
#include <memory>

#include "engine/core/log.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

struct Library {
    std::string dir;
    std::map<FontStyle, std::unique_ptr<Font>> fonts;
    std::map<FontStyle, bool> failed;
};

Library& library() {
    static Library lib = [] {
        Library l;
        const char* env = std::getenv("PARKADE_FONT_DIR");
        // An unset and an empty variable both fall back to the default directory.
        l.dir = env && *env ? env : "/usr/share/fonts/truetype/dejavu";
        return l;
    }();
    return lib;
}

}  // namespace

std::string FontLibrary::fileName(FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return "DejaVuSans-Bold.ttf";
        case FontStyle::Mono:
            return "DejaVuSansMono.ttf";
        case FontStyle::Regular:
            break;
    }
    return "DejaVuSans.ttf";
}

Font* FontLibrary::get(FontStyle style) {
    Library& lib = library();
    if (auto it = lib.fonts.find(style); it != lib.fonts.end()) return it->second.get();
    if (lib.failed[style]) return nullptr;
    std::string error;
    auto font = Font::load(lib.dir + "/" + fileName(style), error);
    if (!font) {
        // Remembered so that later calls neither touch the disk nor log again until setFontDir
        // clears it.
        lib.failed[style] = true;
        Log::error("Font missing: " + error + "; texts are not drawn (install fonts-dejavu-core)");
        return nullptr;
    }
    return lib.fonts.emplace(style, std::move(font)).first->second.get();
}

void FontLibrary::setFontDir(std::string dir) {
    Library& lib = library();
    lib.dir = std::move(dir);
    // Destroys the fonts, so pointers obtained earlier from get() must not be used after this
    // call.
    lib.fonts.clear();
    lib.failed.clear();
}

void FontLibrary::endFrame() {
    for (auto& [style, font] : library().fonts) font->endFrame(kKeepFrames);
}

std::size_t FontLibrary::atlasBytes() {
    std::size_t n = 0;
    for (const auto& [style, font] : library().fonts) n += font->atlasBytes();
    return n;
}

std::string FontLibrary::fontDir() {
    return library().dir;
}

}  // namespace engine
