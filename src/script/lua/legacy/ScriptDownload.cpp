// `getscript`: installs a script from the save server. Nothing is fetched, replaced or run without the user's consent.

#include "client/ApiUrl.h"
#include "client/LocalFiles.h"
#include "client/http/Http.h"
#include "common/Files.h"
#include "common/Text.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "script/lua/legacy/Legacy.h"

namespace lua::legacy {
namespace {

const std::string ScriptFolder = "Lua";

/// The text ends at the first zero byte.
std::string Download(const Call& call, const std::string& author, const std::string& name)
{
    const HttpResponse response =
        HttpGet(ApiUrl("/GetScript.api?Author=" + URLEncode(author) + "&Filename=" + URLEncode(name)));
    if (response.body.empty())
        call.Fail("Server did not return data.");
    if (response.status != HttpOkay)
        call.Fail("%s", HttpStatusText(response.status));
    return response.body.substr(0, response.body.find('\0'));
}

/// False when the user would rather keep the file that is there.
bool Install(const Call& call, const std::string& path, const std::string& script)
{
    LocalFiles::MakeDirectory(ScriptFolder);
    if (LocalFiles::FileExists(path) && !ConfirmPrompt::Blocking("File already exists, overwrite?", path, "Overwrite"))
        return false;
    if (!WriteWholeFile(path, AsBytes(script)))
        call.Fail("Unable to write to file");
    return true;
}

/// A failure of the downloaded script is not its installer's, and goes unreported.
void OfferToRun(const Call& call, const std::string& path)
{
    if (ConfirmPrompt::Blocking("Do you want to run script?", path, "Run") &&
        luaL_loadfile(call.state, path.c_str()) == 0)
        lua_pcall(call.state, 0, 0, 0);
}

int GetScript(Call& call)
{
    const std::string author = call.Text(1), name = call.Text(2);
    const bool run = call.Opt(3, 0) != 0;
    if (author.empty() || name.empty())
        call.Fail("Script Author or ID not given");
    const std::string file = author + "_" + name + ".lua";
    if (file.find('/') != std::string::npos)
        call.Fail("Script Author and ID must not contain '/'");

    if (!ConfirmPrompt::Blocking("Do you want to install script?", name, "Install"))
        return 0;
    const std::string path = ScriptFolder + "/" + file;
    if (Install(call, path, Download(call, author, name)) && run)
        OfferToRun(call, path);
    return 0;
}

constexpr NamedFunction Functions[] = {{"getscript", Bind<GetScript>}};

} // namespace

void AddScriptDownload(lua_State* state)
{
    SetFunctions(state, Functions);
}

} // namespace lua::legacy
