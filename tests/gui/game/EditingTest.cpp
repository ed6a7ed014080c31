/*
 * Plays whole editing sessions through keys and the mouse: cutting, pasting, undoing, stamps, and
 * saving and opening files. Most tests draw or put a few particles, act on them and then count
 * what is left in the field. Copying, pasting and stamping take two steps, a key that starts the
 * mode and a click or drag that completes it. Between the two, keys have other meanings, which
 * several tests check. Failed writes are provoked by putting a file where a folder should be.
 */
#include "ScreenTest.h"
#include "client/Client.h"
#include "gui/tiles/SaveButton.h"
#include "simulation/save/GameSave.h"

#include <filesystem>

namespace {

class Editing : public ScreenTest {
protected:
    /// A bar of 16 by 2 pixels at (40, 40), in the clipboard as an area of 16 by 8.
    void CopyBar(int key = 'c')
    {
        // With Ctrl the drag fills a box: 16 by 2 pixels are the 32 that the tests count.
        DragWith(Ctrl, {40, 40}, {55, 41});
        game.Key(key, Ctrl);
        // The area is dragged from its lower right corner, which must give the same result as the
        // other way round.
        game.Drag({55, 47}, {40, 40});
    }
};

} // namespace

TEST_F(Editing, CutAndPasteCentredOnThePointerButInsideTheField)
{
    CopyBar('x');
    EXPECT_EQ(game.Count(QX_METL), 0);

    // The copy is 16 by 8, so its corner lies 8 and 4 before the pointer and is then moved back to
    // a multiple of 4: (110, 105) gives (102, 101) and then (100, 100). At the lower right it
    // stops at 612 - 16 = 596 and 384 - 8 = 376.
    for (const auto& [pointer, corner] :
         {std::pair<ui::Point, ui::Point>{{110, 105}, {100, 100}}, {{0, 0}, {0, 0}}, {{611, 383}, {596, 376}}}) {
        game.controller.ClearSim();
        game.Key('v', Ctrl);
        game.Click(pointer);
        EXPECT_EQ(game.Count(QX_METL), 32);
        EXPECT_EQ(game.TypeAt(corner.x, corner.y), QX_METL);
        EXPECT_EQ(game.TypeAt(corner.x + 15, corner.y + 1), QX_METL);
    }
}

TEST_F(Editing, ThePastedCopyTurnsAndShiftsButTheClipboardStays)
{
    CopyBar();
    game.Key('v', Ctrl);
    game.Key('r');
    game.Key('d');
    game.Key('r', Shift);
    EXPECT_FALSE(game.controller.GetDebugHudVisible()) << "the keys' usual meanings are off";
    EXPECT_EQ(game.DialogueText(), "");
    game.Click({204, 208});
    // The turned area is 8 by 16, with its corner at (200, 200), and 215 is its last row.
    // Unshifted, the bar would touch a side, in columns 0 and 1 or 6 and 7; columns 5 and 6 show
    // that the shift took effect.
    for (int x = 200; x < 208; x++)
        EXPECT_EQ(game.TypeAt(x, 215), x == 205 || x == 206 ? QX_METL : QX_NONE) << x;
    EXPECT_EQ(game.model.GetClipboard()->PixelWidth(), 16);
}

TEST_F(Editing, OtherButtonsAndTheBarCancel)
{
    CopyBar();
    game.Key('v', Ctrl);
    game.Click({200, 200}, RightButton);
    game.Key('v', Ctrl);
    game.Click({300, 415});
    game.Key('x', Ctrl);
    game.Drag({0, 0}, {100, 100}, RightButton);
    // The bar is still there once: neither paste was placed and the area marked for cutting was
    // not cut.
    EXPECT_EQ(game.Count(QX_METL), 32);
    EXPECT_FALSE(game.controller.GetView().IsSelecting());
}

TEST_F(Editing, UndoBringsBackWhatAStrokeOrAPasteReplaced)
{
    CopyBar();
    // The right button erases the upper of the two rows, which leaves 16 pixels.
    game.Drag({40, 40}, {55, 40}, RightButton);
    EXPECT_EQ(game.Count(QX_METL), 16);
    game.Key('z', Ctrl);
    EXPECT_EQ(game.Count(QX_METL), 32);

    Put(100, 100, QX_WOOD);
    game.Key('v', Ctrl);
    game.Click({108, 104});
    EXPECT_EQ(game.Count(QX_WOOD), 0);
    // The first undo takes back the paste and returns the wood it covered. Pressing again must
    // leave this state alone.
    for (int time = 0; time < 2; time++) {
        game.Key('z', Ctrl);
        EXPECT_EQ(game.Count(QX_WOOD), 1);
        EXPECT_EQ(game.Count(QX_METL), 32);
    }
}

TEST_F(Editing, AStampMadeWhilePausedPausesWherePlaced)
{
    Put(42, 42, QX_DMND);
    game.Key('s');
    game.Drag({40, 40}, {47, 47});
    EXPECT_EQ(Client::Instance().GetStampCount(), 1);

    // The simulation runs again from here, so that the pause found at the end must come from
    // placing the stamp.
    game.Key(ui::key::Space);
    game.Key('l');
    game.Click({204, 204});
    // The particle was 2 pixels from the corner of its area, and the copy's corner is at (200,
    // 200).
    EXPECT_EQ(game.TypeAt(202, 202), QX_DMND);
    EXPECT_TRUE(game.model.GetPaused());
}

TEST_F(Editing, TheStampBrowserHandsOverItsChoice)
{
    Put(2, 2, QX_DMND);
    const std::string first = game.controller.StampRegion({-500, -500}, {7, 7});
    // Both corners lie beyond the field and end up in the same last cell, so the stamp is one cell
    // wide.
    game.controller.StampRegion({5000, 5000}, {6000, 6000});
    EXPECT_EQ(game.model.GetStamp()->PixelWidth(), CELL) << "corners are moved into the field";

    game.Key('k');
    // Leaving the browser without a choice must not start placing a stamp.
    game.Key(ui::key::Escape);
    EXPECT_FALSE(game.controller.GetView().IsSelecting());

    game.Key('k');
    // The newest stamp comes first, so the diamond's is second. Using it moves it to the front,
    // which the last check confirms.
    game.Click(*game.All<ui::SaveButton>().at(1));
    game.Click({204, 204});
    EXPECT_EQ(game.TypeAt(202, 202), QX_DMND);
    EXPECT_THAT(Client::Instance().GetStamps(0, 1), testing::ElementsAre(first));
}

TEST_F(Editing, AStampThatCannotBeWrittenIsReported)
{
    // A file with the folder's name keeps the stamp from being written. The caller then gets an
    // empty name, and the user a message.
    std::filesystem::remove_all("stamps");
    PutFile("stamps", "a file in the folder's place");
    EXPECT_EQ(game.controller.StampRegion({0, 0}, {7, 7}), "");
    EXPECT_EQ(game.DialogueText(), "Could not create stamp: Error generating save file");
}

TEST_F(Editing, FilesAreSavedRewrittenAndOpenedWithCtrl)
{
    const auto ctrlClick = [&](ui::Point at) { DragWith(Ctrl, at, at); };
    constexpr ui::Point OpenButton{8, 415}, SaveButton{45, 415};
    Put(10, 10, QX_DMND);
    // This key changes a setting of the air, which has to be saved with the particles and come
    // back when the file is opened.
    game.Key('y');
    ctrlClick(SaveButton);
    game.Type("one");
    game.Click("Save");
    EXPECT_TRUE(game.Find("one")) << "the bar shows the file's name";

    Put(20, 10, QX_DMND);
    ctrlClick(SaveButton);
    EXPECT_TRUE(game.Top<GameView>()) << "there is nothing to ask";
    game.Key('r', Ctrl);
    EXPECT_EQ(game.Count(QX_DMND), 2) << "reloading gives what was saved last";
    game.Click("Erase everything");
    EXPECT_EQ(game.Count(QX_DMND), 0);
    // Erasing also drops the link to the file, so there is nothing left to reload.
    EXPECT_FALSE(game.Get<ui::Button>("Reload the simulation").enabled);

    ctrlClick(OpenButton);
    // The list of files may take several frames to fill, and a click before that would find no
    // button.
    ASSERT_TRUE(game.RunUntil([&] { return !game.All<ui::SaveButton>().empty(); }));
    game.Click(*game.All<ui::SaveButton>()[0]);
    EXPECT_EQ(game.Count(QX_DMND), 2);
    EXPECT_EQ(sim.air.airMode, AIR_PRESSURE_OFF);

    Put(30, 10, QX_DMND);
    // Opening a file also makes it the state to go back to, so the third diamond disappears.
    game.Key('r', Ctrl);
    EXPECT_EQ(game.Count(QX_DMND), 2);

    std::filesystem::remove_all("Saves");
    PutFile("Saves", "a file in the folder's place");
    Put(30, 10, QX_DMND);
    ctrlClick(SaveButton);
    EXPECT_EQ(game.DialogueText(), "Error: Unable to write save file.");
    game.controller.ReloadSim();
    EXPECT_EQ(game.Count(QX_DMND), 2) << "what could not be written does not pass for saved";
}

TEST_F(Editing, AnAreaBeingMarkedTakesOnlyTheZoomAndPauseKeys)
{
    const int menu = game.model.GetActiveMenu();
    game.Key('x', Ctrl);
    for (const int key : std::initializer_list<int>{ui::key::Tab, ']', 'h', 'n', 'b', ui::key::Escape})
        game.Key(key);
    // None of these inputs may reach the brush, the display, gravity, the menu or a dialogue,
    // which the checks below go through one by one.
    game.Wheel({100, 100}, 3);
    EXPECT_EQ(game.model.GetBrushIndex(), 0);
    EXPECT_EQ(game.model.GetBrush().GetRadius(), ui::Point(0, 0));
    EXPECT_TRUE(game.controller.GetView().GetHudEnable());
    EXPECT_FALSE(sim.gravity.Enabled());
    EXPECT_EQ(game.model.GetActiveMenu(), menu);
    EXPECT_EQ(game.DialogueText(), "");

    game.Key(ui::key::Space);
    EXPECT_FALSE(game.model.GetPaused());
    game.KeyDown('z');
    EXPECT_TRUE(game.model.GetZoomEnabled());
    game.KeyUp('z');
    // Neither Escape nor the keys that do work have ended the marking.
    EXPECT_TRUE(game.controller.GetView().IsSelecting());
}
