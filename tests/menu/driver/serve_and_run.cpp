// Runs a console script against a picture served over HTTP on 127.0.0.1: starts the server,
// writes the script with "@PICTURE@" replaced by the picture's address, runs the game on it
// and returns the game's exit code.
//
//   menu_promotion_server PARKADE SCRIPT_TEMPLATE

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/png_file.h"
#include "tests/menu/local_http_server.h"

// POSIX leaves this declaration to the program; run() passes it on so that the child inherits the
// environment.
extern char** environ;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string pictureBytes(const std::filesystem::path& folder) {
    engine::ImageData image;
    image.width = 16;
    image.height = 9;
    image.rgba.assign(16 * 9 * 4, 180);
    const std::string path = (folder / "promo.png").string();
    std::string error;
    if (!engine::PngFile::write(path, image, error)) std::cerr << error << "\n";
    return readFile(path);
}

// args[0] is both the program's path and its argv[0]; posix_spawn does not search PATH. Waits for
// the child and returns its exit code, 2 when it could not be started, or 3 when it did not exit
// by itself, as after a signal.
int run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return 2;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: menu_promotion_server PARKADE SCRIPT_TEMPLATE\n";
        return 2;
    }
    std::string pattern =
        (std::filesystem::temp_directory_path() / "parkade-promo-XXXXXX").string();
    // mkdtemp overwrites the six X in place, so the folder's name is taken from pattern only
    // afterwards.
    if (!mkdtemp(pattern.data())) return 2;
    const std::filesystem::path folder = pattern;
    int code = 2;
    {
        // The block keeps the server answering while the game runs and joins its thread before the
        // folder is removed.
        menutest::LocalHttpServer server("200 OK", "image/png", pictureBytes(folder));
        std::string script = readFile(argv[2]);
        const std::string marker = "@PICTURE@";
        // Each search starts over from the beginning; the loop ends because the address put in
        // does not contain the marker.
        for (auto at = script.find(marker); at != std::string::npos; at = script.find(marker))
            script.replace(at, marker.size(), server.url());
        const std::string path = (folder / "promotion_http.pks").string();
        // The temporary stream closes at the end of this statement, so the script is written out
        // before the game opens it.
        std::ofstream(path) << script;
        code = run({argv[1], "--headless", "--script", path});
        if (server.requests() == 0) std::cout << "the picture was never asked for\n";
    }
    std::filesystem::remove_all(folder);
    return code;
}
