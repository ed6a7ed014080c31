#pragma once

#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "client/requests/RequestListener.h"
#include "gui/tiles/VoteDisplay.h"
#include "gui/toolkit/Component.h"

#include <functional>

namespace ui {

/// What the owner of a tile does when the user acts on it. Any may be left out.
struct SaveButtonAction {
    std::function<void()> onOpen;
    std::function<void()> onHistoryOrRename; ///< the first for an online save, the second for a file
    std::function<void()> onAuthorOrDelete;  ///< likewise; also a click on the bottom line of either kind
    std::function<void(bool selected)> onSelectedChanged;
};

/// The tile that stands for a save in a grid: its name and a thumbnail, which it asks for on its first tick, and for
/// an online save its author and votes.
class SaveButton : public Component {
public:
    enum class Menu {
        Online, ///< Open, Select, View History, More by this user
        File,   ///< Open, Rename, Delete
    };

    SaveButton(Point position, Point size, SaveInfo save);
    SaveButton(Point position, Point size, SaveFile file);

    /// Shows the score, and makes the lower left corner lead to the history.
    bool showVotes = false;
    bool selectable = false;
    bool selected = false;

    // Null for a tile of the other kind.
    const SaveInfo* GetSave() const { return save ? &*save : nullptr; }
    const SaveFile* GetSaveFile() const { return file ? &*file : nullptr; }
    SaveFile* GetSaveFile() { return file ? &*file : nullptr; }

    /// As drawn: shortened with "..." where it does not fit.
    const std::string& GetName() const { return name; }
    bool HasThumbnail() const { return thumbnail.has_value(); }

    void AddContextMenu(Menu menu);
    void SetAction(SaveButtonAction newAction) { action = std::move(newAction); }

    void Activate();
    void ActivateHistoryOrRename();
    void ActivateAuthorOrDelete();

    void Tick(float dt) override;
    void Draw(Point screenPosition) override;
    void MouseMovedInside(Point at, Point moved) override;
    void MouseEntered(Point at) override;
    void MouseLeft(Point at) override;
    void MousePressedOn(Point at, MouseButton button) override;
    void MouseReleasedOn(Point at, MouseButton button) override;
    void ContextMenuItemChosen(int id) override;

private:
    void ToggleSelected();

    /// The room for the thumbnail, in the shape of the field.
    Point ThumbnailBox() const;
    bool IsOnServer() const { return save && save->GetID() != 0; }

    // `origin` is the tile's screen position and `picture` the size of its thumbnail.
    void DrawThumbnail(Point origin, Point picture) const;
    void DrawVoteBars(Point origin, Point picture) const;
    void DrawCaptions(Point origin) const;
    void DrawScore(Point origin, Point picture) const;
    void DrawMarks(Point origin, Point picture) const;
    void DrawCheckbox(Point origin) const;

    std::optional<SaveInfo> save;
    std::optional<SaveFile> file;
    std::string name;
    VoteDisplay votes;
    std::optional<PixelBuffer> thumbnail;
    bool thumbnailRequested = false;
    bool pointerInside = false, pointerOnAuthor = false, pointerOnHistory = false;
    bool buttonDown = false;
    SaveButtonAction action;
    RequestListener listener;
};

} // namespace ui
