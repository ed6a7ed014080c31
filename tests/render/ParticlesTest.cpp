/*
 * Puts particles on the field, decides their looks through the renderer's graphics cache or a
 * script, draws, and compares pixels or fire light with exact values. A look written to the cache
 * stands in for the element's own graphics function, so that function plays no part unless a test
 * resets the entry. Expected colours follow the integer blend (new * alpha + old * (255 - alpha))
 * >> 8, which loses up to one step even at full alpha. Fire light is kept per cell of 4 by 4
 * pixels and carries over between frames, so tests clear it between cases.
 */
#include "RenderTest.h"
#include "render/ScriptGraphicsHook.h"

#include <climits>
#include <cmath>

using Particles = RenderTest;

// Positions are rounded before the range check: 611.6 becomes 612, one past the last column, while
// 611.4 still lands on 611. Huge, infinite and NaN positions must be refused too.
TEST_F(Particles, OnlyValidTypesOnTheFieldAreDrawn)
{
    ProbeLooks(PMODE_FLAT, 0x123456);
    Particle& part = Put(100, 100, Probe);
    const Particle sound = part;
    for (const float x : {611.6f, -1.5f, 1e20f, NAN, INFINITY}) {
        part.x = x;
        Draw();
        EXPECT_EQ(LitPixels(), 0) << x;
    }
    part.x = 611.4f;
    Draw();
    EXPECT_EQ(PixelAt(611, 100), 0x123456u);

    // 256 + Probe has the same low byte as the probe, so a type cut down to eight bits would
    // wrongly pass as valid.
    for (const int type : {-1, 256 + Probe, INT_MIN}) {
        part.type = type;
        Draw();
        EXPECT_EQ(LitPixels(), 0) << type;
    }
    // Gives the slot its valid type and position back, so the field does not end the test with an
    // impossible particle.
    part = sound;
}

// The photon's look draws nothing, so any lit pixel at the first place would come from the covered
// probe. The figure at the second place is covered in the same way but must still appear; (198,
// 98) is the top left corner of its head.
TEST_F(Particles, EnergyHidesMatterButNotFigures)
{
    ren.graphicsCache[QX_PHOT] = ParticleLook{PMODE_NONE};
    ren.graphicsCache[QX_STKM] = ParticleLook{PSPEC_STICKMAN};
    Put(100, 100, Probe);
    Put(100, 100, QX_PHOT);
    Draw();
    EXPECT_EQ(LitPixels(), 0);

    Put(200, 100, QX_STKM);
    Put(200, 100, QX_PHOT);
    Draw();
    EXPECT_NE(PixelAt(198, 98), 0u);
}

TEST_F(Particles, OnlyLooksPerTypeAreCachedAndNeverAScripts)
{
    // Static, so that the captureless functions and the local struct below can count without
    // holding a reference.
    static int calls;
    const auto callsInTwoFrames = [&](ElementGraphicsFunc function) {
        sim.elements[Probe].Graphics = function;
        // A look cached by the previous run would otherwise be used, and the new function would
        // not be called.
        ren.graphicsCache[Probe].reset();
        calls = 0;
        Draw();
        Draw();
        return calls;
    };
    const auto perType = [](GraphicsContext&, Particle&, ParticleLook&) { return calls++, Looks::PerType; };
    const auto perParticle = [](GraphicsContext&, Particle&, ParticleLook&) { return calls++, Looks::PerParticle; };
    Put(100, 100, Probe);
    Put(101, 100, Probe);
    // Two probes over two frames: a look per type is computed once and then reused, a look per
    // particle 2 * 2 = 4 times.
    EXPECT_EQ(callsInTwoFrames(perType), 1);
    EXPECT_EQ(callsInTwoFrames(perParticle), 4);

    struct : ScriptGraphicsHook {
        void LuaElementGraphics(int, int index, ParticleLook& look) override
        {
            // Counts in tens, to tell script calls from calls of the element's own function, which
            // count one each. The total of 40 below therefore means four script calls and no
            // others.
            calls += 10;
            look.SetColour(999, -5, index);
        }
    } script;
    script.hasGraphicsFunction[Probe] = true;
    ren.scriptHook = &script;
    EXPECT_EQ(callsInTwoFrames(perType), 40);
    // Colours are clamped to a byte: 999 gives 255, -5 gives 0, and the particle at x = 101 has
    // index 1.
    EXPECT_EQ(PixelAt(101, 100), 0xFF0001u);
    // An element without a graphics function is drawn in its plain colour, and the script is not
    // asked even though its flag is still set.
    EXPECT_EQ(callsInTwoFrames(nullptr), 0);
    EXPECT_EQ(PixelAt(101, 100), sim.elements[Probe].Colour);

    // Basic colours bypass the graphics functions, and the cache entry must stay empty so that no
    // plain look is left for other colour modes.
    ren.SetColourMode(COLOUR_BASC);
    EXPECT_EQ(callsInTwoFrames(perType), 0);
    EXPECT_FALSE(ren.graphicsCache[Probe]);
}

TEST_F(Particles, FireThatAScriptSwitchesOffIsFedNoMore)
{
    // The script turns fire off in the middle of a frame. The metal at (41, 43) would feed cell
    // (41 / 4, 43 / 4) = (10, 10), so any light there means that the change was noticed too late.
    ScriptProbeGraphics([&] { ren.RemoveRenderMode(RENDER_FIRE); });
    ren.graphicsCache[QX_BMTL] = ParticleLook{FIRE_ADD, 255, 0, 0, 255, 255, 200, 100, 40};
    Put(100, 100, Probe);
    Put(41, 43, QX_BMTL);
    Draw();
    EXPECT_EQ(ren.fire.At(10, 10), 0u); // no light left over for when fire is shown again
}

TEST_F(Particles, ColourModesAndDecorations)
{
    // Half-opaque red over 0x4080F8 gives red (128 * 255 + 127 * 64) >> 8 = 159, or 0x9F. The
    // gradient comes after the decoration: opaque 0x20 becomes (255 * 32) >> 8 = 31, and adding 15
    // gives 0x2E. Heat, life and basic colours ignore decorations. With only black ones allowed,
    // opacity 250 with channels of 3 passes and is drawn as pure black, but opacity 249 or a
    // channel of 6 does not.
    const struct {
        unsigned colourMode;
        float temp;
        int life;
        unsigned decoration;
        bool onlyBlack;
        Pixel expected;
    } cases[] = {
        {COLOUR_HEAT, 0, 0, 0xFFFFFFFF, false, MakePixel(43, 0, 255)},
        {COLOUR_HEAT, 288 * 9 + 1, 0, 0, false, MakePixel(106, 255, 1)}, // halfway between two samples
        {COLOUR_HEAT, 9207, 0, 0, false, MakePixel(255, 0, 212)},
        {COLOUR_LIFE, 0, 0, 0, false, 0x808080},
        {COLOUR_LIFE, 0, 4, 0, false, 0xE3E3E3},
        {COLOUR_LIFE, 0, 99, 0, false, 0x535353},
        {COLOUR_BASC, 0, 0, 0xFFFFFFFF, false, sim.elements[Probe].Colour},
        {COLOUR_GRAD, 71, 0, 0, false, 0x4F8FFF},
        {COLOUR_GRAD, 71, 0, 0xFF202020, false, 0x2E2E2E},
        {COLOUR_DEFAULT, 0, 0, 0x80FF0000, false, 0x9F3F7B},
        {COLOUR_DEFAULT, 0, 0, 0xFA030303, true, 0x000000},
        {COLOUR_DEFAULT, 0, 0, 0xF9030303, true, 0x4080F8},
        {COLOUR_DEFAULT, 0, 0, 0xFF060000, true, 0x4080F8},
    };
    ProbeLooks(PMODE_FLAT, 0x4080F8);
    Particle& part = Put(100, 100, Probe);
    for (const auto& test : cases) {
        ren.SetColourMode(test.colourMode);
        ren.blackDecorations = test.onlyBlack;
        part.temp = test.temp, part.life = test.life, part.dcolour = test.decoration;
        Draw();
        EXPECT_EQ(PixelAt(100, 100), test.expected) << "case " << &test - cases;
    }
}

TEST_F(Particles, HotMetalGlows)
{
    // Red climbs from 32 at 400 degrees to 164 at 800 and 246 at 5000, which lies far above the
    // high temperature and must not push a channel out of range.
    sim.elements[Probe].Properties |= PROP_HOT_GLOW;
    sim.elements[Probe].HighTemperature = 1200;
    ProbeLooks(PMODE_FLAT, 0x204060);
    Particle& part = Put(100, 100, Probe);
    for (const auto& [temp, colour] :
         {std::pair(400, 0x204060u), {800, MakePixel(164, 54, 33)}, {5000, MakePixel(246, 82, 73)}}) {
        part.temp = float(temp);
        Draw();
        EXPECT_EQ(PixelAt(100, 100), colour) << temp;
    }
}

TEST_F(Particles, ShapesAndWhatStandsInForThem)
{
    // The lower right quarter of each shape, in full blue.
    const char* const dot = "#..... ...... ...... ...... ...... ......";
    const char* const blob = "#b.... bc.... ...... ...... ...... ......";
    const char* const blur = "1234.. 234... 34.... 4..... ...... ......";
    const char* const glow = "Gg++++ g+++++ ++++++ +++++. ++++.. +++...";
    const std::map<Pixel, char> legend = {{255, '#'}, {222, 'b'}, {111, 'c'}, {29, '1'}, {46, '2'},
                                          {28, '3'},  {19, '4'},  {191, 'G'}, {99, 'g'}, {4, '+'}};
    // The later rows show the substitutes: with fire not shown, FIRE_ADD is drawn as a glow if
    // glows are on, and FIRE_BLEND as a blur if blurs are on. Otherwise a single dot remains, so
    // the particle does not vanish.
    const struct {
        unsigned pixelMode;
        ModeList modes;
        const char* quarter;
    } cases[] = {
        {PMODE_FLAT, {RENDER_BASC}, dot},  {PMODE_NONE, {RENDER_BLOB}, blob}, {PMODE_BLUR, {RENDER_BLUR}, blur},
        {PMODE_GLOW, {RENDER_GLOW}, glow}, {FIRE_ADD, {RENDER_GLOW}, glow},   {FIRE_ADD, {RENDER_BLUR}, dot},
        {FIRE_BLEND, {RENDER_BLUR}, blur}, {FIRE_BLEND, {RENDER_NONE}, dot},
    };
    Put(100, 100, Probe);
    for (const auto& test : cases) {
        ProbeLooks(test.pixelMode, 0x0000FF);
        ren.SetRenderModes(test.modes);
        Draw();
        EXPECT_EQ(Picture(100, 100, 6, 6, legend), test.quarter) << "case " << &test - cases;
        // Compares the upper left quarter with the lower right one through the centre. For d = 8,
        // column 2 and row 1, that is (98, 99) against (102, 101).
        for (int d = 0; d < 36; d++)
            EXPECT_EQ(PixelAt(100 - d % 6, 100 - d / 6), PixelAt(100 + d % 6, 100 + d / 6));
    }
}

TEST_F(Particles, OwnPixelModesOverWhatIsDrawnAlready)
{
    // Blending at 128 gives red (200 * 128 + 100 * 127) >> 8 = 149; adding gives (200 * 128 + 100
    // * 255) >> 8 = 199, capped at 255. Alpha 0 still darkens 100 to 99. The combined case runs
    // flat, blend, add in turn: blue goes 50, 49, 73.
    const struct {
        unsigned pixelMode;
        int alpha;
        Pixel expected; // of (200, 0, 50) over grey 100
    } cases[] = {
        {PMODE_BLEND, 128, MakePixel(149, 49, 74)},
        {PMODE_BLEND, 0, MakePixel(99, 99, 99)},
        {PMODE_ADD, 128, MakePixel(199, 99, 124)},
        {PMODE_ADD, 255, MakePixel(255, 99, 149)},
        {PMODE_FLAT | PMODE_BLEND | PMODE_ADD, 128, MakePixel(255, 0, 73)},
    };
    Put(100, 100, Probe);
    for (const auto& test : cases) {
        ProbeLooks(test.pixelMode, MakePixel(200, 0, 50), test.alpha);
        // Composes straight onto the grey, because Draw() would clear the screen to black first.
        screen.FillRect(0, 0, ScreenWidth, ScreenHeight, 100, 100, 100, 255);
        ren.ComposeFrame();
        EXPECT_EQ(PixelAt(100, 100), test.expected) << "case " << &test - cases;
    }
}

TEST_F(Particles, FlareCoreHaloAndArms)
{
    ren.SetRenderModes({EveryMode});
    ProbeLooks(PMODE_FLARE, 0x0000FF);
    Particle& part = Put(50, 100, Probe);
    part.vx = 4, part.vy = -0.25f;
    // A copy of the renderer's generator, taken before drawing, yields the same number that the
    // flare will draw without using it up.
    Random flicker = ren.rng;
    const float brightness = 72.25f + float(flicker.Below(20)); // from 72.25 to 91.25
    const auto over = [](int under, int alpha) { return (255 * alpha + under * (255 - alpha)) >> 8; };
    Draw();
    EXPECT_EQ(PixelAt(50, 100), 0x0000FFu); // four times as bright: opaque
    // With a flicker of 0 the brightness is 72.25, so this diagonal pixel is (255 * 72) >> 8 = 71.
    EXPECT_EQ(PixelAt(49, 99), Pixel(over(0, int(brightness))));
    const int side = over(0, int(2 * brightness));
    // A direct neighbour is first blended at twice the brightness and then has the arm added. For
    // 72.25 that is 143 from the blend and (255 * 72 + 143 * 255) >> 8 = 214 in the end.
    EXPECT_EQ(PixelAt(50, 101), Pixel((255 * int(brightness) + side * 255) >> 8));
    EXPECT_EQ(PixelAt(48, 100), Pixel(255 * int(brightness * 0.8333333f) >> 8));
}

TEST_F(Particles, DecorationsSkipTheColourOrTintTheFire)
{
    // The red tint turns the fire colour (200, 100, 40) into (226, 49, 19), and blending at half
    // of 255, that is 127, stores (112, 24, 9). Without DECO_FIRE the untinted colour stores (99,
    // 49, 19).
    const struct {
        unsigned options;
        Pixel colour, fire;
    } cases[] = {
        {NO_DECO | DECO_FIRE, 0x4080F8, MakePixel(112, 24, 9)},
        {0, 0x9F3F7B, MakePixel(99, 49, 19)},
    };
    Put(41, 43, Probe).dcolour = 0x80FF0000;
    for (const auto& test : cases) {
        ProbeLooks(test.options | PMODE_FLAT, 0x4080F8);
        ren.ClearAccumulation();
        Draw();
        EXPECT_EQ(PixelAt(41, 43), test.colour) << "case " << &test - cases;

        ProbeLooks(test.options | FIRE_BLEND, 0x4080F8, 255, 255);
        ren.ClearAccumulation();
        Draw();
        FireLight expected;
        expected.Add(10, 10, RedOf(test.fire), GreenOf(test.fire), BlueOf(test.fire));
        // Drawing fades the light once after feeding it, so the expected value has to fade as
        // well.
        expected.Fade();
        EXPECT_EQ(ren.fire.At(10, 10), expected.At(10, 10)) << "case " << &test - cases;
    }
}

TEST_F(Particles, ArmsFadeAtTheirOwnRates)
{
    ren.SetRenderModes({EveryMode});
    Particle& part = Put(50, 100, Probe);
    part.vx = 100; // any flicker is beyond full brightness
    part.life = 1000;
    // For a flare, alpha 255 / 1.2 = 212 gives (255 * 212) >> 8 = 211. Flares start to fade at
    // distance 2 and sparks at distance 1, hence the different exponents below.
    const auto blueAlongArm = [&](unsigned pixelMode, int distance) {
        ProbeLooks(pixelMode, 0x0000FF);
        Draw();
        return int(PixelAt(50 + distance, 100));
    };
    EXPECT_EQ(blueAlongArm(PMODE_FLARE, 2), 211);   // alpha 255 / 1.2
    EXPECT_EQ(blueAlongArm(PMODE_LFLARE, 101), 93); // alpha 255 / 1.01^100
    EXPECT_EQ(blueAlongArm(PMODE_SPARK, 10), 68);   // alpha 4000 / 1.5^10, and less than 1 of flicker
    EXPECT_EQ(blueAlongArm(PMODE_SPARK, 23), 0);
    // The spark's 4000 above is four times its life of 1000; four times INT_MAX no longer fits an
    // int, yet the arm must stay bright.
    part.life = INT_MAX;
    EXPECT_EQ(blueAlongArm(PMODE_SPARK, 1), 255);
}

TEST_F(Particles, FeedTheFire)
{
    // Adding uses an eighth of the fire alpha: 100 + (200 * 31 >> 8) = 124. Blending uses half:
    // (200 * 127 + 100 * 128) >> 8 = 149. With both, the add works on the alpha already halved,
    // 127 / 8 = 15, so red is 149 + 11 = 160. A figure feeds nothing.
    const struct {
        unsigned pixelMode;
        int alpha;
        Pixel expected; // over grey 100
    } cases[] = {
        {FIRE_ADD, 255, MakePixel(124, 112, 104)},
        {FIRE_BLEND, 255, MakePixel(149, 99, 69)},
        {FIRE_BLEND | FIRE_ADD, 255, MakePixel(160, 104, 71)},
        {FIRE_BLEND | FIRE_ADD, 1, MakePixel(99, 99, 99)},
        {FIRE_ADD | PSPEC_STICKMAN, 255, MakePixel(100, 100, 100)},
    };
    Put(41, 43, Probe);
    for (const auto& test : cases) {
        FireLight expected;
        expected.Add(10, 10, RedOf(test.expected), GreenOf(test.expected), BlueOf(test.expected));
        expected.Fade();
        ProbeLooks(test.pixelMode, 0, 255, test.alpha);
        // Warming up for one frame must leave the same light as drawing one.
        for (const bool unseen : {false, true}) {
            ren.ClearAccumulation();
            ren.fire.Add(10, 10, 100, 100, 100);
            unseen ? ren.WarmUpFire(1) : Draw();
            EXPECT_EQ(ren.fire.At(10, 10), expected.At(10, 10)) << "case " << &test - cases;
        }
    }
}

TEST_F(Particles, FiguresHaveAHeadLegsAndBoots)
{
    ren.graphicsCache[QX_STKM2] = ren.graphicsCache[QX_FIGH] = ParticleLook{PSPEC_STICKMAN};
    // Knee and foot of each leg in turn. Places are cut to whole pixels, so 98.9 is column 98, and
    // the NaN foot leaves out the second lower leg alone.
    const std::array<Limb, 4> limbs = {{{98.9f, 105}, {98, 107}, {102, 105}, {NAN, 107}}};
    const std::map<Pixel, char> legend = {
        {0x8080FF, 'o'}, {sim.elements[QX_DUST].Colour, 'D'}, {0x6464FF, 'b'}, {0xFFFFFF, 'w'}};

    ren.graphicsCache[QX_SPAWN2] = ParticleLook{PMODE_NONE};
    Particle& player = Put(100, 100, QX_STKM2);
    sim.player2.limbs = limbs;
    // Not a valid element, so the head has to keep its default colour instead of looking one up.
    sim.player2.element = -7;
    Draw();
    EXPECT_EQ(Picture(98, 98, 5, 10, legend), "ooooo o...o o...o o...o ooooo ..b.. .b.b. b...b b.... b....");

    // The player leaves first, since the fighter is drawn at the same place.
    sim.KillPart(int(&player - sim.parts.data()));
    FigureState& fighter = sim.FighterOf(Put(100, 100, QX_FIGH));
    fighter.limbs = limbs;
    fighter.element = QX_DUST;
    Draw();
    EXPECT_EQ(Picture(98, 98, 5, 8, legend), "..D.. .D.D. D...D .D.D. ..D.. ..w.. .w.w. w...w");

    fighter.jetBoots = true;
    fighter.control = CONTROL_LEFT;
    // Beyond the 612 by 384 field but still on the screen, where a boot may be drawn.
    fighter.limbs[SecondFoot] = {628, 423};
    Draw();
    EXPECT_EQ(PixelAt(98, 107), 0x00FF00u);
    EXPECT_EQ(PixelAt(97, 107), 0xDE00DEu);
    EXPECT_EQ(PixelAt(628, 423), 0xFF0000u);

    // With an empty legend every lit pixel reads as '?', so this finds anything drawn above the
    // head. The pointer may be two columns away, not three.
    const auto showsHealth = [&](int pointerX) {
        ren.pointerX = pointerX, ren.pointerY = 100;
        Draw();
        return Picture(85, 86, 30, 11, {}).find('?') != std::string::npos;
    };
    EXPECT_TRUE(showsHealth(102));
    EXPECT_FALSE(showsHealth(103));
}

TEST_F(Particles, SoapFilmsJoinOnlyRealSlots)
{
    ren.graphicsCache[QX_SOAP] = ParticleLook{EFFECT_LINES, 255, 0, 0, 255};
    Particle& soap = Put(100, 100, QX_SOAP);
    Put(110, 100, QX_SOAP);
    // Only ctype 7 with a link to an existing slot draws: 11 pixels from x = 100 to 110. The
    // indices -1 and NPART lie just outside the particle array and must not be followed.
    for (const auto& [ctype, link, length] : {std::tuple(7, 1, 11), {3, 1, 0}, {7, -1, 0}, {7, NPART, 0}}) {
        soap.ctype = ctype, soap.tmp = link;
        Draw();
        EXPECT_EQ(LitPixels(), length);
    }
}

TEST_F(Particles, PortalsShowOrbitsAndPartners)
{
    ren.SetRenderModes({EveryMode});
    ren.graphicsCache[QX_PRTI] = ParticleLook{EFFECT_GRAVIN | EFFECT_DBGLINES, 255, 0, 0, 255};
    ren.graphicsCache[QX_PRTO] = ParticleLook{PMODE_NONE};
    Particle& entrance = Put(100, 100, QX_PRTI);
    // Distances come first, in sixteenths of a pixel, then angles with 64 as a quarter turn: 160
    // is 10 pixels to the right. Nearer orbits are brighter, and those at distance 0 draw nothing.
    Simulation::PackOrbits(entrance.life, entrance.ctype, {{160, 95, 0, 0}, {0, 64, 0, 0}});
    Put(100, 50, QX_PRTO);
    // The different temperature puts this exit on another channel, so no debug line may lead to
    // it.
    Put(50, 100, QX_PRTO).temp += 100;
    ren.pointerX = ren.pointerY = 100;
    Draw();
    EXPECT_EQ(PixelAt(110, 100), 94u);
    EXPECT_EQ(PixelAt(100, 104), 159u);
    EXPECT_EQ(LitPixels(), 2);

    ren.debugLines = true;
    Draw();
    EXPECT_EQ(PixelAt(100, 75), 0xC0C0C0u);
    EXPECT_EQ(PixelAt(75, 100), 0u);
}

TEST_F(Particles, AnyFieldValuesDrawSafely)
{
    constexpr float reals[] = {0, -1e30f, 1e30f, NAN, INFINITY, 611, 383};
    constexpr int integers[] = {0, -1, 7, 255, 256, INT_MAX, INT_MIN};
    Random random(1);
    const auto real = [&] { return reals[random.Below(std::size(reals))]; };
    const auto integer = [&] { return integers[random.Below(std::size(integers))]; };
    // Written straight into the slots, 40 for each type, with a fixed seed so that a failure
    // repeats. Most stay at (0, 383), on the field, so that their other fields get used in
    // drawing.
    for (int i = 0; i < 40 * QX_NUM; i++)
        sim.parts[i] = {
            i % QX_NUM,       integer(), integer(), i % 3 ? 0 : real(), i % 5 ? 383 : real(), real(), real(), real(),
            {real(), real()}, 0,         integer(), integer(),          unsigned(integer())};
    // Set by hand because these particles bypassed the normal creation, and slots above this index
    // would not be drawn.
    sim.lastActiveIndex = 40 * QX_NUM - 1;
    for (const RenderPreset& preset : Renderer::presets) {
        ren.ApplyPreset(preset);
        Draw();
        EXPECT_GT(LitPixels(), 0);
        EXPECT_TRUE(std::ranges::all_of(screen.Pixels(), [](Pixel pixel) { return pixel <= 0xFFFFFF; }));
    }
    sim.ClearSim();
}
