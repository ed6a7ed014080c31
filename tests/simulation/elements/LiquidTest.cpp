/*
 * Checks how liquids react, mix, dissolve, boil and stick, and how soap particles join into
 * bubbles. Reactions between a few particles use single updates, while boiling, dissolving and
 * blowing bubbles run whole frames in a prepared scene. A soap particle keeps the slots of its
 * neighbours in tmp and tmp2 and the validity of these links in ctype, and the Soap fixture builds
 * and measures such rings by hand.
 */
#include "simulation/Soap.h"
#include "support/FieldTest.h"

namespace {

using Liquids = FieldTest;

TEST_F(Liquids, OnlyDistilledWaterPutsOutBurningWater)
{
    Particle& fire = Put(101, 100, QX_FIRE);
    fire.ctype = QX_WATR;
    // Distilled water must come last, because it removes the flame that the other three have to
    // leave burning.
    for (const int type : {QX_WATR, QX_SLTW, QX_CBNW, QX_DSTW}) {
        Update(Put(100, 100, type));
        EXPECT_EQ(fire.type, type == QX_DSTW ? QX_NONE : QX_FIRE) << type;
        sim.DeletePartAt(100, 100);
    }
}

TEST_F(Liquids, FizzSpreadsSoThatAllOfItCountsDownTogether)
{
    HoldStill();
    Fill(100, 100, 104, 100, QX_CBNW);
    At(102, 100).tmp = 10;
    Run(3);
    for (int x = 100; x <= 104; x++)
        EXPECT_EQ(At(x, 100).tmp, 7) << x;
}

TEST_F(Liquids, GlowShowsPressureAndMotion)
{
    Particle& glow = Put(100, 100, QX_GLOW);
    sim.PressureAt(100, 100) = 4.1f;
    glow.vx = -2;
    Update(glow);
    const ParticleLook look = LookOf(glow);
    // The pressure of 4.1 adds 65 to green, and a speed of 2 adds 128 to blue although it is
    // negative.
    EXPECT_EQ(std::tuple(look.colR, look.colG, look.colB), std::tuple(72, 64 + 65, 64 + 128));
    EXPECT_EQ(std::tuple(look.fireR, look.fireG, look.fireB), std::tuple(0, 1, 2));
}

TEST_F(Liquids, AcidPaysForWhatItDissolvesAndSparesWhatIsBehindGlass)
{
    Particle& acid = Put(100, 100, QX_ACID);
    Particle& exposed = Put(99, 100, QX_PSTE);
    Put(101, 100, QX_GLAS);
    Particle& shielded = Put(102, 100, QX_PSTE);
    acid.temp = 300;
    // False means that the paste behind the glass never changed. The exposed paste dissolves
    // during the same updates.
    EXPECT_FALSE(UpdateUntilChanged(acid, shielded));
    EXPECT_EQ(exposed.type, QX_NONE);
    // Fresh acid has a life of 75, and dissolving one particle costs one unit.
    EXPECT_EQ(acid.life, 74);
    EXPECT_EQ(acid.temp, 300 + (60 - 20) * 7);

    // Acid this weak is used up, so its next update ends it.
    acid.life = 50;
    EXPECT_EQ(Update(acid), Step::End);
    EXPECT_EQ(acid.type, QX_NONE);
}

TEST_F(Liquids, AcidEvensOutItsStrength)
{
    Particle& strong = Put(100, 100, QX_ACID);
    Particle& weak = Put(102, 99, QX_ACID);
    weak.life = 41;
    UpdateUntilChanged(strong, strong);
    // The life is shared out evenly: (75 + 41) / 2 = 58.
    EXPECT_EQ(strong.life, 58);
    EXPECT_EQ(weak.life, 58);
}

TEST_F(Liquids, BizarreMatterPaintsAndTurnsLightIntoElectrons)
{
    Particle& bizarre = Put(100, 100, QX_BIZRS);
    Particle& canvas = Put(102, 102, QX_DMND);
    // The photon shares the pixel with the bizarre matter.
    Particle& light = Put(100, 100, QX_PHOT);
    bizarre.dcolour = 0xFF0000FF;
    Update(bizarre);
    // One update applies about a twentieth of the paint: 255 / 20 is 12.75, cut to 12 or 0x0C.
    EXPECT_EQ(canvas.dcolour, 0x0C00000Cu);
    EXPECT_EQ(light.type, QX_ELEC);
    EXPECT_EQ(light.ctype, 0);

    bizarre.vx = -2;
    const ParticleLook look = LookOf(bizarre);
    // Blue exceeds 255 because LookOf returns the channels before any clamping.
    EXPECT_EQ(std::tuple(look.colR, look.colG, look.colB), std::tuple(49, 249, 299));
    EXPECT_EQ(std::tuple(look.fireR, look.fireG, look.fireB), std::tuple(18, 98, 118));
}

TEST_F(Liquids, GelClingsUntilItIsSaturated)
{
    Particle& gel = Put(100, 100, QX_GEL);
    Put(102, 100, QX_DMND);
    Update(gel);
    // The diamond lies two pixels away, which gives a pull of about 0.33 towards it.
    EXPECT_NEAR(gel.vx, 2 * 5 * (0.5 - 3.5 / 7.5), 1e-6);

    // One unit short of full, the gel can take in only one of the three drops. After that it must
    // not cling to the diamond any more.
    gel.tmp = 99;
    Fill(99, 99, 99, 101, QX_WATR);
    UpdateUntilChanged(gel, gel);
    EXPECT_EQ(Count(QX_WATR), 2);
    gel.vx = 0;
    Update(gel);
    EXPECT_EQ(gel.vx, 0);
}

TEST_F(Liquids, WaterBoilsOnLavaAndTheSteamCondensesUnderAColdLid)
{
    // A closed chamber: a lid of cool metal, and a layer of water on lava.
    sim.CreateWallBox(96, 96, 123, 99, WL_WALL);
    sim.CreateWallBox(96, 140, 123, 143, WL_WALL);
    sim.CreateWallBox(96, 96, 99, 143, WL_WALL);
    sim.CreateWallBox(120, 96, 123, 143, WL_WALL);
    Fill(100, 100, 119, 103, QX_METL);
    Fill(100, 137, 119, 139, QX_LAVA);
    Fill(100, 136, 119, 136, QX_WATR);

    const auto water = [&] { return Count(QX_WATR) + Count(QX_WTRV) + Count(QX_DSTW); };
    EXPECT_GE(RunUntil(100, [&] { return Count(QX_WTRV) == 20; }), 0);
    // Stops at the first condensed drop, but also as soon as any water is lost or gained; the
    // count below tells the two apart.
    const int condensed = RunUntil(300, [&] { return water() != 20 || Count(QX_DSTW) > 0; });
    EXPECT_GE(condensed, 0);
    EXPECT_EQ(water(), 20);
}

TEST_F(Liquids, SaltDissolvesInAPool)
{
    sim.CreateWallBox(96, 140, 123, 143, WL_WALL);
    sim.CreateWallBox(96, 100, 99, 143, WL_WALL);
    sim.CreateWallBox(120, 100, 123, 143, WL_WALL);
    Fill(100, 125, 119, 139, QX_WATR);
    Fill(108, 120, 111, 121, QX_SALT);
    EXPECT_GE(RunUntil(6000, [&] { return Count(QX_SALT) == 0; }), 0);
    // Each of the 8 grains of salt becomes a drop of salt water, so the 300 drops of the pool grow
    // to 308 and none is lost.
    EXPECT_EQ(Count(QX_WATR) + Count(QX_SLTW), 20 * 15 + 8);
    EXPECT_GE(Count(QX_SLTW), 8);
}

class Soap : public FieldTest {
protected:
    // The ctype of a soap particle whose links are both set; RingLength accepts exactly this
    // value.
    static constexpr int Linked = SOAP_FILM | SOAP_LINKS;

    int SlotOf(const Particle& part) const { return int(&part - sim.parts.data()); }

    /// A bubble of three whose time of grace is over. Returns the one at (100, 100).
    Particle& PutRing()
    {
        Particle* ring[] = {&Put(100, 100, QX_SOAP), &Put(103, 100, QX_SOAP), &Put(103, 103, QX_SOAP)};
        for (int i = 0; i < 3; i++) {
            ring[i]->ctype = Linked;
            // The tmp field names the next particle and tmp2 the previous one, so slot 0 points to
            // 1 and 2, slot 1 to 2 and 0, and slot 2 to 0 and 1.
            ring[i]->tmp = SlotOf(*ring[(i + 1) % 3]);
            ring[i]->tmp2 = SlotOf(*ring[(i + 2) % 3]);
        }
        return *ring[0];
    }

    /// The number of particles in the bubble; 0 when the chain is not closed.
    int RingLength(const Particle& start) const
    {
        const Particle* soap = &start;
        // Follows tmp from slot to slot until it returns to the start. The limit of 1000 ends a
        // walk caught in a loop that does not contain the start. The tmp of a linked particle must
        // be a valid slot, because it is used as an index unchecked.
        for (int length = 1; length < 1000 && soap->type == QX_SOAP && soap->ctype == Linked; length++)
            if (soap = &sim.parts[soap->tmp]; soap == &start)
                return length;
        return 0;
    }
};

TEST_F(Soap, PressureBlowsBubbles)
{
    HoldStill();
    // Freezes the air, so that the pressure of 1 written below lasts for the whole run.
    sim.air.airMode = AIR_NO_UPDATE;
    for (auto& row : sim.airPressure)
        row.fill(1);
    Fill(300, 200, 309, 209, QX_SOAP);
    const auto hasBubble = [&] {
        // The 10 * 10 pixels of soap are the first particles of the field and so fill slots 0 to
        // 99.
        return std::any_of(&sim.parts[0], &sim.parts[100],
                           [&](const Particle& soap) { return soap.life == 0 && RingLength(soap) >= 10; });
    };
    EXPECT_GT(RunUntil(500, hasBubble), 0);
}

TEST_F(Soap, APairLinksUpButIsNoBubble)
{
    Particle& first = Put(100, 100, QX_SOAP);
    Particle& second = Put(101, 100, QX_SOAP);
    sim.PressureAt(100, 100) = -0.6f;
    for (Particle* soap : {&first, &second, &first, &second})
        Update(*soap);
    // Each points to the other, so the chain closes after two steps.
    EXPECT_EQ(RingLength(first), 2);

    // Ends the time of grace. The next update must then undo the pair, since two particles enclose
    // nothing.
    first.life = 0;
    Update(first);
    EXPECT_EQ(second.ctype & SOAP_NEXT, 0);
}

TEST_F(Soap, ABubbleBurstsOnAllButGlassAndGasUnlessFrozen)
{
    // A length of 0 means that the ring burst, and 3 that it held. The last row repeats the first
    // at 0 K.
    const struct {
        int touching;
        float kelvin;
        int length;
    } cases[] = {{QX_WATR, 300, 0}, {QX_GLAS, 300, 3}, {QX_O2, 300, 3}, {QX_WATR, 0, 3}};
    for (const auto& [touching, kelvin, length] : cases) {
        sim.ClearSim();
        Particle& soap = PutRing();
        soap.temp = kelvin;
        Put(98, 100, touching);
        Update(soap);
        EXPECT_EQ(RingLength(soap), length) << touching << ' ' << kelvin;
    }
}

TEST_F(Soap, ABubbleTakesInFreeFilmUnlessSoapIsAGas)
{
    for (const int state : {ST_LIQUID, ST_GAS}) {
        sim.ClearSim();
        sim.elements[QX_SOAP].State = state; // as a script may set it
        Particle& soap = PutRing();
        // Film without links is free to join, which makes the ring four long. When soap counts as
        // a gas, it must stay at three.
        Put(98, 100, QX_SOAP).ctype = SOAP_FILM;
        Update(soap);
        EXPECT_EQ(RingLength(soap), state == ST_GAS ? 3 : 4) << state;
    }
}

TEST_F(Soap, ALinkToAnythingButSoapIsAbsent)
{
    Particle& bystander = Put(200, 200, QX_DMND);
    bystander.ctype = Linked;
    Particle& soap = Put(100, 100, QX_SOAP);
    // The diamond carries the flags of linked soap but is no soap, and -1 and NPART lie just
    // outside the valid slots. Each must be treated as no link, without touching the bystander.
    for (const int link : {SlotOf(bystander), -1, NPART}) {
        soap.ctype = Linked;
        soap.tmp = soap.tmp2 = link;
        Update(soap);
        EXPECT_EQ(soap.ctype, 0);
    }
    EXPECT_EQ(bystander.ctype, Linked);
    EXPECT_EQ(bystander.vx, 0);
}

TEST_F(Soap, WashesOffPaintAndCarriesOil)
{
    Particle& soap = Put(100, 100, QX_SOAP);
    Particle& oil = Put(101, 100, QX_OIL);
    soap.vy = 1;
    oil.dcolour = 0xFF808080;
    Update(soap);
    // Each channel keeps 85 percent, rounded down: 255 becomes 216 or 0xD8, and 128 becomes 108 or
    // 0x6C.
    EXPECT_EQ(oil.dcolour, 0xD86C6C6Cu);
    EXPECT_FLOAT_EQ(oil.vy, 0.225f);
    EXPECT_EQ(soap.vy, oil.vy);
}

} // namespace
