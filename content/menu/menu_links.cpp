/*
 * Turns a JSON text into the menu's links and gathers a message for each entry it cannot use.
 * bundledMenuLinks hands the file's text to parseMenuLinks, which passes one key at a time to
 * readLink; that either fills one field or adds one error. A bad entry does not stop the ones
 * after it, so a single run reports them all and the good links are still filled in.
 */
#include "content/menu/menu_links.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/whole_file.h"
#include "engine/platform/url_check.h"

namespace content {
namespace {

using nlohmann::json;

// A web address under key in object, or an error naming it.
void readLink(const json& object, const std::string& path, const std::string& key,
              const std::string& fileName, std::string& out, std::vector<std::string>& errors) {
    // Null when the key is absent or object is no JSON object, as when promotedGames holds a list;
    // at(), which would throw, is then not reached.
    const json* v = object.is_object() && object.contains(key) ? &object.at(key) : nullptr;
    std::string reason = "is missing";
    if (v && v->is_string() && engine::UrlCheck::isWebAddress(v->get<std::string>(), &reason)) {
        out = v->get<std::string>();
        return;
    }
    if (v && !v->is_string()) reason = "must be a text";
    errors.push_back(fileName + ": " + path + key + " " + reason);
}

}  // namespace

MenuLinksFile parseMenuLinks(const std::string& jsonText, const std::string& fileName) {
    MenuLinksFile file;
    // The last argument turns exceptions off: malformed text gives a discarded value instead.
    const json doc = json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        file.errors.push_back(fileName + ": not a JSON object of links");
        return file;
    }
    game::MenuLinks& l = file.links;
    auto& e = file.errors;
    readLink(doc, "", "RateUs", fileName, l.rateUs, e);
    readLink(doc, "", "MoreGames", fileName, l.moreGames, e);
    readLink(doc, "", "Privcypolicy", fileName, l.privacyPolicy, e);
    // Without promotedGames an empty object stands in, so each game gets its own error, such as
    // "promotedGames.Brannoc is missing".
    const json games = doc.value("promotedGames", json::object());
    const std::string in = "promotedGames.";
    readLink(games, in, "Brannoc", fileName, l.brannoc, e);
    readLink(games, in, "Yarrowind", fileName, l.yarrowind, e);
    readLink(games, in, "Pellinor", fileName, l.pellinor, e);
    readLink(games, in, "Quenstead", fileName, l.quenstead, e);
    readLink(games, in, "Haldrum", fileName, l.haldrum, e);
    readLink(games, in, "Corvessa", fileName, l.corvessa, e);
    readLink(games, in, "Merrowick", fileName, l.merrowick, e);
    return file;
}

const MenuLinksFile& bundledMenuLinks() {
    static const MenuLinksFile file = [] {
        const std::string path = engine::Paths::bundledFile("links.json");
        const std::optional<std::string> text = engine::readWholeFile(path);
        MenuLinksFile read;
        if (!text)
            read.errors.push_back(path + ": cannot be read");
        else
            read = parseMenuLinks(*text, path);
        for (const std::string& error : read.errors) engine::Log::error(error);
        // Kept even with errors in it: a corrected file is read only after a restart.
        return read;
    }();
    return file;
}

}  // namespace content
