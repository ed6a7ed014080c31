#pragma once

#include "client/ServerRecords.h"
#include "gui/toolkit/ScrollPanel.h"

/// A page of comments, one below the other, each with its writer's name and perhaps avatar.
class CommentList : public ui::ScrollPanel {
public:
    CommentList(ui::Point position, ui::Point size, bool showAvatars)
        : ScrollPanel(position, size), showAvatars(showAvatars)
    {}

    void Clear();
    /// Fills the empty list.
    void Fill(const std::vector<SaveComment>& comments);

    /// The author's comments are named in a colour of their own, whether they are listed before this or after.
    void SetSaveAuthor(std::string name);

    /// The y, relative to the list as it is scrolled, at which each comment ends.
    std::vector<int> GetCommentEnds() const;

private:
    struct Row {
        std::string writer;
        ui::Label* name;
        ui::Label* text;
    };

    /// Returns the height that it takes.
    int AddRow(int y, const SaveComment& comment);
    void ColourNames();

    const bool showAvatars;
    std::string saveAuthor;
    std::vector<Row> rows;
};
