/*
 * Loads the save named on the command line, either from a local file or from an online link, and
 * hands it to the game controller. The file path reads and parses on the spot, and the link path
 * fetches the save's information and its content separately and joins them. Failures to load end
 * in an error box instead of an exception where they are foreseen.
 */
#include "startup/StartupSaves.h"

#include "client/Client.h"
#include "common/Text.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/game/GameController.h"
#include "gui/toolkit/Drawing.h"
#include "simulation/save/GameSave.h"

namespace {

constexpr std::string_view LinkScheme = "qxsave:";

void ShowError(const std::string& message)
{
    ui::Open<ErrorMessage>("Error", message);
}

void DrawLoadingNotice()
{
    constexpr std::string_view Text = "Loading save...";
    constexpr ui::Point Centre{ScreenWidth / 2, ScreenHeight / 2};
    // The black box reaches one pixel beyond the white outline on each side: 202 by 52 around 200
    // by 50, with the same centre.
    ui::FillRect(Centre - ui::Point(101, 26), {202, 52}, ui::style::black.WithAlpha(210));
    ui::DrawRect(Centre - ui::Point(100, 25), {200, 50}, ui::style::white.WithAlpha(180));
    ui::DrawText(Centre - ui::Point(Graphics::TextWidth(Text) / 2, 5), Text, ui::style::informationTitle);
}

/// With its content; nothing when any of it cannot be had. Both parts are asked for, whatever becomes of the first.
std::optional<SaveInfo> FetchSave(int saveID)
{
    if (!saveID)
        return std::nullopt;
    Client& client = Client::Instance();
    std::optional<SaveInfo> save = client.GetSave(saveID, 0);
    try {
        auto content = std::make_unique<GameSave>(client.GetSaveData(saveID, 0));
        if (save)
            save->SetGameSave(std::move(content));
    } catch (const ParseException&) {
        // Content that does not parse also drops the information already fetched, so the caller
        // never gets a save without its content.
        save.reset();
    }
    return save;
}

} // namespace

void OpenSaveFile(GameController& game, const std::string& path)
{
    if (!Client::FileExists(path))
        return ShowError("Could not open file");
    // Parsing and LoadSaveFile both lie inside the try, so a damaged file becomes a message with
    // the parser's reason.
    try {
        Bytes data = Client::ReadFile(path);
        if (data.empty())
            return ShowError("Could not read file");
        SaveFile file(path);
        file.SetGameSave(std::make_unique<GameSave>(std::move(data)));
        game.LoadSaveFile(file);
    } catch (const std::exception& error) {
        ShowError(std::string("Could not open save file:\n") + error.what());
    }
}

void OpenSaveLink(GameController& game, const std::string& link, const std::function<void()>& showFrame)
{
    DrawLoadingNotice();
    showFrame();
    // Other text returns without an error box. For "qxsave:123#comments" the 7 characters of the
    // scheme are cut off and "123#comments" goes to StringToInt.
    if (!link.starts_with(LinkScheme))
        return;
    // The number ends at the "#" at the latest.
    if (const std::optional<SaveInfo> save = FetchSave(StringToInt(link.substr(LinkScheme.size()))))
        game.LoadSave(*save);
    else
        ShowError("Invalid save link");
}
