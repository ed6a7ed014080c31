/*
 * Runs the GoogleTest tests with denormal numbers flushed to zero.
 */
#include "common/System.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    FlushDenormalsToZero();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
