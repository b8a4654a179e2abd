/*
 * Runs the tests inside one offscreen Qt that outlives them all.
 */
#include <gtest/gtest.h>

#include "support/TestStage.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const support::OffscreenQt qt;
    return RUN_ALL_TESTS();
}
