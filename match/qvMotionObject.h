#pragma once
// A point of the replay that moves towards a target at a speed, one sub-step at a time: the ball
// and every match player own one. Positions are pitch units (x 0-112 along the pitch, y 0-74
// across it); a speed is pitch units per match second, and a match second is n sub-steps.
#include <cstdint>

#include "model/qvBaseObject.h"

class recordReader;

class qvMotionObject : public qvBaseObject {
public:
    // Position and target at the point; run-on and nudges cleared.
    void placeAt(int32_t px, int32_t py);
    // placeAt the other object's position truncated towards zero.
    void jumpToObject(const qvMotionObject& other);
    // A new target: the larger axis moves at the full speed and the other in proportion, so a
    // move takes the same time whatever its direction. With run-on the object drifts on for five
    // sub-steps past the target (a ball going out of play).
    void setMotionTarget(int32_t tx, int32_t ty, bool runOn);
    // One sub-step of n per match second; returns the distance moved.
    float stepMotion(int32_t n);
    // The ball's height over its path, by the action code of its kick.
    void updateBallHeight(int32_t n);

    void setAction(int32_t code, bool clearFirst, bool keepHeight);
    void clearAction(bool clearHeight);

    void setHomeCell(int32_t cx, int32_t cy, bool place);
    void setFormationCell(int32_t cx, int32_t cy, bool place, bool walk);
    void returnToFormation(bool instant);
    void resetFormationToHome();
    // The kick-off cell (x then y, unsigned bytes) becomes the home and the formation cell; the
    // object does not move.
    void readStartCell(recordReader& in);
    // Target = position; run-on and nudges cleared. With wholeCells the position is truncated first.
    void stop(bool wholeCells);

    void setSpeed(float value) { speed = value; }
    void setHeight(float value) { height = value; }

    float getX() const { return x; }
    float getY() const { return y; }
    float getTargetX() const { return targetX; }
    float getTargetY() const { return targetY; }
    float getHeight() const { return height; }
    float getSpeed() const { return speed; }
    float getStepX() const { return stepX; }
    float getStepY() const { return stepY; }
    int32_t getCellX() const { return static_cast<int32_t>(x); }
    int32_t getCellY() const { return static_cast<int32_t>(y); }
    int32_t getHomeCellX() const { return homeCell[0]; }
    int32_t getHomeCellY() const { return homeCell[1]; }
    int32_t getFormationCellX() const { return formationCell[0]; }
    int32_t getFormationCellY() const { return formationCell[1]; }
    int32_t getAction() const { return action; }
    float getPlannedDistance() const { return plannedDistance; }
    float getTravelled() const { return travelled; }
    bool isRunningOn() const { return runOn != 0; }
    int32_t getNudges() const { return nudges; }

private:
    float targetX = 0.0f;
    float targetY = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float height = 0.0f;
    // Distance per match second along each axis, not signed.
    float stepX = 0.0f;
    float stepY = 0.0f;
    float speed = 1.0f;
    uint8_t homeCell[2] = {0, 0};
    uint8_t formationCell[2] = {0, 0};
    int32_t action = -1;
    float plannedDistance = 0.0f;
    float travelled = 0.0f;
    uint8_t runOn = 0;
    // Sub-steps run on past the target, 0-5.
    int32_t nudges = 0;
    // Direction of the last target along each axis, +1 or -1.
    int32_t dirX = 0;
    int32_t dirY = 0;
};

// |dy| when dx is nearly 0, |dx| when dy is, else the hypotenuse.
float planarDistance(float dx, float dy);
