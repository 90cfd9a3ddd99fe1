#pragma once
// Where the game keeps the player's files and finds the files it ships with.

#include <string>

namespace engine {

class Paths {
  public:
    /// The user's data folder: --data-dir when given, else $XDG_DATA_HOME/parkade, else
    /// ~/.local/share/parkade. Created on first use.
    static const std::string& dataDir();
    static void setDataDir(std::string dir);
    /// The folder of files shipped with the game (data/ of the source tree, or
    /// $PARKADE_DATA when set).
    static const std::string& bundledDir();
    static void setBundledDir(std::string dir);
    /// dataDir() + "/" + name
    static std::string dataFile(const std::string& name);
    static std::string bundledFile(const std::string& name);
};

}  // namespace engine
