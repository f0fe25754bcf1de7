/*
 * Checks that the window's shape decides the orientation, and that Escape counts as back for a
 * single frame.
 */
#include "tour/driver/Tour.h"

TEST_P(Tour, TheWindowsShapeIsTheOrientation) {
    Launch();
    const bool portrait = GetParam() == Qt::PortraitOrientation;
    EXPECT_EQ(app->Portrait(), portrait);
    Turn();
    EXPECT_EQ(app->Portrait(), !portrait);
}

TEST_P(Tour, EscapeIsTheBackKeyForOneFrame) {
    Launch();
    PressBack();
    EXPECT_TRUE(scene::Inputs().back);
    Step();
    EXPECT_FALSE(scene::Inputs().back);
}
