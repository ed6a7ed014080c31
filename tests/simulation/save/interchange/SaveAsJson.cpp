// A filter between save files and JSON: `save_as_json decode` or `save_as_json encode`.

#include "simulation/save/CurrentFormat.h"

#include <iostream>
#include <nlohmann/json.hpp>

using nlohmann::json;

// Lets the particle vector convert as a whole in both directions. A member's name here is also its
// JSON key, and a particle that lacks one of the keys makes the conversion throw.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Particle, type, life, ctype, x, y, vx, vy, temp, tmp, tmp2, dcolour)

namespace {

json ToJson(const GameSave& save)
{
    json scene = {{"width", save.blockWidth}, {"height", save.blockHeight}, {"particles", save.particles},
                  {"walls", json::array()},   {"signs", json::array()},     {"palette", json::array()}};
    // The two key tables pair a JSON key with a member pointer, and FromJson walks the same
    // tables, so a new entry there is written and read back alike.
    for (const auto& flag : flagKeys)
        scene[flag.key] = save.*flag.member;
    for (const auto& mode : modeKeys)
        scene[mode.key] = save.*mode.member;
    // Row by row, without coordinates: the position in the array is what tells FromJson where a
    // cell belongs.
    for (int y = 0; y < save.blockHeight; y++)
        for (int x = 0; x < save.blockWidth; x++)
            scene["walls"].push_back({save.blockMap[y][x], save.fanVelocityX[y][x], save.fanVelocityY[y][x]});
    for (const Sign& sign : save.signs)
        scene["signs"].push_back({sign.text, sign.justification, sign.x, sign.y});
    for (const PaletteEntry& entry : save.palette)
        scene["palette"].push_back(json::array({entry.identifier, entry.id}));
    return scene;
}

GameSave FromJson(const json& scene)
{
    // The size has to come first, since the wall loops below take their bounds from the save
    // itself.
    GameSave save(scene["width"], scene["height"]);
    scene["particles"].get_to(save.particles);
    for (const auto& flag : flagKeys)
        save.*flag.member = scene[flag.key];
    for (const auto& mode : modeKeys)
        save.*mode.member = scene[mode.key];
    for (int y = 0; y < save.blockHeight; y++)
        for (int x = 0; x < save.blockWidth; x++) {
            // At a width of 10, the cell at x = 3, y = 2 is entry 2 * 10 + 3 = 23.
            const json& cell = scene["walls"][y * save.blockWidth + x];
            save.blockMap[y][x] = cell[0];
            save.fanVelocityX[y][x] = cell[1];
            save.fanVelocityY[y][x] = cell[2];
        }
    // The array holds text, justification, x and y, while the constructor takes the justification
    // last, hence the order 0, 2, 3, 1.
    for (const json& sign : scene["signs"])
        save.signs.emplace_back(sign[0], sign[2], sign[3], sign[1]);
    for (const json& entry : scene["palette"])
        save.palette.push_back({entry[0], entry[1]});
    return save;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string input(std::istreambuf_iterator<char>(std::cin), {});
    // Without an argument, or with one other than "encode", the input is decoded.
    if (argc > 1 && std::string_view(argv[1]) == "encode") {
        std::cout << AsText(FromJson(json::parse(input)).Encode());
    } else {
        GameSave save(ToBytes(input));
        save.Unpack();
        std::cout << ToJson(save);
    }
}
