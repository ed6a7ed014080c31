/*
 * Compiles short programs and compares the tokens, the trace of instructions, the finished image
 * or the error text with what is expected. Outcome gives either the trace or the message of the
 * error as one string, so programs that compile and programs that fail are checked in the same
 * way. The traces pin down variable offsets, label names and jump targets, so a change in how code
 * is generated shows up here as a different text.
 */
#include "script/zel/Errors.h"
#include "script/zel/Parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using namespace zel::compiler;

Bytes ImageOf(const std::string& source)
{
    std::ostringstream trace;
    return Parser(source, trace).Compile();
}

/// The trace with ';' for its line ends, or else the error.
std::string Outcome(const std::string& source)
{
    // If the compiler throws, whatever it had traced so far is dropped and only the message is
    // returned.
    std::ostringstream trace;
    try {
        Parser(source, trace).Compile();
    } catch (const zel::ProgramException& error) {
        return error.what();
    }
    std::string text = trace.str();
    std::ranges::replace(text, '\n', ';');
    return text;
}

std::string Repeat(const std::string& text, int times)
{
    std::string result;
    // `times` must not be negative, as the countdown ends only at zero.
    while (times--)
        result += text;
    return result;
}

TEST(ProgramCompiler, ScansTokens)
{
    // Words come out in lower case and runtime macros in upper case. A number ends where it can no
    // longer go on, so "2.75.5" gives 2.75, a point and 5. The character that ends a macro is
    // swallowed, whether it is ']' or ')', and a carriage return ends a comment just as a line
    // feed does.
    const std::pair<const char*, const char*> cases[] = {
        {"a<=B1!=c==d", "IDENTIFIER:a <=:<= IDENTIFIER:b1 !=:!= IDENTIFIER:c ==:== IDENTIFIER:d "},
        {"= = >=>!", "=:= =:= >=:>= >:> INVALID SYMBOL:! "},
        {"ElseIF INTEGER do_it", "elseif:elseif integer:integer do:do INVALID SYMBOL:_ IDENTIFIER:it "},
        {"3. 2.75.5 7x", "DECIMAL:3. DECIMAL:2.75 .:. INTEGER:5 INTEGER:7 IDENTIFIER:x "},
        {"[my_qx_c-4)+[][a", "RUNTIMEMACRO:MY_QX_C-4 +:+ RUNTIMEMACRO: RUNTIMEMACRO:A "},
        {"a// b\r/ //c\n\t%\xE9// d", "IDENTIFIER:a /:/ %:% INVALID SYMBOL:\xE9 "},
    };
    for (const auto& [source, expected] : cases) {
        Scanner scanner(source);
        std::string tokens;
        // The end of the source is an Invalid token without text. A symbol that is not known is
        // Invalid too, but has its text, so the loop goes on past it.
        for (Token token; (token = scanner.NextToken()).kind != TokenKind::Invalid || !token.text.empty();)
            tokens += std::string(NameOf(token.kind)) + ':' + token.text + ' ';
        EXPECT_EQ(tokens, expected);
    }
}

TEST(ProgramCompiler, TracesStatements)
{
    // The minus before 7.9 becomes part of the constant, while the one before `a` is an
    // instruction. To write a property, the value is pushed before the particle. The bare word
    // `unknown` yields no code. For the call of `g`, which is not a known function, both arguments
    // are pushed and one is discarded, so `a` still gets a value.
    const std::pair<std::string, std::string> cases[] = {
        {"a = -a * 2 - -7.9", "load a;neg;const 2;mul;const -7.9;sub;store a;"},
        {"a.temp = (a.life + [x]) / 3", "load a;loadprop life;const X;add;const 3;div;load a;storeprop temp;"},
        {"unknown kill(a) transform(1, 2)", "load a;kill;discard;const 1;const 2;transform;discard;"},
        {"a = g(1, 2)", "const 1;const 2;discard;store a;"},
    };
    for (const auto& [body, trace] : cases)
        EXPECT_EQ(Outcome("function f(integer a) " + body + " end ignored"), ".f;#declare a 0;" + trace + "return 4;");
}

TEST(ProgramCompiler, TracesALoopAndItsFixUps)
{
    std::string trace = Outcome("function f(particle p) neighbour n of p do integer k break end end");
    // Shortens the labels to keep the expected text readable; "neighbour_0_" has 12 characters.
    for (std::size_t at; (at = trace.find("neighbour_0_")) != trace.npos;)
        trace.replace(at, 12, "@");
    // `n`, the five hidden variables of the loop and `k` take 4 bytes each, which makes the 28
    // that is filled in for "enter #" at the end, once the size is known. `break` is the jump to
    // @End before the code that moves on to the next cell.
    EXPECT_EQ(trace, ".f;#declare p 0;.@Start;#declare n 4;#declare @X 8;#declare @Y 12;#declare @minX 16;"
                     "#declare @maxX 20;#declare @maxY 24;enter #;load p;getpos;"
                     "duplicate;inc -1;store @Y;inc 1;store @maxY;"
                     "duplicate;inc -1;duplicate;store @X;store @minX;inc 1;store @maxX;"
                     ".@Next;load @X;load @maxX;jumple @Begin;"
                     "load @minX;store @X;load @Y;inc 1;duplicate;store @Y;load @maxY;jumpg @End;"
                     ".@Begin;load @X;load @Y;getpart;store n;#declare k 28;jump @End;"
                     "load @X;inc 1;store @X;jump @Next;.@End;return 28;return 4;"
                     "Setting placeholder at 70 with 26 for@Begin;Setting placeholder at 106 with 35 for@End;"
                     "Setting placeholder at 127 with 35 for@End;Setting placeholder at 147 with 15 for@Next;"
                     "Setting value placeholder at 1 with 28;");
}

TEST(ProgramCompiler, TracesIfStatementsAndNumbersTheirPrefixes)
{
    // The ifs and the loop draw their numbers from one counter, so the loop after two ifs is
    // number 2. Each condition jumps when it is false: "a < 1" becomes jumpge. A jump to the end
    // is written only if another branch follows, so the second if has none.
    const std::string trace =
        Outcome("function f(integer a) if a < 1 then a = 2 elseif a == 3 then a = 4 else a = 5 end"
                " if a > 0 then end neighbour n of a do end end");
    const std::string start = ".neighbour_2_Start;";
    ASSERT_NE(trace.find(start), trace.npos) << trace;
    // The rest of the loop is left out, since the test above covers it.
    EXPECT_EQ(trace.substr(0, trace.find(start) + start.size()),
              ".f;#declare a 0;load a;const 1;jumpge if_0_0;const 2;store a;"
              "jump if_0_End;.if_0_0;load a;const 3;jumpne if_0_1;const 4;store a;"
              "jump if_0_End;.if_0_1;const 5;store a;.if_0_End;"
              "load a;const 0;jumple if_1_0;.if_1_0;.if_1_End;" +
                  start);
    // The first number is the byte where the target goes, the second is the index of the
    // instruction to jump to. The first jump comes after two instructions of 5 bytes, so its
    // target is written at 11. The branch it skips to starts after six instructions, hence 6.
    EXPECT_NE(trace.find("Setting placeholder at 11 with 6 forif_0_0;Setting placeholder at 26 with 14 forif_0_End;"
                         "Setting placeholder at 41 with 12 forif_0_1;Setting placeholder at 56 with 14 forif_0_End;"
                         "Setting placeholder at 81 with 17 forif_1_0;"),
              trace.npos)
        << trace;
}

TEST(ProgramCompiler, LaysOutTheImage)
{
    // Whole images are compared byte for byte. The first program has an empty body; the second
    // adds a runtime macro, a negative constant and a property, and declares the parameter `p`
    // twice.
    EXPECT_EQ(ImageOf("function f(integer i, integer x, integer y) end"),
              (Bytes{'Z', 'V', 'M', '1', 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 26, 12, 0, 0, 0}));

    // clang-format off
    EXPECT_EQ(ImageOf("function f(integer a, integer p, integer p) p.temp = [e] * -2 end"), (Bytes{
        'Z', 'V', 'M', '1', 6, 0, 0, 0, 9, 0, 0, 0, 26, 0, 0, 0,
        1, 0, 0, 0, 1, 'E',
        17, 0, 0, 0, 4, 't', 'e', 'm', 'p',
        2, 0, 0, 0, 0,  2, 254, 255, 255, 255,  8,  0, 4, 0, 0, 0,  18, 0, 0, 0, 0,  26, 12, 0, 0, 0}));
    // clang-format on
}

TEST(ProgramCompiler, ReportsErrors)
{
    const std::string head = "function f(integer a) ";
    // The text after "got" is the token at which the parser gave up, in lower case for words and
    // empty at the end of the source. In "a = 1 % 2" the expression ends at 1, so % is refused as
    // the start of a statement. `break` and `continue` outside a loop have no label to jump to,
    // hence the empty name. The very deep programs must end in an error and not exhaust the stack.
    // The one with too many variables declares 193 in all: `a`, `b` and 191 more.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Expecting function got "},
        {"Hello", "Expecting function got hello"},
        {"function end", "Expecting IDENTIFIER got end"},
        {"function f(a) end", "Expecting type name got a"},
        {head + "a = 1", "Expecting end got "},
        {head + "else", "Expecting end got else"},
        {head + "integer b decimal c end", "Expecting statement got decimal"},
        {head + "a = 1 % 2 end", "Expecting statement got %"},
        {head + "a = ) end", "Expecting expression got )"},
        {head + "a.life 1 end", "Expecting = got 1"},
        {head + "create(1, 2, 3) end", "Expecting , got )"},
        {head + "if a is 1 then end end", "Expecting conditional operator got 1"},
        {head + "neighbour n do end end", "Expecting of got do"},
        {head + "break end", "Could not find the symbol \"\"."},
        {head + "neighbour n of a do end continue end", "Could not find the symbol \"\"."},
        {head + "neighbour n of a do end a = n end", "Could not find the variable \"n\" in the current scope"},
        {head + "end function g() a = 1 end", "Could not find the variable \"a\" in the current scope"},
        {head + "a = " + Repeat("(", 100'000), "Expecting shallower nesting got ("},
        {head + Repeat("if 1 < 1 then ", 100'000), "Expecting shallower nesting got 1"},
        {head + "integer b" + Repeat(", b", 191) + " end", "Too many variables"},
        {head + "a = [" + Repeat("X", 256) + "] end", "Name too long: " + Repeat("X", 256)},
    };
    // Only the start of the source is printed on a failure, as some have more than 100,000
    // characters.
    for (const auto& [source, message] : cases)
        EXPECT_EQ(Outcome(source), message) << source.substr(0, 80);
}

} // namespace
