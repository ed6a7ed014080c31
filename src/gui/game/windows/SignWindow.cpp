/*
 * Edits a sign through a form whose state is turned into a whole Sign whenever something is to be
 * stored. A new sign joins the simulation only on "OK", while an existing one is overwritten in
 * place by its index. "Move" sets signMoving, and the Dispatch methods then hold events back from
 * the hidden form: pointer moves place the sign, and the next press ends the move.
 */
#include "gui/game/windows/SignWindow.h"

#include "gui/toolkit/Button.h"
#include "gui/toolkit/Drawing.h"
#include "gui/toolkit/DropDown.h"
#include "gui/toolkit/Textbox.h"
#include "render/SignDrawing.h"
#include "simulation/Simulation.h"

SignWindow::SignWindow(Simulation& sim, int signID, ui::Point signPosition)
    : sim(sim), signID(signID), signPosition(signPosition)
{
    AddLabel({4, 5}, {size.x - 8, 15}, signID == NewSign ? "New sign" : "Edit sign", ui::style::informationTitle);
    AddOkayButton(16, [this] { Confirm(); });
    AddJustification();

    textField = &Add<ui::Textbox>({8, 25}, {size.x - 16, 17}, "", "[message]");
    textField->Align(ui::HorizontalAlign::Left);
    FocusComponent(textField);

    // These controls fill in the drop-down and the text box, so both must have been made by now.
    if (signID != NewSign)
        AddEditingControls();
}

void SignWindow::AddJustification()
{
    AddLabel({8, 48}, {40, 15}, "Justify:");
    justification = &Add<ui::DropDown>({52, 48}, {50, 16});
    justification->Align(ui::HorizontalAlign::Left);
    // The option values are Sign's own constants, so the selected value can be stored in a sign as
    // it is.
    justification->AddOption({glyph::AlignLeft + std::string(" Left"), Sign::Left});
    justification->AddOption({glyph::AlignCentre + std::string(" Centre"), Sign::Centre});
    justification->AddOption({glyph::AlignRight + std::string(" Right"), Sign::Right});
    justification->SetOption(Sign::Centre);
}

void SignWindow::AddEditingControls()
{
    // The form is filled before the text box gets its action, so loading the sign cannot write a
    // half-filled form back to it.
    justification->SetOption(sim.signs[signID].justification);
    textField->SetText(sim.signs[signID].text);
    textField->SetAction([this] { UpdateSign(); });

    Add<ui::Button>({105, 48}, {41, 16}, "Move").SetAction([this] {
        UpdateSign();
        signMoving = true;
    });
    Add<ui::Button>({149, 48}, {42, 16}, "Delete").SetAction([this] {
        Exit();
        // Erasing shifts the later signs down: with index 2 gone, sign 3 becomes sign 2. From here
        // on signID no longer means this sign, so nothing may call UpdateSign.
        sim.signs.erase(sim.signs.begin() + signID);
    });
}

Sign SignWindow::DescribedSign() const
{
    // The position is the window's own copy, not the stored sign's. For an existing sign the
    // constructor must therefore be given its current position, or the first update would move it.
    return {textField->GetText(), signPosition.x, signPosition.y, justification->GetOption().value};
}

void SignWindow::UpdateSign()
{
    sim.signs[signID] = DescribedSign();
}

void SignWindow::Confirm()
{
    if (textField->GetText().empty())
        return;
    if (signID == NewSign)
        sim.signs.push_back(DescribedSign());
    else
        UpdateSign();
}

void SignWindow::DispatchDraw()
{
    // The screen behind this window is a frozen picture.
    for (const Sign& sign : sim.signs)
        DrawSign(ui::Screen(), sign, sim);
    // The form is drawn after the signs and so lies over them.
    if (!signMoving)
        Window::DispatchDraw();
}

void SignWindow::DispatchMouseMove(ui::Point at, ui::Point moved)
{
    if (!signMoving) {
        // Points outside the field are ignored, so the sign stays at the last valid one.
        Window::DispatchMouseMove(at, moved);
    } else if (InField(at.x, at.y)) {
        signPosition = at;
        UpdateSign();
    }
}

void SignWindow::DispatchMouseDown(ui::Point at, ui::MouseButton button)
{
    // The exchange ends the move and tells whether one was under way, so the press that drops the
    // sign does not also reach the form. Its release does, as signMoving is false by then.
    if (!std::exchange(signMoving, false))
        Window::DispatchMouseDown(at, button);
}

void SignWindow::DispatchMouseUp(ui::Point at, ui::MouseButton button)
{
    if (!signMoving)
        Window::DispatchMouseUp(at, button);
}

void SignWindow::DispatchMouseWheel(ui::Point at, int delta)
{
    if (!signMoving)
        Window::DispatchMouseWheel(at, delta);
}

void SignWindow::DispatchKeyPress(const ui::KeyEvent& event)
{
    // Otherwise keys typed during a move would go to the hidden form.
    if (!signMoving)
        Window::DispatchKeyPress(event);
}

void SignWindow::DispatchKeyRelease(const ui::KeyEvent& event)
{
    if (!signMoving)
        Window::DispatchKeyRelease(event);
}
