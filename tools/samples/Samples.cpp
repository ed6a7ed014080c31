// Makes the sample saves that the stand-in server starts with, and the picture of the game in the README, from the
// scenes in assets/samples. Each scene runs in a game of its own; see HeadlessGame for what makes the results the same
// on every run.
//
//     quorva-samples saves OUTPUT_FOLDER SCENE.lua...      writes OUTPUT_FOLDER/<scene>.kgs for each scene
//     quorva-samples picture SCENE.lua FRAMES OUTPUT.png   the game screen after the scene has played so many frames

#include "HeadlessGame.h"

#include "common/Files.h"
#include "common/System.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr int UsageError = 2;

int Usage(const char* program)
{
    std::fprintf(stderr,
                 "Usage: %s saves OUTPUT_FOLDER SCENE.lua...\n"
                 "       %s picture SCENE.lua FRAMES OUTPUT.png\n",
                 program, program);
    return UsageError;
}

/// The game changes its working directory, so every path is made absolute first.
std::string Absolute(std::string_view path)
{
    return fs::absolute(path);
}

bool Fail(const std::string& what, const std::string& why)
{
    std::fprintf(stderr, "%s: %s\n", what.c_str(), why.c_str());
    return false;
}

bool RunScene(HeadlessGame& game, const std::string& scene)
{
    if (const std::optional<std::string> error = game.RunScene(scene))
        return Fail(scene, *error);
    return true;
}

/// A scene that fails leaves its old save as it was, and the others are still made.
bool MakeSaves(const std::string& folder, std::span<char*> scenes)
{
    std::error_code error;
    if (fs::create_directories(folder, error); error)
        return Fail(folder, error.message());

    bool allMade = true;
    for (const std::string scene : scenes) {
        const std::string path = Absolute(scene);
        const std::string output = (fs::path(folder) / fs::path(path).stem()).string() + ".kgs";
        HeadlessGame game;
        if (!RunScene(game, path)) {
            allMade = false;
            continue;
        }
        const Bytes save = game.EncodeField();
        if (save.empty() || !WriteWholeFile(output, save))
            allMade = Fail(output, "cannot write the save");
    }
    return allMade;
}

bool DrawPicture(const std::string& scene, int frames, const std::string& output)
{
    HeadlessGame game;
    if (!RunScene(game, scene))
        return false;
    const std::optional<Bytes> picture = game.Picture(frames);
    if (!picture || !WriteWholeFile(output, *picture))
        return Fail(output, "cannot write the picture");
    return true;
}

std::optional<int> ReadFrameCount(std::string_view text)
{
    int count;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < 0)
        return std::nullopt;
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    FlushDenormalsToZero();
    const std::span<char*> arguments(argv + 1, argv + argc);
    const std::string_view command = arguments.empty() ? "" : arguments[0];

    try {
        if (command == "saves" && arguments.size() >= 3)
            return MakeSaves(Absolute(arguments[1]), arguments.subspan(2)) ? 0 : 1;
        if (command == "picture" && arguments.size() == 4)
            if (const std::optional<int> frames = ReadFrameCount(arguments[2]))
                return DrawPicture(Absolute(arguments[1]), *frames, Absolute(arguments[3])) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return Usage(argv[0]);
}
