#pragma once

#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "client/User.h"
#include "gui/game/GameModelObserver.h"
#include "gui/game/Notification.h"
#include "gui/game/QuickOption.h"
#include "gui/game/brushes/Brush.h"
#include "gui/game/tools/ToolCatalogue.h"

#include <array>
#include <deque>
#include <stdexcept>

class GameSave;
class Graphics;
class Renderer;
struct Snapshot;

/// Why the model could not do what it was asked. The text is fit to show to the user.
class GameModelException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The state of the game screen: the field, its renderer, and all else that outlives a single event. It neither draws
/// nor takes input. Its settings come from the preferences, and go back there when it is destroyed.
///
/// The methods are spread over files by subject, named in the comments below.
class GameModel {
public:
    /// The renderer draws on `graphics`.
    explicit GameModel(Graphics& graphics);
    ~GameModel();
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    // GameModel.cpp

    /// Sends the observer at once what it needs to lay itself out. It must outlive its last notification.
    void AddObserver(GameModelObserver& observer);

    Simulation& GetSimulation() const { return *sim; }
    Renderer& GetRenderer() const { return *ren; }

    bool GetPaused() const;
    void SetPaused(bool paused);
    /// Lets the paused simulation run for that many frames more.
    void FrameStep(int frames);

    /// The user's choice. Loading a save makes the field's edges void without changing it.
    int GetEdgeMode() const { return edgeMode; }
    void SetEdgeMode(int mode);

    // Each of these four setters shows an info tip.
    bool GetAHeatEnable() const;
    void SetAHeatEnable(bool enable);
    bool GetNewtonianGravity() const;
    void SetNewtonianGravity(bool enable);
    bool GetGravityGridShown() const;
    void SetGravityGridShown(bool shown);
    bool GetDecorationsEnabled() const;
    void SetDecorationsEnabled(bool enable);

    // The zoom window. The values are not limited here.
    bool GetZoomEnabled() const;
    void SetZoomEnabled(bool enabled);
    ui::Point GetZoomScopePosition() const;
    void SetZoomScopePosition(ui::Point position);
    ui::Point GetZoomWindowPosition() const;
    void SetZoomWindowPosition(ui::Point position);
    int GetZoomScopeSize() const;
    void SetZoomScopeSize(int size);
    int GetZoomFactor() const;
    void SetZoomFactor(int factor);

    void BuildQuickOptionMenu(std::function<void()> showConsole);
    std::vector<QuickOption>& GetQuickOptions() { return quickOptions; }
    /// Call after changing anything that a quick option shows.
    void UpdateQuickOptions() const;

    const User& GetUser() const { return user; }
    void SetUser(User newUser);

    const std::vector<std::unique_ptr<Notification>>& GetNotifications() const { return notifications; }
    void AddNotification(Notification notification);
    /// Deletes it, if it is listed.
    void RemoveNotification(const Notification* notification);

    /// What scripts have logged, newest first.
    const std::deque<std::string>& GetLog() const { return log; }
    void Log(const std::string& message);

    const std::string& GetInfoTip() const { return infoTip; }
    void SetInfoTip(std::string text);

    // GameModelTools.cpp

    /// Makes all tools anew from the element table. The active tools are found again by their identifiers.
    void BuildMenus();
    const std::vector<Menu>& GetMenuList() const { return catalogue.GetMenus(); }
    /// The tools of the active menu.
    const std::vector<Tool*>& GetToolList() const { return GetMenuList()[activeMenu].GetToolList(); }
    /// Menu by menu, and then the element tools that no menu shows.
    std::vector<Tool*> GetAllTools() const { return catalogue.GetAllTools(); }
    /// Null when there is none.
    Tool* GetElementTool(int element) const { return catalogue.FindElementTool(element); }
    /// Null when no menu holds such a tool.
    Tool* FindToolByIdentifier(std::string_view identifier) const { return catalogue.FindListedTool(identifier); }

    int GetActiveMenu() const { return activeMenu; }
    /// From SC_WALL to SC_DECO. The decoration menu has a set of active tools of its own.
    void SetActiveMenu(int menu);

    /// `slot` is a ToolSlot. A slot is null once a script has removed the element that it held.
    Tool* GetActiveTool(int slot) const { return toolSets[ActiveToolSet()][slot]; }
    void SetActiveTool(int slot, Tool* tool);
    /// The first slot that holds the tool, or NoToolSlot.
    int GetToolSlot(const Tool& tool) const;

    /// The tool that was chosen or used last; may be null.
    Tool* GetLastTool() const { return lastTool; }
    void SetLastTool(Tool* tool);

    float GetToolStrength() const { return toolStrength; }
    void SetToolStrength(float strength) { toolStrength = strength; }

    const std::vector<std::unique_ptr<Brush>>& GetBrushList() const { return brushList; }
    Brush& GetBrush() const { return *brushList[currentBrush]; }
    int GetBrushIndex() const { return currentBrush; }
    /// Wraps around at the end of the list.
    void SetBrushIndex(int index);

    ui::Colour GetDecorationColour() const { return decorationColour; }
    void SetDecorationColour(ui::Colour colour);
    bool GetColourSelectorVisible() const { return colourSelectorVisible; }
    void SetColourSelectorVisible(bool visible);

    const std::vector<ui::Colour>& GetColourPresets() const { return colourPresets; }
    /// -1 for none.
    int GetActiveColourPreset() const { return activeColourPreset; }
    /// Choosing the active preset again puts the plain decoration tool on the left button.
    void SetActiveColourPreset(int preset);
    /// Changes the active preset, if there is one.
    void SetActivePresetColour(ui::Colour colour);

    // GameModelSaves.cpp

    /// The online save and the local file that the field came from. At least one of them is null.
    SaveInfo* GetSave() { return currentSave ? &*currentSave : nullptr; }
    SaveFile* GetSaveFile() { return currentFile ? &*currentFile : nullptr; }
    /// Each replaces both records and, when the new one has content, the field. Content that cannot be unpacked throws
    /// GameModelException, and nothing changes.
    void SetSave(std::optional<SaveInfo> save);
    void SetSaveFile(std::optional<SaveFile> file);

    /// Sends the vote (1 or -1) on the current online save, if any. Throws GameModelException.
    void SetVote(int direction);

    /// Empties the field and resets the modes that saves carry. The current save or file stays.
    void ClearSimulation();

    /// The stamp that was made or placed last; may be null, like the next three.
    GameSave* GetStamp() const { return lastStamp.get(); }
    /// Keeps a copy.
    void SetStamp(const GameSave* save);
    /// Also stores it as a stamp file. Returns the stamp's id, which is empty when that failed.
    std::string AddStamp(std::unique_ptr<GameSave> save);

    GameSave* GetClipboard() const { return clipboard.get(); }
    void SetClipboard(std::unique_ptr<GameSave> save);

    /// The save that follows the pointer until the user drops it.
    GameSave* GetPlaceSave() const { return placeSave.get(); }
    /// Keeps a copy. Given the save that it holds, only tells the observers.
    void SetPlaceSave(const GameSave* save);

    /// The one state that undoing goes back to.
    const Snapshot* GetHistory() const { return history.get(); }
    void SetHistory(std::unique_ptr<Snapshot> snapshot);

private:
    using Change = void (GameModelObserver::*)(GameModel&);
    using ToolSet = std::array<Tool*, ToolSlotCount>;
    enum ToolSetId { NormalTools, DecorationTools, ToolSetCount };

    // GameModel.cpp
    void Notify(Change change);

    // GameModelPreferences.cpp
    void LoadPreferences();
    void StorePreferences() const;

    // GameModelTools.cpp
    ToolSetId ActiveToolSet() const;
    void ChooseDefaultTools();
    void ColourDecorationTools();

    // GameModelSaves.cpp
    void LoadLastStamp();
    void ReplaceField(GameSave* content);
    void ResetField(int edges);
    void AnnounceNewField();

    std::vector<GameModelObserver*> observers;
    std::unique_ptr<Simulation> sim;
    std::unique_ptr<Renderer> ren;
    int edgeMode = 0;

    ToolCatalogue catalogue;
    int activeMenu;
    std::array<ToolSet, ToolSetCount> toolSets{};
    Tool* lastTool = nullptr;
    float toolStrength = 1;
    std::vector<std::unique_ptr<Brush>> brushList;
    int currentBrush = 0;

    ui::Colour decorationColour;
    bool colourSelectorVisible = false;
    std::vector<ui::Colour> colourPresets{{255, 255, 255}, {0, 255, 255}, {255, 0, 255}, {255, 255, 0},
                                          {255, 0, 0},     {0, 255, 0},   {0, 0, 255},   {0, 0, 0}};
    int activeColourPreset = -1;

    std::optional<SaveInfo> currentSave;
    std::optional<SaveFile> currentFile;
    std::unique_ptr<GameSave> lastStamp, clipboard, placeSave;
    std::unique_ptr<Snapshot> history;

    std::vector<QuickOption> quickOptions;
    User user;
    std::vector<std::unique_ptr<Notification>> notifications;
    std::deque<std::string> log;
    std::string infoTip;
};
