/*
 * Runs the controls that paged windows have in common. The buttons and the wheel end in the same
 * two virtual functions, OnNextPage and OnPrevPage, while the keys are reduced to OnCtrlChanged
 * and OnEscape. The derived class does the paging itself and reports the outcome through ShowPage.
 */
#include "gui/browse/BrowserWindow.h"

#include "gui/browse/Paging.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/Label.h"
#include "gui/toolkit/WindowManager.h"

namespace {

constexpr int PageButtonWidth = 50;

bool IsCtrl(int key)
{
    return key == ui::key::LeftCtrl || key == ui::key::RightCtrl;
}

} // namespace

BrowserWindow::BrowserWindow(int pageLabelWidth)
    : Window({0, 0}, ui::ScreenSize),
      pageLabel(Add<ui::Label>({(size.x - pageLabelWidth) / 2, BottomRowY}, {pageLabelWidth, BottomRowHeight})),
      nextButton(Add<ui::Button>({size.x - PageButtonWidth - 2, BottomRowY}, {PageButtonWidth, BottomRowHeight},
                                 std::string("Next ") + glyph::ArrowRight)),
      previousButton(
          Add<ui::Button>({1, BottomRowY}, {PageButtonWidth, BottomRowHeight}, glyph::ArrowLeft + std::string(" Prev")))
{
    nextButton.Align(ui::HorizontalAlign::Right);
    // The virtual function is called on a click, not here, where the derived class is not
    // constructed yet.
    nextButton.SetAction([this] { OnNextPage(); });
    previousButton.Align(ui::HorizontalAlign::Left);
    previousButton.SetAction([this] { OnPrevPage(); });
}

void BrowserWindow::ShowPage(int page, int pageCount)
{
    pageLabel.SetText(PageText(page, pageCount));
    // On page 1 of 1 both buttons are hidden.
    previousButton.visible = page != 1;
    nextButton.visible = page < pageCount;
}

void BrowserWindow::OnMouseWheel(ui::Point, int delta)
{
    // The wheel ignores whether the buttons are visible, so the handlers must cope with a request
    // beyond the first or last page.
    if (delta < 0)
        OnNextPage();
    else if (delta > 0)
        OnPrevPage();
}

void BrowserWindow::OnKeyPress(const ui::KeyEvent& event)
{
    if (event.key == ui::key::Escape) {
        // Comes first, so that OnEscape runs with Ctrl released even if the key is still down.
        OnCtrlChanged(false);
        OnEscape();
    } else if (IsCtrl(event.key)) {
        OnCtrlChanged(true);
    }
}

void BrowserWindow::OnKeyRelease(const ui::KeyEvent& event)
{
    if (IsCtrl(event.key))
        OnCtrlChanged(false);
}
