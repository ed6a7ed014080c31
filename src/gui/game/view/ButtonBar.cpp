/*
 * Builds a row of buttons from a table, wires their clicks to the controller and restyles them as
 * the user, the save or the mode changes. The constructor fills `buttons` before it connects the
 * actions, which need those pointers. After that the Show methods and SetLocalMode push state in.
 * RefreshSaveButton and ShowVotes work from flags that those methods leave behind. ShowUser
 * touches only the login button and `loggedIn`, so a ShowSave has to follow before the vote
 * buttons match a new user.
 */
#include "gui/game/view/ButtonBar.h"

#include "gui/game/GameController.h"
#include "gui/game/GameModel.h"
#include "gui/game/widgets/SplitButton.h"

namespace {

// With Top at ScreenHeight - 16, a button ends one pixel row above the bottom of the screen.
constexpr int Height = 15;
constexpr int SplitOffset = 19;

constexpr const char* Untitled = "[untitled simulation]";
constexpr const char* NoTags = "[no tags set]";
constexpr const char* SignIn = "[sign in]";

struct Layout {
    // Neighbours leave one column free: the reload button covers 19 to 35 and the save button
    // starts at 37. Only the vote buttons share a column, since 188 + 15 = 203 reaches past 202.
    int x, width;
    Icon icon;
    ui::Sides extraMargin; ///< centres the icon
    const char* toolTip;
    // Must not be null, as AddButton reads its first character.
    const char* text = "";
    const char* secondToolTip = nullptr; ///< only for a split button
};

/// In the order of ButtonBar::Id.
constexpr Layout layouts[] = {
    {1, 17, Icon::Open, {}, "Find & open a simulation"},
    {19, 17, Icon::Reload, {0, 0, 0, 2}, "Reload the simulation"},
    {37, 150, Icon::Save, {}, "Save game as current name", Untitled, "Save game as new name"},
    {188, 15, Icon::VoteUp, {2, 0, 0, 2}, "Like this save"},
    {202, 15, Icon::VoteDown, {0, 0, 2, 2}, "Dislike this save"},
    {218, 251, Icon::Tag, {}, "Add simulation tags", NoTags},
    {470, 17, Icon::BlankPage, {0, 0, 0, 2}, "Erase everything"},
    {488, 92, Icon::Login, {}, "Sign into simulation server", SignIn, "Edit Profile"},
    {581, 15, Icon::SimulationOptions, {0, 0, 0, 2}, "Simulation options"},
    {597, 15, Icon::RenderOptions, {0, 0, 0, 2}, "Renderer options"},
    {613, 15, Icon::Pause, {}, "Pause/Resume the simulation"},
};

// A second tooltip decides the type: with one the button is a SplitButton, without one a plain
// Button. Split relies on this choice. The extra margins are added to the style's own rather than
// replacing them.
ui::Button& AddButton(ui::Container& window, const Layout& layout)
{
    const ui::Point at{layout.x, ButtonBar::Top}, size{layout.width, Height};
    ui::Button& button = layout.secondToolTip ? window.Add<SplitButton>(at, size, layout.text, layout.toolTip,
                                                                        layout.secondToolTip, SplitOffset)
                                              : window.Add<ui::Button>(at, size, layout.text, layout.toolTip);
    button.SetIcon(layout.icon);
    ui::Sides& margin = button.appearance.margin;
    margin.top += layout.extraMargin.top;
    margin.bottom += layout.extraMargin.bottom;
    margin.left += layout.extraMargin.left;
    if (*layout.text)
        button.Align(ui::HorizontalAlign::Left);
    return button;
}

} // namespace

ButtonBar::ButtonBar(ui::Container& window, GameController& controller)
{
    // Catches a missing or surplus row, but not two rows in the wrong order, which would give a
    // button another one's place, icon and texts.
    static_assert(std::size(layouts) == ButtonCount);
    for (int id = 0; id < ButtonCount; id++)
        buttons[id] = &AddButton(window, layouts[id]);
    buttons[Pause]->SetTogglable(true);
    Connect(controller);
}

// The actions keep references to the controller, and some to this bar, so both must outlive the
// last click on a button.
void ButtonBar::Connect(GameController& game)
{
    buttons[Open]->SetAction([this, &game] { localMode ? game.OpenLocalBrowse() : game.OpenSearch(); });
    buttons[Reload]->SetAction([&game] { game.ReloadSim(); });
    buttons[Reload]->SetAlternateAction([&game] { game.OpenCurrentSavePreview(); });
    // The first action belongs to the main part and saves under the current name, the second saves
    // under a new one. Both look at localMode when clicked, so a change of mode needs no new
    // connection.
    Split(Save).SetSplitActions([this, &game] { localMode ? game.OpenLocalSaveWindow(true) : game.SaveAsCurrent(); },
                                [this, &game] { localMode ? game.OpenLocalSaveWindow(false) : game.OpenSaveWindow(); });
    buttons[VoteUp]->SetAction([&game] { game.Vote(1); });
    buttons[VoteDown]->SetAction([&game] { game.Vote(-1); });
    buttons[Tags]->SetAction([&game] { game.OpenTags(); });
    buttons[Clear]->SetAction([&game] { game.ClearSim(); });
    Split(Login).SetSplitActions([&game] { game.OpenLogin(); }, [&game] { game.OpenProfile(); });
    buttons[Options]->SetAction([&game] { game.OpenOptions(); });
    buttons[RenderOptions]->SetAction([&game] { game.OpenRenderOptions(); });
    buttons[Pause]->SetAction([this, &game] { game.SetPaused(buttons[Pause]->GetToggleState()); });
}

// The cast is unchecked. It holds only for ids whose layout has a second tooltip, which are Save
// and Login.
SplitButton& ButtonBar::Split(Id id) const
{
    return static_cast<SplitButton&>(*buttons[id]);
}

void ButtonBar::ShowPaused(bool paused)
{
    buttons[Pause]->SetToggleState(paused);
}

void ButtonBar::ShowUser(const User& user)
{
    loggedIn = user.IsLoggedIn();
    SplitButton& login = Split(Login);
    login.SetText(loggedIn ? user.username : SignIn);
    login.splitVisible = loggedIn;
    login.secondToolTip = loggedIn ? "Edit profile" : "Sign in to simulation server";
}

void ButtonBar::ShowSave(GameModel& model)
{
    const SaveInfo* save = model.GetSave();
    const SaveFile* file = model.GetSaveFile();
    fileOpen = file != nullptr;
    ownSaveOpen = save && save->GetUserName() == model.GetUser().username;

    // An online save takes precedence over a file; with neither, the placeholder returns.
    buttons[Save]->SetText(save ? save->GetName() : file ? file->GetDisplayName() : Untitled);
    buttons[Reload]->enabled = save || file;
    // Has to come after fileOpen and ownSaveOpen are set, because it reads both.
    RefreshSaveButton();
    ShowVotes(save);
    ShowTags(save);
}

void ButtonBar::ShowVotes(const SaveInfo* save)
{
    // An id of zero rules out voting, just as a missing save or a signed-out user does.
    const bool mayVote = save && save->GetID() && loggedIn;
    const int vote = mayVote ? save->GetVote() : 0;
    const auto show = [&](ui::Button& button, int direction, ui::Colour castColour) {
        // A vote can be cast once: with a vote of 1 both buttons are disabled, the up button turns
        // green and the down button black.
        button.enabled = mayVote && vote == 0;
        button.appearance.backgroundDisabled = vote == direction ? castColour : ui::style::black;
        button.appearance.borderDisabled = save && loggedIn ? button.appearance.borderInactive : ui::Colour::Grey(100);
    };
    show(*buttons[VoteUp], 1, {0, 108, 10});
    show(*buttons[VoteDown], -1, {108, 0, 10});
}

void ButtonBar::ShowTags(const SaveInfo* save)
{
    ui::Button& button = *buttons[Tags];
    button.enabled = save && save->GetID();
    // With a null save the button is disabled, so the test ends before `save` is dereferenced.
    if (!button.enabled || save->GetTags().empty())
        return button.SetText(NoTags);
    std::string text;
    for (const std::string& tag : save->GetTags())
        text += (text.empty() ? "" : " ") + tag;
    button.SetText(text);
}

void ButtonBar::SetLocalMode(bool local)
{
    localMode = local;
    // A freshly made style supplies the default colours to go back to.
    const ui::ComponentStyle usual;
    for (const Id id : {Open, Save}) {
        ui::ComponentStyle& style = buttons[id]->appearance;
        style.backgroundInactive = local ? ui::style::white : usual.backgroundInactive;
        style.backgroundHover = local ? ui::style::white : usual.backgroundHover;
        style.textInactive = style.textHover = local ? ui::style::black : ui::style::white;
    }
    RefreshSaveButton();
}

void ButtonBar::RefreshSaveButton()
{
    Split(Save).enabled = loggedIn || localMode;
    // For a local file the second half shows only in local mode. Otherwise it shows only for the
    // user's own online save, whatever the mode.
    Split(Save).splitVisible = fileOpen ? localMode : ownSaveOpen;
}
