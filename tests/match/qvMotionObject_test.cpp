// Motion of the ball and the players: straight moves in sub-steps, run-on past a line, the
// ball's height over a lofted kick.
#include <gtest/gtest.h>

#include <cmath>

#include "match/qvMotionObject.h"

namespace {

TEST(qvMotionObject, aMoveTakesTheSameSubStepsAlongBothAxes)
{
    qvMotionObject o;
    o.placeAt(10, 10);
    o.setSpeed(10.0f);
    o.setMotionTarget(40, 20, false);
    EXPECT_FLOAT_EQ(o.getStepX(), 10.0f);
    EXPECT_NEAR(o.getStepY(), 3.3333f, 1e-3);
    const float first = o.stepMotion(25);
    EXPECT_NEAR(o.getX(), 10.4f, 1e-5);
    EXPECT_NEAR(o.getY(), 10.1333f, 1e-4);
    EXPECT_NEAR(first, std::sqrt(0.4f * 0.4f + 0.13333f * 0.13333f), 1e-4);
    for (int i = 1; i < 74; ++i) o.stepMotion(25);
    EXPECT_LT(o.getX(), 40.0f) << "after 74 sub-steps";
    o.stepMotion(25);
    EXPECT_FLOAT_EQ(o.getX(), 40.0f);
    EXPECT_FLOAT_EQ(o.getY(), 20.0f);
    EXPECT_NEAR(o.getTravelled(), o.getPlannedDistance(), 1e-3);
    EXPECT_FLOAT_EQ(o.stepMotion(25), 0.0f);
}

TEST(qvMotionObject, aTargetWithinTheNoStepDistanceIsSnappedTo)
{
    // One sub-step at 0.375 units a second puts the object 0.015 from the whole cell.
    qvMotionObject o;
    o.placeAt(0, 0);
    o.setSpeed(0.375f);
    o.setMotionTarget(1, 1, false);
    o.stepMotion(25);
    ASSERT_NEAR(o.getX(), 0.015f, 1e-6);
    o.setMotionTarget(0, 0, false);
    EXPECT_FLOAT_EQ(o.getStepX(), 0.0f);
    EXPECT_FLOAT_EQ(o.getStepY(), 0.0f);
    EXPECT_FLOAT_EQ(o.stepMotion(25), 0.0f);
    EXPECT_FLOAT_EQ(o.getX(), 0.0f);
    EXPECT_FLOAT_EQ(o.getY(), 0.0f);

    qvMotionObject other;
    other.jumpToObject(o);
    EXPECT_FLOAT_EQ(other.getTargetX(), 0.0f);
}

TEST(qvMotionObject, aBallSentOverALineRunsOnFiveSubStepsToWholeCells)
{
    qvMotionObject ball;
    ball.placeAt(100, 37);
    ball.setSpeed(25.0f);
    ball.setMotionTarget(112, 37, true);
    int32_t subSteps = 0;
    while (ball.getX() < 112.0f && subSteps < 100) {
        ball.stepMotion(25);
        ++subSteps;
    }
    EXPECT_EQ(subSteps, 12);
    for (int nudge = 1; nudge <= 5; ++nudge) {
        ball.stepMotion(25);
        EXPECT_EQ(ball.getNudges(), nudge);
    }
    // Five nudges of 1.0 past the line, then whole cells; a sixth sub-step moves it no more.
    EXPECT_FLOAT_EQ(ball.getX(), 117.0f);
    EXPECT_FLOAT_EQ(ball.getX(), std::trunc(ball.getX()));
    ball.stepMotion(25);
    EXPECT_FLOAT_EQ(ball.getX(), 117.0f);

    // Drifting along y at x 0.5: the slow x nudge is pushed out over the near line.
    qvMotionObject drift;
    drift.placeAt(0, 10);
    drift.setSpeed(10.0f);
    drift.setMotionTarget(0, 20, true);
    for (int i = 0; i < 25; ++i) drift.stepMotion(25);
    ASSERT_NEAR(drift.getY(), 20.0f, 1e-4);
    drift.stepMotion(25);
    EXPECT_NEAR(drift.getX(), -0.1f, 1e-6);
    EXPECT_NEAR(drift.getY(), 20.4f, 1e-4);
}

TEST(qvMotionObject, aLoftedKickRisesOverHalfItsPathAndComesDown)
{
    qvMotionObject ball;
    ball.placeAt(10, 37);
    ball.setSpeed(10.0f);
    ball.setAction(10, true, false);
    ball.setMotionTarget(30, 37, false);
    float highest = 0.0f, previous = 0.0f, highestAt = 0.0f;
    for (int i = 0; i < 60; ++i) {
        previous = ball.getHeight();
        ball.stepMotion(25);
        EXPECT_GE(ball.getHeight(), 0.0f);
        if (ball.getTravelled() <= 10.0f) {
            EXPECT_GT(ball.getHeight(), previous) << i;
        }
        if (ball.getHeight() > highest) {
            highest = ball.getHeight();
            highestAt = ball.getTravelled();
        }
    }
    EXPECT_NEAR(highestAt, 10.0f, 0.5f);
    EXPECT_FLOAT_EQ(ball.getHeight(), 0.0f);

    // Kicks of other codes keep their height, codes 29 and 35 bring it down.
    for (int code : {8, 29, 35}) {
        qvMotionObject b;
        b.setHeight(1.0f);
        b.setAction(code, false, true);
        b.updateBallHeight(25);
        EXPECT_EQ(b.getHeight() < 1.0f, code != 8) << code;
    }
}

TEST(qvMotionObject, formationAndHomeCells)
{
    qvMotionObject p;
    p.setHomeCell(20, 30, false);
    EXPECT_FLOAT_EQ(p.getX(), 0.0f);
    p.setFormationCell(40, 50, false, true);
    EXPECT_FLOAT_EQ(p.getSpeed(), 3.0f);
    EXPECT_FLOAT_EQ(p.getTargetX(), 40.0f);
    p.resetFormationToHome();
    p.returnToFormation(true);
    EXPECT_FLOAT_EQ(p.getX(), 20.0f);
    EXPECT_FLOAT_EQ(p.getY(), 30.0f);
    EXPECT_FLOAT_EQ(planarDistance(3.0f, -4.0f), 5.0f);
    EXPECT_FLOAT_EQ(planarDistance(0.0005f, -4.0f), 4.0f);
}

}  // namespace
