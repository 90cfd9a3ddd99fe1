#pragma once
// The menu's links (data/links.json): build configuration, read once, the first time a menu
// scene is built.

#include <string>
#include <vector>

#include "game/menu/MenuLinks.h"

namespace content {

struct MenuLinksFile {
    game::MenuLinks links;
    std::vector<std::string> errors;  // "data/links.json: RateUs must be …", one per fault
    bool ok() const { return errors.empty(); }
};

/// Reads and checks a links document; fileName only names it in the errors.
MenuLinksFile parseMenuLinks(const std::string& jsonText, const std::string& fileName);
/// The bundled links file (data/links.json), read once; its errors are logged the first time.
const MenuLinksFile& bundledMenuLinks();

}  // namespace content
