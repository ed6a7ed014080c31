#pragma once

#include "client/ClientListener.h"
#include "common/Maths.h"
#include "gui/game/ScriptHost.h"

#include <list>
#include <span>

class GameModel;
class GameSave;
class GameView;
class Notification;
class SaveFile;
class SaveInfo;
class Tool;

/// The controller of the sandbox screen. It owns the screen's model and view, the script host and the screens that
/// open from it; turns what the view reports into changes of the model; and steps the simulation.
///
/// Points are pixels of the field unless said otherwise. A `selection` is one of the model's four active-tool slots.
/// The methods are spread over files by subject, named in the comments below.
class GameController : public ClientListener {
public:
    /// Needs the window manager and the client. The caller pushes the view.
    /// `updateKey` is the public key that an update must be signed with; without one, none is accepted.
    explicit GameController(ScriptFactory scripts = {}, std::string updateKey = {});
    ~GameController() override;

    GameView& GetView() { return *view; }
    GameModel& GetModel() { return *model; }
    ScriptHost& GetScriptHost() { return *scriptHost; }

    // GameController.cpp

    /// Once a frame: samples the field under the pointer and steps the simulation.
    void Update();
    /// Once a frame, after the view has drawn itself: the scripts' turn.
    void AfterDraw();

    // controller/Input.cpp. The view offers each event here, in window coordinates, and drops it on false.

    bool MouseMove(ui::Point at, ui::Point moved);
    bool MouseDown(ui::Point at, ui::MouseButton button);
    bool MouseUp(ui::Point at, ui::MouseButton button);
    bool MouseWheel(ui::Point at, int delta);
    bool KeyPress(const ui::KeyEvent& event);
    bool KeyRelease(const ui::KeyEvent& event);

    // controller/Tools.cpp. An empty slot draws nothing.

    void ToolClick(int selection, ui::Point at);
    /// A freehand stroke: a single point is painted, several are joined by lines.
    void DrawPoints(int selection, std::span<const ui::Point> points);
    void DrawLine(int selection, ui::Point from, ui::Point to);
    void DrawRect(int selection, ui::Point from, ui::Point to);
    void DrawFill(int selection, ui::Point at);

    Tool* GetActiveTool(int selection) const;
    void SetActiveTool(int selection, Tool* tool);
    /// Tells the script host; `tool` may be null.
    void ActiveToolChanged(int selection, Tool* tool);
    void SetToolStrength(float strength);

    /// A `logarithmic` step grows with the size. One axis flag confines the change to that axis; both cancel it.
    void AdjustBrushSize(int delta, bool logarithmic, bool xAxis, bool yAxis);
    /// Steps to the next shape.
    void ChangeBrush();

    void AdjustZoomSize(int delta, bool logarithmic);
    /// Centres the zoom's scope on the point, and puts the magnified picture on the other side of the field.
    void SetZoomPosition(ui::Point centre);
    void SetZoomEnabled(bool enabled);

    /// The pixel of the field that a point of the window shows, through the zoom window; else the nearest one.
    ui::Point ToSimulationPoint(ui::Point inWindow) const;
    /// Rounds toward zero to the corner of a cell.
    static ui::Point AlignToCell(ui::Point point);

    // controller/Editing.cpp. Corners may lie anywhere: they are moved into the field.

    /// The id of the new stamp; empty, after an error box, when there is none.
    std::string StampRegion(ui::Point a, ui::Point b);
    void CopyRegion(ui::Point a, ui::Point b);
    /// Copies the rectangle, and clears it if `a` is its top left corner.
    void CutRegion(ui::Point a, ui::Point b);

    /// Make the clipboard, or the last stamp, the save to be placed.
    void LoadClipboard();
    void LoadStamp();
    void TranslateSave(ui::Point offset);
    void TransformSave(Matrix2D transform);
    /// Drops the save to be placed with its top left corner in the cell of `position`.
    void PlaceSave(ui::Point position);

    /// There is one level of undo: each snapshot replaces the last, and undoing keeps it.
    void TakeUndoSnapshot();
    void Undo();

    // controller/Commands.cpp

    /// Step to the next mode, and name it in the info tip.
    void SwitchGravity();
    void SwitchAir();
    void ToggleAHeat();
    void ToggleNewtonianGravity();
    void InvertAirSim();
    /// Stills the air without shattering what breaks under a change of pressure.
    void ResetAir();
    /// Turns every spark back into its conductor.
    void ResetSpark();
    /// Advances by one frame, and pauses.
    void FrameStep();
    /// Empties the field and forgets the current save.
    void ClearSim();
    int GetReplaceModeFlags() const;
    void SetReplaceModeFlags(int flags);

    void SetPaused(bool paused);
    void TogglePaused();
    void SetDecoration(bool enabled);
    void ToggleDecoration();
    void ToggleGravityGrid();
    /// One step up for a positive direction, else one down; the sizes wrap round.
    void AdjustGridSize(int direction);
    bool GetHudVisible() const;
    void SetHudVisible(bool visible);
    bool GetDebugHudVisible() const;
    void SetDebugHudVisible(bool visible);
    /// Does nothing for what is no preset of the renderer, as SetActiveMenu does for what is no menu.
    void LoadRenderPreset(int preset);

    void SetActiveMenu(int menu);
    void SetActiveColourPreset(int preset);
    /// Sets the decoration colour and the active preset.
    void SetColour(ui::Colour colour);

    /// For LIFE, `ctype` chooses the variant. Empty for what is no element, or no wall.
    std::string GetElementName(int type, int ctype) const;
    static std::string GetWallName(int wallType);

    // controller/Saves.cpp. A save that cannot be unpacked is reported in an error box, and the field stays.

    void LoadSaveFile(const SaveFile& file);
    void LoadSave(const SaveInfo& save);
    /// Loads the current online save or local file again.
    void ReloadSim();
    /// Opens the form for uploading the field.
    void OpenSaveWindow();
    /// Uploads over the current save at once if that is the user's own; else as OpenSaveWindow.
    void SaveAsCurrent();
    /// Asks for a file name, unless `inPlace` is set and there is a current file to write over.
    void OpenLocalSaveWindow(bool inPlace);
    /// 1 for up, -1 for down.
    void Vote(int direction);
    /// The field as the save windows take it, with the simulation's settings.
    std::unique_ptr<GameSave> SaveWholeField() const;

    // controller/Screens.cpp

    void OpenSearch();
    /// A date of 0 asks for the latest revision. With `instantOpen` the save is loaded as soon as it has arrived.
    void OpenSavePreview(int saveID, int saveDate, bool instantOpen);
    void OpenCurrentSavePreview();
    void OpenLocalBrowse();
    void OpenLogin();
    /// The user's own, or the login screen for nobody.
    void OpenProfile();
    void OpenColourPicker();
    void OpenTags();
    void OpenStamps();
    void OpenOptions();
    void OpenRenderOptions();
    void OpenElementSearch();
    void ShowConsole();
    void HideConsole();
    void RunUpdater();

    // controller/Notices.cpp

    /// Offers to register the program with the desktop.
    void Install();
    void RemoveNotification(Notification* notification);

    void NotifyUpdateAvailable(Client* client) override;
    void NotifyUserChanged(Client* client) override;
    void NotifyNewNotification(Client* client, const ServerNotification& notification) override;

private:
    // GameController.cpp
    void SampleUnderPointer();
    void EquipAbsentFigures();
    void RunFirstFrame();

    // controller/Input.cpp
    void FollowSignLink(ui::Point at);

    // controller/Tools.cpp
    /// The slot's tool, made the last used one and given the current strength; null for none.
    Tool* BeginToolUse(int selection);
    void ReportBrush();
    static ui::Point ClampToField(ui::Point point);

    // controller/Editing.cpp
    std::unique_ptr<GameSave> SaveRegion(ui::Point a, ui::Point b) const;
    void BeginPlacing(const GameSave* save);
    void ReshapePlaceSave(Matrix2D transform, ui::Point offset);

    // controller/Saves.cpp
    SaveInfo PrepareUpload() const;
    static void ReportUnusableSave(const std::exception& error);

    // controller/Screens.cpp
    template <class Screen, class... Args>
    void OpenScreen(Args&&... args);
    /// Adds a callback to the arguments, which hands `closed` that very screen, however many of its kind are open.
    template <class Screen, class... Args>
    void OpenScreenForResult(std::function<void(const Screen&)> closed, Args&&... args);

    // controller/Notices.cpp
    void PromptForUpdate();

    ScriptFactory scripts;
    std::string updateKey;
    bool firstFrame = true;

    std::unique_ptr<GameModel> model;
    ui::Owned<GameView> view;
    std::unique_ptr<ScriptHost> scriptHost;
    ui::Owned<ScreenController> consoleController;
    ui::Owned<ScreenController> searchController; ///< kept, so that it opens again where the user left it
    /// The other open screens, each dropped by the first Update after it has exited.
    std::list<ui::Owned<ScreenController>> screens;
};
