/*
 * Checks the reactions of nuclear and exotic particles on a simulated field that starts from
 * hand-placed particles. Most cases step a single particle with Update, so that its neighbours
 * change only through it, while Run and RunUntil advance the whole field where a reaction has to
 * spread. Many reactions depend on chance, which is why UpdateUntil retries for thousands of
 * frames and why several results are bounds instead of exact counts. References returned by Put
 * are kept and read after the particle has changed type or place.
 */
#include "support/FieldTest.h"

#include <cmath>
#include <vector>

namespace {

class NuclearTest : public FieldTest {
protected:
    /// Updates the one particle until the condition holds; false when it never does.
    template <typename Condition>
    bool UpdateUntil(Particle& part, Condition condition)
    {
        // Tested before each update, so a condition that already holds costs no update; the last
        // call tells success apart from running out of 20000 frames.
        for (int frame = 0; frame < 20000 && !condition(); frame++)
            Update(part);
        return condition();
    }
};

TEST_F(NuclearTest, PlutoniumIsStableUntilNeutronsStartAChainReaction)
{
    Fill(276, 176, 323, 223, QX_DMND); // holds the fuel together
    // Hollowing out the diamond block leaves a wall four cells thick around a 40 by 40 chamber,
    // hence the 1600 particles counted below.
    Fill(280, 180, 319, 219, QX_NONE);
    Fill(280, 180, 319, 219, QX_PLUT);
    Run(20);
    EXPECT_EQ(Count(QX_PLUT), 1600);
    for (int n = 0; n < 10; n++)
        Put(300, 200, QX_NEUT);
    EXPECT_GT(RunUntil(300, [&] { return Count(QX_PLUT) < 400; }), 0);
    EXPECT_GT(Count(QX_NEUT), 200);
    EXPECT_GT(Count(QX_URAN), 0); // what one split in nine leaves
}

TEST_F(NuclearTest, NeutronsTransmute)
{
    // Each pair is the type before and after a neutron passes.
    const std::pair<int, int> cases[] = {
        {QX_WATR, QX_DSTW}, {QX_PLNT, QX_WOOD}, {QX_COAL, QX_WOOD}, {QX_ACID, QX_ISOZ},
        {QX_DUST, QX_FWRK}, {QX_GUNP, QX_DUST}, {QX_NITR, QX_DESL}, {QX_PLEX, QX_GOO},
        {QX_OIL, QX_GAS},   {QX_DESL, QX_GAS},  {QX_DYST, QX_YEST}, {QX_YEST, QX_DYST},
    };
    int x = 100;
    for (const std::pair<int, int>& c : cases) {
        Particle& matter = Put(x += 10, 100, c.first);
        // Only the neutron is updated, and it starts in the same cell as the matter. Stopping at
        // the first change matters, because some products react too: NITR becomes DESL, which
        // another hit could turn into GAS. The returned flag is dropped, since the type check
        // below fails anyway when nothing happened.
        UpdateUntil(Put(x, 100, QX_NEUT), [&] { return matter.type != c.first; });
        EXPECT_EQ(matter.type, c.second) << c.first;
    }
}

TEST_F(NuclearTest, DenseDeuteriumFusesIntoManyNeutrons)
{
    Put(101, 100, QX_DEUT).life = 500;
    ASSERT_TRUE(UpdateUntil(Put(100, 100, QX_NEUT), [&] { return Count(QX_DEUT) == 0; }));
    EXPECT_EQ(Count(QX_NEUT), 11);
    EXPECT_EQ(At(101, 100).temp, MAX_TEMP);
    EXPECT_EQ(sim.PressureAt(101, 100), 60);
}

TEST_F(NuclearTest, DeuteriumSwellsAndShrinksWithoutLosingAny)
{
    HoldStill();
    sim.legacyEnable = 1;
    // One hundred particles that must add up to 1100 below, so each starts with a life of 10 and
    // counts as 10 + 1.
    Fill(100, 100, 109, 109, QX_DEUT);
    const auto settleAt = [&](float kelvin) {
        int amount = 0;
        // Run sits in the loop's increment, so the temperature is forced on every slot before each
        // frame and reactions cannot let it drift.
        for (int frame = 0; frame < 30; frame++, Run())
            for (int i = 0; i <= sim.lastActiveIndex; i++)
                sim.parts[i].temp = kelvin;
        // A particle stands for itself plus the amount stored in its life. Swelling turns stored
        // life into particles and shrinking does the reverse, so this sum must stay constant.
        for (int i = 0; i <= sim.lastActiveIndex; i++)
            amount += sim.parts[i].type == QX_DEUT ? sim.parts[i].life + 1 : 0;
        EXPECT_EQ(amount, 1100) << kelvin;
        return Count(QX_DEUT);
    };
    EXPECT_GT(settleAt(3000), 200);
    // Continues with the field that the hot run left, so more than 200 particles have to merge
    // into fewer than 100.
    EXPECT_LT(settleAt(-1), 100);
}

TEST_F(NuclearTest, QuartzScattersWhiteLightIntoOneColour)
{
    Put(100, 100, QX_QRTZ);
    Particle& photon = Put(100, 100, QX_PHOT);
    EXPECT_EQ(LookOf(photon), (ParticleLook{FIRE_ADD | PMODE_ADD, 255, 192, 192, 192, 100, 192, 192, 192}));
    Update(photon);
    const int band = photon.ctype;
    // Dividing by the lowest set bit shifts the band down to bit 0, so this holds for five
    // adjacent bits at any position: 0x3E0 / 0x20 = 0x1F.
    EXPECT_EQ(band / (band & -band), 0x1F);
    EXPECT_NEAR(std::hypot(photon.vx, photon.vy), 3, 1e-5);
    // The photon is still on the quartz, but light that already has one colour must keep it.
    Update(photon);
    EXPECT_EQ(photon.ctype, band);
    photon.ctype = 1 << 30;
    EXPECT_EQ(Update(photon), Step::End);
}

TEST_F(NuclearTest, ElectronsReactWithWhatIsNear)
{
    // Absorbed means that the electron is gone after its single update. The two NBLE rows differ
    // only in the electron's temperature: at 500 it leaves a spark, at 3000 nothing happens.
    const struct {
        int type;
        float temp;
        int result;
        bool absorbed;
    } cases[] = {{QX_METL, 500, QX_SPRK, true}, {QX_NBLE, 500, QX_SPRK, true}, {QX_NBLE, 3000, QX_NBLE, false},
                 {QX_NEUT, 500, QX_H2, false},  {QX_DEUT, 500, QX_DEUT, true}, {QX_GLAS, 500, QX_GLAS, true}};
    int x = 100;
    for (const auto& c : cases) {
        // The first declarator is complete before the second starts, so x + 2 uses the raised x:
        // 110 and 112 in the first round. The electron thus has to reach across an empty cell.
        Particle &other = Put(x += 10, 100, c.type), &electron = Put(x + 2, 100, QX_ELEC);
        electron.temp = c.temp;
        Update(electron);
        EXPECT_EQ(other.type, c.result) << x;
        EXPECT_EQ(electron.type == QX_NONE, c.absorbed) << x;
    }
    // Counted once over the whole field, so this is the total for all six rows.
    EXPECT_EQ(Count(QX_EMBR), 8);
}

TEST_F(NuclearTest, PressureHeatsUraniumAndSuctionDecaysTheIsotope)
{
    Particle &uranium = Put(100, 100, QX_URAN), &isotope = Put(200, 100, QX_ISOZ);
    uranium.temp = 300;
    sim.PressureAt(100, 100) = 20;
    Update(uranium);
    EXPECT_FLOAT_EQ(uranium.temp, 303);

    const auto decayed = [&] { return isotope.type == QX_PHOT; };
    // The same isotope has to survive 20000 updates here before suction is applied, which shows
    // that the pressure alone makes the difference.
    EXPECT_FALSE(UpdateUntil(isotope, decayed));
    sim.PressureAt(200, 100) = -100;
    EXPECT_TRUE(UpdateUntil(isotope, decayed));
}

TEST_F(NuclearTest, AntimatterAnnihilatesThreeParticles)
{
    Fill(98, 101, 102, 101, QX_WOOD);
    Fill(98, 99, 102, 99, QX_WOOD);
    Put(99, 100, QX_DMND);
    EXPECT_EQ(Update(Put(100, 100, QX_AMTR)), Step::End);
    // Ten pieces of wood were laid, so three are gone; the pressure of -6 below amounts to -2 for
    // each.
    EXPECT_EQ(Count(QX_WOOD), 7);
    EXPECT_EQ(sim.PressureAt(100, 100), -6);
}

TEST_F(NuclearTest, WarpSwapsPlacesWithMatter)
{
    Put(99, 100, QX_DMND);
    Particle &brick = Put(101, 100, QX_BRCK), &warp = Put(100, 100, QX_WARP);
    const int life = warp.life;
    ASSERT_TRUE(UpdateUntil(warp, [&] { return warp.x != 100; }));
    // Comparing addresses proves that the same two particles traded cells, which a check of types
    // alone would not.
    EXPECT_EQ(&At(100, 100), &brick);
    EXPECT_EQ(&At(101, 100), &warp);
    EXPECT_EQ(warp.life, life + 4);
}

TEST_F(NuclearTest, ASingularityBurstsByWhatItSwallowed)
{
    Put(101, 100, QX_SAND);
    Particle& singularity = Put(100, 100, QX_SING);
    singularity.life = 100, singularity.tmp = 79;
    ASSERT_TRUE(UpdateUntil(singularity, [&] { return Count(QX_SAND) == 0; }));
    EXPECT_EQ(singularity.life, 103);
    singularity.life = 0;
    EXPECT_EQ(Update(singularity), Step::End);
    // The sand raised tmp from 79 to 80. The count fits the area of a circle with radius tmp / 8:
    // 80 / 8 = 10 and 3.14159 * 100 gives 314.
    EXPECT_EQ(Count(QX_PHOT) + Count(QX_NEUT) + Count(QX_ELEC), 314);
    // Pressure cells are 4 pixels wide, so this reads the diagonal neighbour of the singularity's
    // own cell.
    EXPECT_EQ(sim.PressureAt(104, 96), 80);
}

TEST_F(NuclearTest, TheRaysOfABurstTakeARandomDirectionAndSpeed)
{
    Particle& singularity = Put(100, 100, QX_SING);
    singularity.life = 0, singularity.tmp = 16; // a radius of 2: 12 rays
    // The copy has to be taken before the update, so that it yields the same numbers the burst is
    // about to draw.
    Random copy = sim.rng;
    std::vector<int> draws(400);
    for (int& draw : draws)
        draw = copy.Next();
    Update(singularity);

    int rays = 0;
    for (int i = 0; i <= sim.lastActiveIndex; i++) {
        const Particle& ray = sim.parts[i];
        if (ray.type != QX_PHOT && ray.type != QX_NEUT && ray.type != QX_ELEC)
            continue;
        rays++;
        // Three draws in a row give its life, its direction (in double precision) and its speed (in single).
        bool found = false;
        // Other draws may lie between those of two rays, so each position in the sequence is tried
        // as a start.
        for (std::size_t j = 0; j + 2 < draws.size() && !found; j++) {
            // The comparison below is exact, so every rounding step counts: the draw is rounded to
            // single precision before the product is taken in double. Converting before doubling
            // also keeps a large draw from overflowing int.
            const double direction = double(float(draws[j + 1]) * 2) * 1.462918079948384e-9;
            const float speed = float(draws[j + 2]) * 2.3283064e-9f;
            found = draws[j] % 300 == ray.life && ray.vx == float(std::cos(direction) * speed) &&
                    ray.vy == float(std::sin(direction) * speed);
        }
        EXPECT_TRUE(found) << i;
    }
    EXPECT_EQ(rays, 12);
    EXPECT_EQ(sim.PressureAt(96, 104), 16);
}

TEST_F(NuclearTest, ExoticMatterMimicsWhenExcitedAndWarpsWhenOvercharged)
{
    Put(99, 100, QX_DMND);
    Put(101, 100, QX_WATR);
    Particle& excited = Put(100, 100, QX_EXOT);
    excited.life = 1500;
    // The change is due on update 245 exactly, so the type is checked on both sides of it.
    for (int frame = 0; frame < 244; frame++)
        Update(excited);
    ASSERT_EQ(excited.type, QX_EXOT);
    Update(excited);
    EXPECT_EQ(excited.type, QX_WATR);

    Particle& charged = Put(200, 100, QX_EXOT);
    charged.tmp2 = 6001;
    Update(charged);
    ASSERT_EQ(charged.type, QX_EXOT);
    // The overcharge in tmp2 is not enough by itself, as the update before showed; the electron
    // next to it sets off the change.
    Update(Put(201, 100, QX_ELEC));
    Update(charged);
    EXPECT_EQ(charged.type, QX_WARP);
}

TEST_F(NuclearTest, FullVibraniumExplodesUnlessColdFlameDefusesIt)
{
    HoldStill();
    Particle &armed = Put(100, 100, QX_VIBR), &defused = Put(300, 100, QX_VIBR);
    armed.tmp = defused.tmp = 990;
    Put(101, 100, QX_NEUT);
    Put(301, 100, QX_NEUT);
    for (int frame = 0; frame < 2; frame++) {
        Update(armed);
        Update(defused);
    }
    EXPECT_EQ(Count(QX_NEUT), 0);
    EXPECT_EQ(armed.life, 750);
    // The cold flame touches only the second particle, after both have swallowed a neutron under
    // the same conditions.
    Put(301, 100, QX_CFLM).life = 3;
    Update(defused);

    // Shortens both countdowns, so that the outcome shows within a few frames instead of 750.
    armed.life = defused.life = 10;
    EXPECT_EQ(RunUntil(20, [&] { return armed.type == QX_EXOT; }), 9);
    Run(2);
    EXPECT_EQ(defused.type, QX_VIBR);
    EXPECT_EQ(defused.life, 0);
}

} // namespace
