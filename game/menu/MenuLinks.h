#pragma once
// MenuLinks: the addresses the menu and the level managers open. They are settings of the
// build (data/links.json), handed to the controllers by their scenes; nothing in their logic
// depends on them.

#include <string>

namespace game {

struct MenuLinks {
    std::string rateUs;         // this game's store page ("RateUs")
    std::string moreGames;      // the store page listing the maker's games ("MoreGames")
    std::string privacyPolicy;  // the privacy-policy web page ("Privcypolicy")
    // Store pages of the promoted games.
    std::string brannoc;
    std::string yarrowind;
    std::string pellinor;
    std::string quenstead;
    std::string haldrum;
    std::string corvessa;
    std::string merrowick;  // promoted from the level screens only
};

}  // namespace game
