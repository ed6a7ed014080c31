/*
 * Builds a profile window in two stages. The constructor adds the buttons and requests the user's
 * details; when they arrive, SetUserInfo fills the rest with text boxes or labels, as `editable`
 * decides. Save copies the text boxes back into `profile` and submits it, and the answer to that
 * closes the window.
 */
#include "gui/profile/ProfileActivity.h"

#include "client/ApiUrl.h"
#include "client/Client.h"
#include "client/requests/RequestBroker.h"
#include "gui/tiles/AvatarButton.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/ScrollPanel.h"
#include "gui/toolkit/Textbox.h"
#include "gui/toolkit/WindowManager.h"

namespace {

constexpr int RowHeight = 15;
constexpr int LocationY = 42;
/// From the bottom of the biography's box or panel to that of the window.
constexpr int BottomMargin = 30;
constexpr ui::Colour FieldColour = ui::Colour::Grey(180);

// The login test comes first, so that whatever name a logged-out User holds cannot make a profile
// editable.
bool IsOwnProfile(const std::string& userName)
{
    const User user = Client::Instance().GetUser();
    return user.IsLoggedIn() && user.username == userName;
}

std::string TextOr(const std::string& text, const char* fallback)
{
    return text.empty() ? fallback : text;
}

} // namespace

ProfileActivity::ProfileActivity(const std::string& userName)
    : WindowActivity(ui::Centred, {236, 300}), editable(IsOwnProfile(userName))
{
    const int buttonY = size.y - RowHeight;
    if (editable) {
        auto& saveButton = Add<ui::Button>({size.x / 2, buttonY}, {size.x / 2, RowHeight}, "Save");
        saveButton.SetAction([this, &saveButton] { Save(saveButton); });
    }
    // One pixel more than half, 119 of 236, so that the two buttons share a border at x = 118.
    const int closeWidth = editable ? size.x / 2 + 1 : size.x;
    Add<ui::Button>({0, buttonY}, {closeWidth, RowHeight}, "Close").SetAction([this] { Exit(); });

    RequestBroker::Instance().Submit(Client::GetUserInfoAsync(userName), listener,
                                     [this](UserInfo info) { SetUserInfo(std::move(info)); });
}

void ProfileActivity::SetUserInfo(UserInfo info)
{
    // Stored before anything is added, because the labels and fields below take their text from
    // `profile`.
    profile = std::move(info);
    Add<ui::AvatarButton>({size.x - 48, 8}, {40, 40}, profile.username);
    if (editable)
        Add<ui::Button>({size.x - 131, 5}, {75, RowHeight}, "Edit Avatar").SetAction([] {
            ui::WindowManager::Instance().GetHost().OpenUri(ApiUrl("/Profile/Avatar.html"));
        });
    AddLabel({4, 5}, {size.x - 131, RowHeight}, profile.username);
    AddLabel({4, 25}, {size.x - 56, RowHeight}, "Location");
    if (editable)
        AddFieldsToEdit();
    else
        AddFieldsToRead();
}

int ProfileActivity::AddBiographyCaption(const ui::Component& location)
{
    // A text box 17 high puts the caption at 42 + 17 + 10 = 69 and the biography at 86; a label 12
    // high gives 64 and 81.
    const int y = LocationY + location.size.y + 10;
    AddLabel({4, y}, {size.x - 8, RowHeight}, "Biography");
    return y + RowHeight + 2;
}

void ProfileActivity::AddFieldsToEdit()
{
    locationField = &Add<ui::Textbox>({8, LocationY}, {size.x - 64, 17}, profile.location);
    locationField->Align(ui::HorizontalAlign::Left);

    const int y = AddBiographyCaption(*locationField);
    biographyField = &Add<ui::Textbox>({8, y}, {size.x - 16, size.y - y - BottomMargin}, profile.biography);
    biographyField->Align(ui::HorizontalAlign::Left, ui::VerticalAlign::Top);
    biographyField->SetMultiline(true);
}

void ProfileActivity::AddFieldsToRead()
{
    const int y = AddBiographyCaption(
        AddLabel({4, LocationY}, {size.x - 56, 12}, TextOr(profile.location, "\bg(no location)"), FieldColour));

    ui::Label& biography =
        AddLabel({4, y}, {size.x - 8, ui::Label::FitText}, TextOr(profile.biography, "\bg(no bio)"), FieldColour);
    biography.SetMultiline(true);
    // In a window 300 high with the biography at 81, this is 300 - 81 - 30 = 189. A longer text
    // moves into a scrolling panel of that height.
    const int room = size.y - y - BottomMargin;
    if (biography.size.y <= room)
        return;

    auto& panel = Add<ui::ScrollPanel>({1, y}, {size.x - 2, room});
    // The 8 extra pixels are the label's margin of 4 above and 4 below. Its position counts from
    // the panel from here on, so the old one within the window has to be replaced.
    panel.innerSize = {size.x, biography.size.y + 8};
    biography.position = {4, 4};
    RemoveComponent(biography);
    panel.AddComponent(biography);
}

void ProfileActivity::Save(ui::Button& saveButton)
{
    // The button is there from the start, but the fields come with the server's answer. A click
    // before that must do nothing, since both pointers are still null.
    if (!locationField)
        return;
    // Switched off before the request goes out, so that a second click does not submit the profile
    // again.
    saveButton.enabled = false;
    saveButton.SetText("Saving...");
    profile.location = locationField->GetText();
    profile.biography = biographyField->GetText();
    RequestBroker::Instance().Submit(Client::Instance().SaveUserInfoAsync(profile), listener,
                                     [this](ProfileSaved) { Exit(); });
}
