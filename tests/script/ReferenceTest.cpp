// Holds docs/scripting.md to the program: its examples run as shown, and it names all that scripts can reach.

#include "common/Files.h"
#include "script/ScriptTest.h"

#include <sstream>

namespace {

std::string ReadReference()
{
    // A reference that cannot be read makes value() throw, so a missing page cannot pass as a page
    // without examples.
    return std::string(AsText(ReadWholeFile(SCRIPTING_REFERENCE).value()));
}

struct Example {
    int firstLine;
    std::vector<std::string> lines;
};

/// The fenced blocks of one language.
std::vector<Example> FindExamples(const std::string& language)
{
    std::vector<Example> examples;
    std::istringstream page(ReadReference());
    bool inside = false;
    int number = 1;
    for (std::string line; std::getline(page, line); number++) {
        if (line.starts_with("```")) {
            // A closing fence never equals the opening one with its language, so the same
            // comparison also ends a block. Blocks in other languages are skipped.
            inside = line == "```" + language;
            if (inside)
                examples.push_back({number + 1, {}});
        } else if (inside) {
            examples.back().lines.push_back(line);
        }
    }
    return examples;
}

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter of a
// failing test.
void PrintTo(const Example& example, std::ostream* out)
{
    *out << "the example at line " << example.firstLine;
}

class LuaExample : public ScriptTest, public testing::WithParamInterface<Example> {};
class ConsoleExample : public LuaExample {};

TEST_P(LuaExample, PrintsWhatItSays)
{
    constexpr std::string_view Arrow = "--> ";
    std::string source;
    Lines expected;
    for (const std::string& line : GetParam().lines) {
        source += line + '\n';
        // The arrow begins with a Lua comment, so the line runs unchanged: print(2) --> 2 would
        // expect the log line "2".
        if (const std::size_t arrow = line.find(Arrow); arrow != std::string::npos)
            expected.push_back(line.substr(arrow + Arrow.size()));
    }
    // The example has to be on disk before Init, which runs it as the start-up script; the frames
    // then give its callbacks time to log.
    ASSERT_TRUE(WriteWholeFile("autorun.lua", AsBytes(source)));
    host.Init();
    game.Frame(10);
    EXPECT_EQ(Logged(), expected);
}

TEST_P(ConsoleExample, AnswersAsShown)
{
    constexpr std::string_view Prompt = "> ";
    Lines transcript;
    // Rebuilds the block from its prompts and the real answers. Comparing it with the whole block
    // also catches answers without a prompt and answers longer than one line.
    for (const std::string& line : GetParam().lines)
        if (line.starts_with(Prompt))
            transcript.insert(transcript.end(), {line, Eval(line.substr(Prompt.size()))});
    EXPECT_EQ(transcript, GetParam().lines);
}

// The page is read while tests are being registered, before any fixture exists, and every block
// becomes a test of its own.
INSTANTIATE_TEST_SUITE_P(Reference, LuaExample, testing::ValuesIn(FindExamples("lua")));
INSTANTIATE_TEST_SUITE_P(Reference, ConsoleExample, testing::ValuesIn(FindExamples("console")));

TEST_F(ScriptTest, ReferenceNamesEveryFunctionAndConstant)
{
    lua::Push(host.State(), ReadReference());
    lua_setglobal(host.State(), "page");
    game.Frame(); // some fields of `kso` appear with the first step
    // A name counts as documented when a backtick, dot or colon precedes it and no identifier
    // character follows, so a longer name that starts alike does not cover it. The result lists
    // the missing names, which makes the failure message say what to add.
    EXPECT_EQ(Eval(R"(
        local missing = {}
        for _, members in ipairs {
            sim, elem, ren, gfx, fs, ui, vm, kso, Window, Button, Label, Textbox, Checkbox, Slider, ProgressBar,
        } do
            for name in pairs(members) do
                local byRule = name:find "^DEFAULT_" or name:find "^FIELD_"
                if not byRule and not page:find("[`.:]" .. name .. "[^%w_]") then missing[#missing + 1] = name end
            end
        end
        return table.concat(missing, " "))"),
              "");
}

} // namespace
