#pragma once
// The match viewer's "Formations" tab (905): a pitch with both sides' players on the field, each
// at his home cell (his place in the formation) as a numbered disc in his side's colours with his
// last name below. The page shows the sides' shape, not the players' live positions.
#include <memory>

#include "screens/viewer/gfkMatchViewer.h"

class fbPitchGraphic;

class gfkMatchView2D : public gfkMatchViewer {
public:
    gfkMatchView2D();
    ~gfkMatchView2D() override;
    void activate() override;
    const fbPitchGraphic* getPitchGraphic() const { return pitchGraphic.get(); }

    // Where the disc of a field slot's player goes: the offsets that keep two players of opposite
    // sides on mirrored cells apart (home left, away right and up).
    static int discOffsetX(int side, bool goalkeeper);
    static int discOffsetY(int side, bool goalkeeper);

protected:
    void drawViewerPage(int pass) override;

private:
    std::unique_ptr<fbPitchGraphic> pitchGraphic;
};
