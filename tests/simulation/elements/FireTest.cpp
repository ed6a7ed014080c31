#include "simulation/ColourRamps.h"
#include "support/FieldTest.h"

TEST(ColourRamps, PassThroughTheirStops)
{
    EXPECT_EQ(flameGradient[0], 0x000000u);
    EXPECT_EQ(flameGradient[100], 0x60300Fu);
    EXPECT_EQ(plasmaGradient[50], 0x301040u);
    EXPECT_EQ(coldFlameGradient[100], 0x40598Au);
    EXPECT_EQ(coldFlameGradient[199], 0x5EC1C4u);
}
