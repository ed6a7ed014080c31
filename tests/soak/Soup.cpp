/*
 * Fills one crowded patch of a field with random matter, then keeps disturbing, stepping and
 * sometimes drawing it. The constructor chooses the patch and the staples, spoils some elements in
 * a third of the soups, and lays down the first layers. From then on RunFrame runs weighted deeds
 * through Meddle, and these take their places, types and values from the helpers at the end. All
 * of them share one Dice, so adding, dropping or reordering a single draw changes what a given
 * seed does from there on.
 */
#include "soak/Soup.h"

#include "simulation/save/GameSave.h"
#include "simulation/tools/SimTool.h"
#include "support/Scenes.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace {

constexpr int PatchWidth = 96, PatchHeight = 64;
/// How far strokes may leave the patch, and so the field.
constexpr int Overshoot = 8;

/// Elements that only work together, and that chance would seldom bring together.
constexpr std::array<int, 5> kits[] = {
    {QX_PSTN, QX_FRME, QX_PSCN, QX_NSCN, QX_BTRY}, {QX_PIPE, QX_PPIP, QX_PRTI, QX_PRTO, QX_STOR},
    {QX_PHOT, QX_GLAS, QX_FILT, QX_ARAY, QX_METL}, {QX_STKM, QX_FIGH, QX_LIGH, QX_TESC, QX_BRCK},
    {QX_SOAP, QX_WATR, QX_CLNE, QX_CRAY, QX_PSCN},
};

/// At either end of the room, or between.
int PlacePatch(Dice& dice, int room)
{
    // The third place is drawn even when an end is picked, so the number of draws stays the same.
    // With a room of 500 the choices are 0, 500 and something from 0 to 499.
    const int places[] = {0, room, dice.Below(room)};
    return dice.Pick(places);
}

} // namespace

// Members are made in the header's order, so the dice exist before the patch is drawn with them.
Soup::Soup(int seed)
    : dice(seed), sim(std::make_unique<Simulation>(seed)), patch{PlacePatch(dice, XRES - PatchWidth),
                                                                 PlacePatch(dice, YRES - PatchHeight)}
{
    if (dice.OneIn(3))
        std::ranges::copy(dice.Pick(kits), std::back_inserter(staples));
    // A kit of 5 gets 2 random elements for company; without a kit there are 3 to 24. The list
    // must not stay empty, since AnyType and SpoilElement pick from it. Repeats may occur and make
    // an element likelier.
    for (int count = staples.empty() ? dice.Between(3, 24) : 2; count > 0; count--)
        staples.push_back(dice.Below(QX_BUILTIN_COUNT));
    if (dice.OneIn(3))
        for (std::size_t count = 3 * staples.size(); count > 0; count--)
            SpoilElement();
    // Follows the spoiling, so that the rules are built with the changed elements in place.
    sim->BuildMoveRules();
    ChangePhysics();
    ChangeDisplay();
    for (int layer = 0; layer < 8; layer++) {
        DrawParticles();
        Scatter();
    }
}

void Soup::RunFrame()
{
    for (int count = dice.Below(5); count > 0; count--)
        Meddle();
    TickReproducibly(*sim);
    if (dice.OneIn(4)) {
        // Scripts also run between the step and the drawing.
        SpoilParticles();
        renderer.ClearScreen();
        renderer.ComposeFrame();
        renderer.FinishFrame();
    }
}

void Soup::Meddle()
{
    // The weights add up to 136, so Remember is about one deed in 136. PickByWeight walks the
    // table in order: a roll of 32 loses 10, then 20, and the 2 left is below 6, which gives
    // DrawWalls.
    static constexpr struct {
        int weight;
        void (Soup::*run)();
    } deeds[] = {
        {10, &Soup::Scatter},   {20, &Soup::DrawParticles}, {6, &Soup::DrawWalls},     {15, &Soup::ApplyTool},
        {4, &Soup::Decorate},   {4, &Soup::Flood},          {15, &Soup::Spark},        {20, &Soup::SpoilParticles},
        {15, &Soup::SpoilArea}, {6, &Soup::SteerFigures},   {2, &Soup::PutSign},       {1, &Soup::Remember},
        {1, &Soup::Undo},       {2, &Soup::CopyAndPaste},   {3, &Soup::ChangePhysics}, {8, &Soup::ChangeDisplay},
        {4, &Soup::Blow},
    };
    (this->*dice.PickByWeight(deeds).run)();
}

// What the user does

void Soup::Scatter()
{
    constexpr int placements[] = {PlaceNormally, PlaceByDrawing, PlaceForced};
    const int placement = dice.Pick(placements);
    for (int count = 0; count < 200; count++) {
        const auto [x, y] = AnyPoint();
        sim->CreatePart(placement, x, y, AnyType());
    }
}

void Soup::DrawParticles()
{
    const auto [from, to, brush] = AnyStroke();
    const int type = AnyType();
    const int flags = dice.OneIn(5) ? dice.Below(4) : 0;
    sim->replaceModeElement = dice.OneIn(2) ? ElementPart(AnyType()) : QX_NONE;
    // Two of the four rolls fall to the default, so half of the strokes are dabs that use only the
    // starting point.
    switch (dice.Below(4)) {
    case 0: return sim->CreateLine(from.x, from.y, to.x, to.y, type, brush, flags);
    case 1: return sim->CreateBox(from.x, from.y, to.x, to.y, type, flags);
    default: return sim->CreateParts(from.x, from.y, type, brush, flags);
    }
}

void Soup::DrawWalls()
{
    const auto [from, to, brush] = AnyStroke();
    const int wall = dice.Below(WallTypeCount);
    switch (dice.Below(5)) {
    case 0: return sim->CreateWallBox(from.x, from.y, to.x, to.y, dice.OneIn(2) ? wall : WL_NONE);
    case 1: return sim->CreateWallLine(from.x, from.y, to.x, to.y, 0, 0, wall);
    default: return sim->CreateWalls(from.x, from.y, 0, 0, wall, &brush);
    }
}

void Soup::ApplyTool()
{
    constexpr float strengths[] = {0.1f, 1, 10, 1000};
    const auto [from, to, brush] = AnyStroke();
    const int tool = dice.Below(int(sim->tools.size()));
    // One strength in 30 comes from HostileFloat and may even be infinite or NaN.
    const float strength = dice.OneIn(30) ? HostileFloat() : dice.Pick(strengths);
    switch (dice.Below(3)) {
    case 0: return sim->ToolLine(from.x, from.y, to.x, to.y, tool, strength, brush);
    case 1: return sim->ToolBox(from.x, from.y, to.x, to.y, tool, strength);
    default: return sim->ToolBrush(from.x, from.y, tool, brush, strength);
    }
}

void Soup::Blow()
{
    const auto [x, y] = AnyPoint();
    // AnyPoint may lie outside the field, and the grids below are indexed directly by cell, so
    // such a point must be dropped first.
    if (!InField(x, y))
        return;
    sim->CreateWall(x, y, WL_FAN);
    for (CellGrid<float>* grid : {&sim->fanVelocityX, &sim->fanVelocityY})
        (*grid)[y / CELL][x / CELL] = float(dice.Between(-300, 300)) / 10;
}

void Soup::Decorate()
{
    const auto [from, to, brush] = AnyStroke();
    const Decoration decoration{HostileInt(), HostileInt(), HostileInt(), HostileInt(), dice.Below(DECO_CLEAR + 2)};
    switch (dice.Below(3)) {
    case 0: return sim->DecoLine(from.x, from.y, to.x, to.y, decoration, brush);
    case 1: return sim->DecoBox(from.x, from.y, to.x, to.y, decoration);
    default: return sim->DecoBrush(from.x, from.y, decoration, brush);
    }
}

/// Not over empty space, where one flood would make the rest of the run a hundred times slower.
void Soup::Flood()
{
    const auto [x, y] = AnyPoint();
    if (sim->WallAt(x, y))
        sim->FloodWalls(x, y, dice.Below(WallTypeCount), MatchStart);
    else if (const MapCell start = sim->MatterAt(x, y))
        sim->FloodParts(x, y, AnyType(), start.Type(), REPLACE_MODE);
}

void Soup::Spark()
{
    const auto [from, to, brush] = AnyStroke();
    sim->CreateBox(from.x, from.y, to.x, to.y, QX_SPRK, 0);
}

void Soup::SteerFigures()
{
    constexpr int AllControls = CONTROL_LEFT | CONTROL_RIGHT | CONTROL_UP | CONTROL_DOWN;
    constexpr int figures[] = {QX_STKM, QX_STKM2, QX_FIGH};
    const auto [x, y] = AnyPoint();
    sim->CreatePart(PlaceByDrawing, x, y, dice.Pick(figures));
    // Each control is on or off by its own bit, so opposite ones may be held together. Both states
    // are set, whichever figure was placed.
    for (FigureState* figure : {&sim->player, &sim->player2})
        figure->control = dice.Next() & AllControls;
}

void Soup::PutSign()
{
    constexpr const char* texts[] = {"{p}", "{t}", "{c:1|link}", "{t:|}", "{c:", "", "\b", "\x0F\x01", "two\nlines"};
    const auto [x, y] = AnyPoint();
    const char* text = dice.Pick(texts);
    sim->signs.emplace_back(text, x, y, dice.Below(4));
}

void Soup::Remember()
{
    snapshot = sim->CreateSnapshot();
}

void Soup::Undo()
{
    // There is nothing to restore until Remember has run. The snapshot is kept afterwards, so
    // several undos may return to the same state, even from many frames later.
    if (snapshot)
        sim->Restore(*snapshot);
}

/// Whatever is on the field must give a save that can be read again: a ParseException fails the test.
void Soup::CopyAndPaste()
{
    constexpr Matrix2D turns[] = {MakeMatrix(1, 0, 0, 1), MakeMatrix(0, 1, -1, 0), MakeMatrix(-1, 0, 0, 1)};
    const bool whole = dice.OneIn(3);
    GameSave save =
        whole ? *sim->Save() : *sim->SaveArea(patch.x, patch.y, patch.x + PatchWidth - 1, patch.y + PatchHeight - 1);
    // One copy in four skips the encoding, so saves straight from the field are loaded as well.
    if (dice.Chance(3, 4))
        save = GameSave(save.Encode());
    if (whole) {
        sim->ClearSim();
        sim->Load(&save);
        return;
    }
    const Matrix2D turn = dice.Pick(turns);
    // The shift is up to one cell each way, so the contents need not line up with the cells any
    // more.
    save.Transform(turn, {float(dice.Between(-CELL, CELL)), float(dice.Between(-CELL, CELL))});
    const auto [x, y] = AnyPoint();
    sim->LoadAt(x - PatchWidth / 2, y - PatchHeight / 2, &save);
}

/// Each mode also takes the first value beyond its range.
void Soup::ChangePhysics()
{
    sim->gravityMode = dice.Below(GRAVITY_RADIAL + 2);
    sim->air.airMode = dice.Below(AIR_NO_UPDATE + 2);
    sim->SetEdgeMode(dice.Below(EDGE_SOLID + 2));
    sim->legacyEnable = dice.OneIn(4);
    sim->ambientHeatEnabled = dice.OneIn(3);
    sim->waterEqualisation = dice.OneIn(3);
    sim->prettyPowders = dice.OneIn(2);
    // Neither call asks whether gravity is running already, so both must bear being made twice in
    // a row.
    if (dice.OneIn(4))
        sim->gravity.Start();
    else
        sim->gravity.Stop();
    if (dice.OneIn(4))
        sim->air.Invert();
}

void Soup::ChangeDisplay()
{
    constexpr unsigned renderModes[] = {RENDER_EFFE, RENDER_FIRE, RENDER_GLOW, RENDER_BLUR, RENDER_BLOB, RENDER_BASC};
    renderer.ApplyPreset(dice.Pick(Renderer::presets));
    if (dice.OneIn(2)) {
        renderer.AddRenderMode(dice.Pick(renderModes));
        renderer.AddDisplayMode(dice.Below(DISPLAY_EFFE));
        renderer.SetColourMode(dice.Below(2 * COLOUR_BASC));
    }
    for (bool* setting : {&renderer.gravityZonesEnabled, &renderer.gravityFieldEnabled, &renderer.blackDecorations,
                          &renderer.debugLines, &renderer.zoomEnabled})
        *setting = dice.OneIn(4);
    renderer.decorationsEnabled = dice.Chance(3, 4);
    renderer.gridSize = dice.OneIn(4) ? dice.Below(10) : 0;
    const auto [x, y] = AnyPoint();
    renderer.pointerX = renderer.zoomScopeX = x;
    renderer.pointerY = renderer.zoomScopeY = y;
}

// What scripts and the property tool do

void Soup::SpoilParticles()
{
    for (int count = 0; count < 40; count++) {
        Particle& part = sim->parts[dice.Below(sim->lastActiveIndex + 1)];
        const PropertyDescriptor& property = dice.Pick(Particle::GetPropertyList());
        const std::uint32_t value = HostileValue(property);
        // Free slots are left alone, though a value has been drawn for them. The copy is always
        // four bytes, so each listed property of a particle must be at least that wide.
        if (part.type)
            std::memcpy(&property.In<char>(part), &value, sizeof value);
    }
}

void Soup::SpoilArea()
{
    const auto [x, y] = AnyPoint();
    const PropertyDescriptor& property = dice.Pick(Particle::GetPropertyList());
    sim->FloodProperty(x, y, property, HostileValue(property));
}

void Soup::SpoilElement()
{
    Element& element = sim->elements[dice.Pick(staples)];
    const PropertyDescriptor& property = dice.Pick(Element::GetPropertyList());
    std::uint32_t value = HostileValue(property);
    // Transitions are held between the two named ends, so the value drawn above is replaced.
    if (property.name.ends_with("Transition"))
        value = dice.Between(NoTransition, SpecialTransition);
    const bool isByte = property.kind == PropertyKind::SignedChar || property.kind == PropertyKind::UnsignedChar;
    // A field of one byte gets one byte, so that its neighbours keep their values: on a
    // little-endian machine 257 (0x101) is stored as 1. Strings are skipped, since raw bytes would
    // ruin them.
    if (property.kind != PropertyKind::String)
        std::memcpy(&property.In<char>(element), &value, isByte ? 1 : sizeof value);
    // Flips one flag, from bit 0 up to the highest of PROP_NOCTYPEDRAW: were that bit 17,
    // bit_width would give 18 and the roll 0 to 17.
    if (dice.OneIn(8))
        element.Properties ^= 1 << dice.Below(std::bit_width(unsigned(PROP_NOCTYPEDRAW)));
    if (dice.OneIn(30))
        element.Enabled = 0;
}

// The dice

PixelPoint Soup::AnyPoint()
{
    // For a patch at the left edge x lies between -8 and 104, though its last column is 95.
    // Callers must therefore expect points outside the field.
    return {patch.x + dice.Between(-Overshoot, PatchWidth + Overshoot),
            patch.y + dice.Between(-Overshoot, PatchHeight + Overshoot)};
}

Soup::Stroke Soup::AnyStroke()
{
    // Braces are evaluated from left to right, unlike the arguments of a call, so the draws keep
    // their order with every compiler.
    return {AnyPoint(), AnyPoint(), BrushMask{dice.Below(6), dice.Below(6)}};
}

int Soup::AnyType()
{
    // Three quarters are staples. Of the rest, one in 20 comes from a range that runs up to QX_AIR
    // itself.
    const int type =
        dice.Chance(3, 4) ? dice.Pick(staples) : dice.Below(dice.OneIn(20) ? QX_AIR + 1 : QX_BUILTIN_COUNT);
    return type == QX_LIFE ? WithVariant(type, dice.Below(LifeTypeCount + 1)) : type;
}

/// Mostly the small numbers, elements and slots that make elements act, and otherwise the ends of every range.
int Soup::HostileInt()
{
    constexpr int limits[] = {-1,   255,  256,   257,       0xFFFF,  0x10000, 0x3FFFFFFF,  -256,
                              XRES, YRES, NPART, NPART - 1, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1};
    // Rolls 4 and 5 share the default, so a third of the values are small. Case 2 may give the
    // slot just after the last active one.
    switch (dice.Below(6)) {
    case 0: return dice.Pick(limits);
    case 1: return dice.Next() * 2 + 1;
    case 2: return dice.Below(sim->lastActiveIndex + 2);
    case 3: return AnyType();
    default: return dice.Between(-2, 16);
    }
}

float Soup::HostileFloat()
{
    using Limits = std::numeric_limits<float>;
    constexpr float limits[] = {0,
                                0.5f,
                                XRES,
                                YRES,
                                MAX_TEMP,
                                1e6f,
                                2147483648.0f,
                                1e20f,
                                Limits::min(),
                                Limits::max(),
                                Limits::infinity(),
                                Limits::quiet_NaN()};
    // The inner roll sets the scale, which favours small sizes: 4 gives 0 to 15 eighths, at most
    // 1.875, while 16 reaches 8191.875.
    const float size = dice.OneIn(3) ? dice.Pick(limits) : float(dice.Below(1 << dice.Below(17))) / 8;
    return dice.OneIn(3) ? -size : size;
}

std::uint32_t Soup::HostileValue(const PropertyDescriptor& property)
{
    // The int becomes unsigned with its bits unchanged, so -1 turns into 0xFFFFFFFF and is -1
    // again once copied into an int field.
    return property.kind == PropertyKind::Float ? std::bit_cast<std::uint32_t>(HostileFloat()) : HostileInt();
}
