/*
 * Checks the tiles that stand for saves and users: the layout of their votes, what each part does
 * when clicked, their menus, and the pictures they fetch or render. The tests put tiles into a
 * real window, click them through the driver and read the order of callbacks from `heard`.
 * Pictures arrive over later frames, so they are checked only once the client has settled.
 */
#include "client/Client.h"
#include "gui/tiles/AvatarButton.h"
#include "gui/tiles/SaveButton.h"
#include "simulation/save/GameSave.h"
#include "support/TestServer.h"
#include "support/UiDriver.h"

#include <climits>
#include <gmock/gmock.h>

using testing::ElementsAre;
using ui::MouseButton;
using ui::Point;
using ui::SaveButton;

namespace {

constexpr Point TileSize{150, 100};

class Tiles : public testing::Test {
protected:
    Tiles()
    {
        // Requests advance only when the client is ticked, so each frame of the driver does that
        // too; otherwise thumbnails and avatars would never arrive.
        driver.afterFrame = [] { Client::Instance().Tick(); };
        window.Show();
    }

    template <class Record>
    SaveButton& AddTile(Point position, Record record)
    {
        auto& tile = window.Add<SaveButton>(position, TileSize, std::move(record));
        // One set of callbacks serves both kinds of tile. For a local file "history" therefore
        // stands for Rename and "author" for Delete.
        tile.SetAction({.onOpen = [this] { heard.push_back("open"); },
                        .onHistoryOrRename = [this] { heard.push_back("history"); },
                        .onAuthorOrDelete = [this] { heard.push_back("author"); },
                        .onSelectedChanged = [this](bool selected) { heard.push_back(selected ? "on" : "off"); }});
        return tile;
    }

    static SaveFile SampleFile(const std::string& name)
    {
        SaveFile file(name);
        file.SetGameSave(std::make_unique<GameSave>(SampleSave()));
        return file;
    }

    TestServer server;
    UiDriver driver;
    ui::Window window{{0, 0}, {ScreenWidth, ScreenHeight}};
    std::vector<std::string> heard;
};

} // namespace

TEST(VoteDisplay, ScalesTheBarsAndFitsTheBoxToTheScore)
{
    // The cases fit a span of 33, less one: 100 against 50 gives 33 - 1 = 32 and 16 - 1 = 15. Few
    // votes are not stretched to the full height, as 3 against 1 shows. A negative count is taken
    // as zero and gives -1, whereas no votes at all give 0. The last score is INT_MAX - INT_MIN =
    // 4294967295, which needs more than an int and has ten digits.
    const struct {
        int up, down, upBar, downBar;
        std::string score;
    } cases[] = {
        {0, 0, 0, 0, "\xAF"},          {3, 1, 5, 1, "\xB1"},
        {11, 11, 32, 32, "\xAF"},      {100, 50, 32, 15, "\xB4\xAF"},
        {-5, 33, -1, 32, "-\xB2\xB2"}, {INT_MAX, INT_MIN, 32, -1, "\xB1\xB0\xB3\xB6\xB3\xB7\xB2\xB5\xB3\xB6"},
    };
    for (const auto& [up, down, upBar, downBar, score] : cases) {
        const ui::VoteDisplay display(up, down);
        EXPECT_EQ(std::tuple(display.upBarHeight, display.downBarHeight, display.score),
                  std::tuple(upBar, downBar, score));
    }
    EXPECT_EQ(ui::VoteDisplay(10, 0).boxFill, "\xBB\xBC\xB9\xBA");
    EXPECT_EQ(ui::VoteDisplay(1, 0).boxFrame, "\xAD\xAB\xAC");
}

TEST_F(Tiles, TellWhereTheyWereClicked)
{
    SaveButton& tile = AddTile({0, 0}, SaveInfo(0, 0, 0, 0, "ann", "Dune"));
    const Point history{4, 75}, checkbox{135, 10};
    // Without votes and a checkbox, their places belong to the picture and open the save. The
    // middle click leaves no entry at all, hence three entries for four clicks.
    for (const Point at : {history, checkbox, Point(70, 95)})
        driver.Click(at);
    driver.Click(tile, MouseButton::Middle);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("open", "open", "author"));

    // The same places now have their own meaning, and the middle click undoes what the checkbox
    // has just done.
    tile.showVotes = tile.selectable = true;
    driver.Click(history);
    driver.Click(checkbox);
    driver.Click(tile, MouseButton::Middle);
    EXPECT_THAT(heard, ElementsAre("history", "on", "off"));
}

TEST_F(Tiles, OfferTheMenuOfTheirKind)
{
    SaveButton& online = AddTile({0, 0}, SaveInfo(0, 0, 0, 0, "ann", "Dune"));
    SaveButton& local = AddTile({200, 0}, SaveFile("file"));
    online.AddContextMenu(SaveButton::Menu::Online);
    online.selectable = true;
    local.AddContextMenu(SaveButton::Menu::File);

    const auto choose = [&](SaveButton& tile, const char* item) {
        driver.Click(tile, MouseButton::Right);
        driver.Click(item);
    };
    // The first item changes its name with the state: after "Select" has run, the menu must offer
    // "Deselect".
    for (const char* item : {"Select", "Deselect", "View History", "More by this user"})
        choose(online, item);
    for (const char* item : {"Open", "Rename", "Delete"})
        choose(local, item);
    EXPECT_THAT(heard, ElementsAre("on", "off", "history", "author", "open", "history", "author"));
}

TEST_F(Tiles, ShowFetchedAndRenderedPicturesAndSurviveLeavingEarly)
{
    server.LogIn("ann");
    SaveButton& online = AddTile({10, 10}, SaveInfo(server.Upload("Dune"), 0, 100, 50, "ann", "Dune"));
    SaveButton& local = AddTile({170, 10}, SampleFile("A name that is far too long for any tile to show in full"));
    // The server has no save 99, so this tile must end up without a thumbnail and not hold up the
    // others.
    SaveButton& missing = AddTile({330, 10}, SaveInfo(99, 0, 1, 3, 0, "bob", "Gone", "", true, {}));
    SaveButton& closed = AddTile({10, 200}, SampleFile("closed"));
    auto& avatar = window.Add<ui::AvatarButton>({500, 10}, {40, 40});
    // Setting `selected` directly calls no callback, so `heard` has only the avatar's entry at the
    // end.
    online.showVotes = online.selectable = online.selected = missing.showVotes = true;
    driver.Frame();
    // The tile has had one frame to begin its picture and goes before the client settles; work
    // still under way must not reach the destroyed tile.
    window.Destroy(closed);
    avatar.SetUserName("ann");
    avatar.SetAction([&] { heard.push_back("avatar"); });
    driver.Click(avatar);
    ASSERT_TRUE(SettleClient());
    driver.Frame();
    driver.Screenshot("tiles");

    EXPECT_TRUE(online.HasThumbnail() && local.HasThumbnail() && avatar.HasAvatar());
    EXPECT_FALSE(missing.HasThumbnail());
    EXPECT_THAT(local.GetName(), testing::EndsWith("..."));
    EXPECT_THAT(heard, ElementsAre("avatar"));
    // The point is the middle of the local tile across, 170 + 75, and a little below its middle
    // down.
    EXPECT_GT(RedOf(driver.graphics.At(245, 65)), 128) << "the heap of dust";

    // The bars meet 40 pixels down the tile; the thumbnail is 119 wide.
    const int barX = 10 + 119 + (150 - 119) / 2 - 1;
    EXPECT_EQ(driver.graphics.At(barX, 50 - 32), MakePixel(57, 187, 57));
    EXPECT_EQ(driver.graphics.At(barX, 50 - 33), MakePixel(0, 107, 10));
    EXPECT_EQ(driver.graphics.At(barX, 50 + 14), MakePixel(187, 57, 57));
    EXPECT_EQ(driver.graphics.At(barX, 50 + 15), MakePixel(107, 10, 0));
}
