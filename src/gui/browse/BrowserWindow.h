#pragma once

#include "gui/toolkit/Window.h"

/// The base of the full-screen windows that show tiles page by page. It has the page label and the two buttons of the
/// bottom row, turns pages with the wheel, and follows the Ctrl keys, which change what opening a tile does.
class BrowserWindow : public ui::Window {
protected:
    static constexpr int BottomRowY = 406;
    static constexpr int BottomRowHeight = 16;

    /// The page label is centred in the bottom row.
    explicit BrowserWindow(int pageLabelWidth);

    /// Sets the label, and hides a button that would lead nowhere.
    void ShowPage(int page, int pageCount);

    /// The user asks for another page, which need not exist.
    virtual void OnNextPage() = 0;
    virtual void OnPrevPage() = 0;

    /// Ctrl also counts as released when this window is covered or left, since another gets the real release.
    virtual void OnCtrlChanged(bool held) = 0;

    virtual void OnEscape() = 0;

    ui::Label& pageLabel;
    ui::Button& nextButton;
    ui::Button& previousButton;

private:
    void OnBlur() final { OnCtrlChanged(false); }
    void OnMouseWheel(ui::Point at, int delta) final;
    void OnKeyPress(const ui::KeyEvent& event) final;
    void OnKeyRelease(const ui::KeyEvent& event) final;
};
