/*
 * Draws the formations tab. activate builds a pitch graphic from the replay's pitch. Each draw
 * pass then draws the pitch and, for both sides, field slots 1 to 11. Players sent off or injured
 * are skipped; the rest appear at their formation home cells, shifted by discOffsetX and
 * discOffsetY so opposite sides on mirrored cells do not overlap. placeOf turns a cell into a disc
 * corner and a name point, and drawViewerPage does nothing until activate has built the pitch
 * graphic.
 */
#include "screens/viewer/gfkMatchView2D.h"

#include "gfx/drawPass.h"
#include "gfx/fbPitchGraphic.h"
#include "gfx/formatting.h"
#include "gfx/panels.h"
#include "match/matchPlayer.h"
#include "match/matchReport.h"
#include "model/spiller.h"

namespace {

// The disc's top-left corner lies discLeft left of and discAbove above the player's point, and the
// name's baseline lies nameBelow under it; nameWidth 0 leaves the centring to the nameX offset.
constexpr int discLeft = 11, discAbove = 7, nameBelow = 22, nameWidth = 0;
// A left-end keeper moves 12 right and its field players 30 left; at the right end the signs flip;
// only away field players are raised 6.
constexpr int keeperShift = 12, fieldShift = 30, awayRaise = 6;
static_assert(gfkMatchView2D::discSize == 2 * discLeft, "the disc is centred on its cell");

}  // namespace

gfkMatchView2D::gfkMatchView2D() : gfkMatchViewer(formationsTab) {}
gfkMatchView2D::~gfkMatchView2D() = default;

void gfkMatchView2D::activate()
{
    gfkMatchViewer::activate();
    // The pitch graphic is made only when a replay exists; drawViewerPage returns early while it
    // is null.
    if (const matchReport* r = replay()) {
        pitchGraphic = std::make_unique<fbPitchGraphic>();
        pitchGraphic->setPitch(r->getPitch());
    }
}

int gfkMatchView2D::discOffsetX(bool leftEnd, bool goalkeeper)
{
    if (leftEnd) return goalkeeper ? keeperShift : -fieldShift;
    return goalkeeper ? -keeperShift : fieldShift;
}

int gfkMatchView2D::discOffsetY(int side, bool goalkeeper) { return side == 1 && !goalkeeper ? awayRaise : 0; }

gfkMatchView2D::shownPlayer gfkMatchView2D::placeOf(const fbPitchGraphic& pitch, int32_t cellX, int32_t cellY, int side,
                                                    bool goalkeeper, bool leftEnd)
{
    // Example: screen x 400 for a left-end field player gives 370. Screen y 300 for an away field
    // player gives 294, because page y grows downwards and raising means subtracting. The disc
    // corner is then (359, 287) and the name point (370, 316).
    const int x = int(pitch.cellToScreenX(cellX)) + discOffsetX(leftEnd, goalkeeper);
    const int y = int(pitch.cellToScreenY(cellY)) - discOffsetY(side, goalkeeper);
    return {x - discLeft, y - discAbove, x, y + nameBelow};
}

void gfkMatchView2D::drawViewerPage(int pass)
{
    if (!pitchGraphic) return;
    const matchReport& r = *replay();
    pitchGraphic->draw(pass, height);
    for (int side = 0; side < 2; ++side) {
        const bool leftEnd = defendsLeftEnd(r.getOrientation(), side);
        for (int j = 1; j <= 11; ++j) {
            // Side 0's slots are players 1 to 11 and side 1's are 21 to 31.
            const matchPlayer* p = r.getPlayer(20 * side + j);
            if (!p || p->isSentOff() || p->isInjured()) continue;
            // Slot 1 is the goalkeeper, whose disc takes its colours from keeperColumn rather than
            // the side's column.
            const bool keeper = p->getSlot() == 1;
            const int column = keeper ? keeperColumn : side;
            const qvMotionObject& m = p->getMotion();
            const shownPlayer at = placeOf(*pitchGraphic, m.getHomeCellX(), m.getHomeCellY(), side, keeper, leftEnd);
            // Page y counts from the window top while drawing counts from the bottom, hence height
            // minus the y.
            drawNumberedDisc(pass, float(at.discX), float(height - at.discY), tableColour(r, column, 0, 0),
                             tableColour(r, column, 0, 1), tableColour(r, column, 0, 2), tableColour(r, column, 1, 0),
                             tableColour(r, column, 1, 1), tableColour(r, column, 1, 2), p->getStartSlot(), true);
            // Names go out only in the text pass; the disc call runs in every pass.
            if (pass == drawPass::text) {
                const spiller* record = p->getRecord();
                if (record) {
                    const char* name = record->getLastName().c_str();
                    drawTextCentered(name, nameWidth, height - at.nameY, nameFont, at.nameX);
                }
            }
        }
    }
}
