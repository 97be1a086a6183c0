#pragma once
// The match viewer's "Formations" tab (905): a pitch with both sides' players on the field, each
// at his home cell (his place in the formation) as a numbered disc in his side's colours with his
// last name below. The page shows the sides' shape, not the players' live positions.
#include <cstdint>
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
    // sides on mirrored cells apart. The side that defends the left end stands further left (its
    // goalkeeper towards the middle), the other further right; the away side's field players are
    // raised. The sides change ends at half-time, so which side is on the left is the replay's.
    static int discOffsetX(bool leftEnd, bool goalkeeper);
    static int discOffsetY(int side, bool goalkeeper);
    // Whether the side defends the left end of the pitch as the replay stands (orientation 0: the
    // home side's goalkeeper had the smaller x at the last kick-off; none read yet counts as 0).
    static bool defendsLeftEnd(int32_t orientation, int side) { return (side == 1) == (orientation == 1); }

    // A field player as the tab draws him, in page pixels (y below the window top): the top-left
    // corner of his disc (discSize across) and the point his last name (in nameFont) is centred on,
    // on its baseline.
    struct shownPlayer {
        int discX, discY, nameX, nameY;
    };
    static constexpr int discSize = 22;
    static constexpr int nameFont = 3;
    static shownPlayer placeOf(const fbPitchGraphic& pitch, int32_t cellX, int32_t cellY, int side, bool goalkeeper,
                               bool leftEnd);

protected:
    void drawViewerPage(int pass) override;

private:
    std::unique_ptr<fbPitchGraphic> pitchGraphic;
};
