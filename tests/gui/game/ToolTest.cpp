/*
 * Calls the tools directly on a simulation, without a screen, and checks the particles, walls, air
 * and colours that each gesture leaves. The brush has a radius of 1 unless a test changes it, so
 * one dab covers 3 x 3 pixels. Walls, fans and air are kept in cells of 4 pixels, and their arrays
 * are indexed by row first: the pixel (58, 46) belongs to [11][14]. A strength set on a tool stays
 * for its later gestures in the same test.
 */
#include "ModelFixture.h"
#include "render/Renderer.h"

namespace {

class ToolTest : public ModelFixture {
protected:
    // The caller has to know that matter stands at this point, as an empty cell is not checked
    // for.
    Particle& At(int x, int y) { return sim().parts[sim().MatterAt(x, y).Index()]; }

    Brush brush{{1, 1}};
};

TEST_F(ToolTest, EachKindAnswersOnlyItsOwnGestures)
{
    // What a click, a dab, a line, a box and a fill leave in a hollow of 20 x 20 pixels.
    const std::pair<const char*, std::array<int, 5>> cases[] = {
        {"DEFAULT_QX_WOOD", {0, 9, 21, 15, 400}},
        {"DEFAULT_QX_LIFE_BRAN", {0, 9, 21, 15, 400}},
        {"DEFAULT_QX_FIGH", {1, 0, 0, 0, 0}},
        {"DEFAULT_QX_LIGH", {0, 1, 0, 0, 0}},
    };
    for (const auto& [identifier, counts] : cases) {
        Tool& tool = ToolNamed(identifier);
        // Built anew for each tool, since the lambdas refer to the loop's own variable. Their
        // order has to match the five counts.
        const std::function<void()> gestures[] = {
            [&] {
                tool.Click(sim(), brush, {110, 110});
            },
            [&] {
                tool.Draw(sim(), brush, {110, 110});
            },
            [&] {
                tool.DrawLine(sim(), brush, {110, 110}, {114, 110}, false);
            },
            [&] {
                tool.DrawRect(sim(), brush, {110, 110}, {114, 112});
            },
            [&] {
                tool.FloodFill(sim(), brush, {110, 110});
            },
        };
        for (std::size_t i = 0; i < counts.size(); i++) {
            sim().ClearSim();
            // The diamond ring keeps the fill inside; without it the count would not stop at 400.
            sim().CreateBox(99, 99, 120, 120, QX_DMND);
            sim().CreateBox(100, 100, 119, 119, QX_NONE);
            gestures[i]();
            // Only the element part of the tool number is counted, so that a variant such as BRAN
            // is found under its element.
            EXPECT_EQ(Count(ElementPart(tool.GetToolNumber())), counts[i]) << identifier << ", gesture " << i;
        }
    }
}

TEST_F(ToolTest, LightningAndCoilsGrowWithTheBrush)
{
    brush.SetRadius({2, 3});
    ToolNamed("DEFAULT_QX_TESC").DrawRect(sim(), brush, {50, 50}, {50, 50});
    EXPECT_EQ(At(50, 50).tmp, 27);

    Tool& lightning = ToolNamed("DEFAULT_QX_LIGH");
    brush.SetRadius({10, 10});
    // A strike outside the field must not start the wait between strikes, or the next one would
    // fail.
    lightning.Draw(sim(), brush, {-5, -5});
    lightning.Draw(sim(), brush, {100, 100});
    EXPECT_EQ(std::pair(At(100, 100).life, At(100, 100).temp), std::pair(20, 3000.0f));

    brush.SetRadius({30, 30});
    // Four frames after the last strike are too few and five are enough. Radii of 10 and 10 gave a
    // life of 20, but 30 and 30 give 55, not 60; the temperature is 150 times the life in both
    // cases.
    sim().frameCount += 4;
    lightning.Draw(sim(), brush, {200, 100});
    EXPECT_EQ(Count(QX_LIGH), 1);
    sim().frameCount++;
    lightning.Draw(sim(), brush, {200, 100});
    EXPECT_EQ(std::pair(At(200, 100).life, At(200, 100).temp), std::pair(55, 8250.0f));
}

TEST_F(ToolTest, ARuledLineFromAFanAimsIt)
{
    Tool& fan = ToolNamed("DEFAULT_WL_5");
    fan.DrawRect(sim(), brush, {40, 40}, {59, 47});
    fan.DrawLine(sim(), brush, {200, 40}, {220, 40}, false);
    fan.strength = 10;
    // Starting on a fan, the line sets its direction instead of building. The offset (100, -20) at
    // strength 10 becomes (5, -1), a twentieth, and it reaches the far corner of the connected
    // block.
    fan.DrawLine(sim(), brush, {41, 41}, {141, 21}, false);

    EXPECT_EQ(sim().WallAt(58, 46), WL_FAN);
    EXPECT_FLOAT_EQ(sim().fanVelocityX[11][14], 5);
    EXPECT_FLOAT_EQ(sim().fanVelocityY[11][14], -1);
    EXPECT_EQ(sim().WallAt(141, 21), WL_NONE);
    EXPECT_EQ(sim().WallAt(210, 40), WL_FAN);
    EXPECT_EQ(sim().fanVelocityX[10][52], 0) << "not connected";

    // With the last argument true the same start builds wall again. This column joins the block,
    // which is why the fill that erases from (41, 41) also clears (41, 100).
    fan.DrawLine(sim(), brush, {41, 41}, {41, 100}, true);
    EXPECT_EQ(sim().WallAt(41, 100), WL_FAN);
    ToolNamed("DEFAULT_WL_4").FloodFill(sim(), brush, {300, 300});
    EXPECT_EQ(sim().WallAt(300, 300), WL_NONE);
    ToolNamed("DEFAULT_WL_0").FloodFill(sim(), brush, {41, 41});
    EXPECT_EQ(sim().WallAt(41, 100), WL_NONE);
}

TEST_F(ToolTest, WindBlowsAtTheStartOfTheLineAndStaysInTheField)
{
    Tool& wind = ToolNamed("DEFAULT_UI_WIND");
    wind.DrawLine(sim(), brush, {41, 41}, {51, 21}, true);
    // All 9 pixels of the brush lie in one cell and each adds a hundredth of the offset (10, -20).
    EXPECT_NEAR(sim().airVelocityX[10][10], 9 * 0.1, 1e-5);
    EXPECT_NEAR(sim().airVelocityY[10][10], 9 * -0.2, 1e-5);
    wind.DrawLine(sim(), brush, {611, 383}, {621, 383}, false);
    // At the corner only 2 x 2 of the brush's pixels are inside the field, and this kind of line
    // adds a fifth as much per pixel: 10 x 0.002 = 0.02.
    EXPECT_NEAR(sim().airVelocityX[95][152], 4 * 0.02, 1e-5);
}

TEST_F(ToolTest, HeatUsesTheStrengthAndDecorationTheModelsColour)
{
    Particle &gentle = Put(50, 50, QX_METL), &strong = Put(60, 50, QX_METL);
    Tool& heat = ToolNamed("DEFAULT_TOOL_HEAT");
    heat.Draw(sim(), brush, {50, 50});
    heat.strength = 10;
    heat.DrawRect(sim(), brush, {58, 48}, {62, 52});
    EXPECT_GT(gentle.temp, R_TEMP);
    EXPECT_NEAR(strong.temp - R_TEMP, 10 * (gentle.temp - R_TEMP), 0.01);

    ToolNamed("DEFAULT_DECOR_SET").DrawLine(sim(), brush, {50, 50}, {60, 50}, true);
    // The line coloured both particles; this dab reaches only the first, so the second still shows
    // the colour.
    ToolNamed("DEFAULT_DECOR_CLR").Draw(sim(), brush, {50, 50});
    EXPECT_EQ(strong.dcolour, 0xFFC86432);
    EXPECT_EQ(gentle.dcolour, 0u);
}

TEST_F(ToolTest, SamplingPicksTheElementOrTheColour)
{
    const auto sample = [&](int x, int y) {
        ToolNamed("DEFAULT_UI_SAMPLE").Draw(sim(), brush, {x, y});
        return ActiveTool(LeftTool);
    };
    // Glass and a photon share this pixel, and the photon has to win.
    Put(50, 50, QX_GLAS);
    Put(50, 50, QX_PHOT);
    Put(60, 50, WithVariant(QX_LIFE, 23));
    Put(70, 50, QX_LIFE).ctype = 99;
    EXPECT_EQ(sample(50, 50), "DEFAULT_QX_PHOT");
    EXPECT_EQ(sample(60, 50), "DEFAULT_QX_LIFE_BRAN");
    // An unknown variant, an empty pixel and a point just outside the field must all leave the
    // last choice alone.
    for (const ui::Point nothing : {ui::Point(70, 50), {80, 50}, {612, 384}})
        EXPECT_EQ(sample(nothing.x, nothing.y), "DEFAULT_QX_LIFE_BRAN");

    model->SetColourSelectorVisible(true);
    model->GetRenderer().sampledColour = 0x102030;
    EXPECT_EQ(sample(50, 50), "DEFAULT_QX_LIFE_BRAN");
    EXPECT_EQ(model->GetDecorationColour(), ui::Colour(0x10, 0x20, 0x30));
}

} // namespace

namespace {

TEST_F(ToolTest, OnlyTheSignSampleEraserAndWallsHaveIcons)
{
    for (const char* plain : {"DEFAULT_QX_METL", "DEFAULT_QX_LIGH", "DEFAULT_QX_LIFE_GOL", "DEFAULT_UI_WIND",
                              "DEFAULT_UI_PROPERTY", "DEFAULT_TOOL_HEAT", "DEFAULT_DECOR_SET"})
        EXPECT_FALSE(ToolNamed(plain).GetTexture(26, 14)) << plain;
    for (const char* pictured : {"DEFAULT_QX_NONE", "DEFAULT_WL_1"})
        EXPECT_TRUE(ToolNamed(pictured).GetTexture(26, 14)) << pictured;

    // A grey frame around a glyph written in one colour, with another glyph blended over it. Where the second glyph
    // is empty its blend still dims the first by 255/256: (32, 64, 128) written becomes (31, 63, 127), then (30, 62,
    // 126); written white becomes 254, then 253.
    const std::pair<const char*, std::pair<Pixel, Pixel>> framed[] = {
        {"DEFAULT_UI_SIGN", {0x1E3E7E, 0xFFFFFF}},
        {"DEFAULT_UI_SAMPLE", {0xFDFDFD, 0x64B4FF}},
    };
    for (const auto& [identifier, colours] : framed) {
        const PixelBuffer icon = ToolNamed(identifier).GetTexture(26, 14).value();
        ASSERT_EQ(std::pair(icon.width, icon.height), std::pair(26, 14));
        for (const auto& [x, y] : {std::pair(0, 0), {25, 0}, {0, 13}, {25, 13}, {12, 0}, {0, 6}, {25, 7}})
            EXPECT_EQ(icon.At(x, y), 0x9F9F9Fu) << identifier << " at " << x << ", " << y;
        EXPECT_EQ(icon.At(1, 1), 0u) << identifier;
        // The span only views the pixels, so the icon has to stay alive beside it.
        const std::span<const Pixel> pixels(icon.pixels, std::size_t(26 * 14));
        EXPECT_TRUE(std::ranges::count(pixels, colours.first) && std::ranges::count(pixels, colours.second))
            << identifier;
    }
}

} // namespace
