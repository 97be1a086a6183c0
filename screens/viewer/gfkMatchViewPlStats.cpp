// Sections: player statistics; player ratings.
#include "screens/viewer/gfkMatchViewPlStats.h"

#include <iterator>
#include <vector>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/grid.h"
#include "gfx/panels.h"
#include "match/matchPlayer.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/spiller.h"
#include "screens/shared/ratingBoxGraphics.h"
#include "store/minne.h"

namespace {

using gv = gfkMatchViewer;

// ---- Player statistics ---------------------------------------------------------------------

enum item { lineupGrid = 100, benchGrid };

// clang-format off
const formRow gridRows[] = {
    {lineupGrid, formKind::grid, gv::blocksLeft, 150, 932, 20, 3, nullptr, pageCode::noChange, 0},
    {benchGrid,  formKind::grid, gv::blocksLeft, 410, 932, 20, 3, nullptr, pageCode::noChange, 0},
};
// The first two columns of each grid, then the columns both share: shots, passes, tackles,
// interceptions, distance, condition and the rating, with empty separators between the groups.
const gv::gridColumn lineupFirst[] = {{"POS", 34, 5}, {"NAME", 200, 5}};
// The bench grid puts "SUBSTITUTES" over the position column and leaves the name header blank.
const gv::gridColumn benchFirst[] = {{"SUBSTITUTES", 34, 5}, {" ", 200, 5}};
const gv::gridColumn statColumns[] = {
    {"SHO", 32, 5}, {"ONT", 32, 5}, {"OFF", 32, 5}, {"BLO", 32, 5}, {"GLS", 32, 5}, {" ", 20, 5},
    {"PAS", 32, 5}, {"SUC", 32, 5}, {"UNS", 32, 5}, {"AST", 32, 5}, {"PC%", 32, 5}, {" ", 20, 5},
    {"TAC", 32, 5}, {"WON", 32, 5}, {"LOS", 32, 5}, {"FOU", 32, 5}, {"TW%", 32, 5}, {" ", 20, 5},
    {"INT", 32, 5}, {"DST", 45, 12}, {"CND", 32, 2}, {"RAT", 40, 12},
};
// clang-format on
constexpr int columnCount = 24;
// Two leading columns plus the 22 shared ones must equal the count addGrid receives, or the grids
// would read past the column arrays.
static_assert(2 + sizeof statColumns / sizeof statColumns[0] == columnCount, "24 columns");

// Copies the two leading columns and appends every shared statistic column, so the line-up and
// bench grids keep the same column layout after their first two columns.
std::vector<gv::gridColumn> columnsWith(const gv::gridColumn (&first)[2])
{
    std::vector<gv::gridColumn> out(first, first + 2);
    out.insert(out.end(), std::begin(statColumns), std::end(statColumns));
    return out;
}

// ---- Player ratings ------------------------------------------------------------------------

constexpr int ratingsLeft = 50, ratingsBannerWidth = 807, ratingsTop = 20;
constexpr int nameX = 60, nameY = 55, nameFont = 1, ratingBoxY = 280;

}  // namespace

// ---- Player statistics ---------------------------------------------------------------------

gfkMatchViewPlStats::gfkMatchViewPlStats() : gfkMatchViewer(homeStatsTab) {}

// Any value other than 1 selects the home tab, but drawViewerPage draws only for side 0 or 1.
void gfkMatchViewPlStats::setSide(int value)
{
    side = value;
    selectTab(value == 1 ? awayStatsTab : homeStatsTab);
}

void gfkMatchViewPlStats::activate()
{
    gfkMatchViewer::activate();
    // Both column lists are rebuilt on every activate, and addGrid gets pointers into them.
    const std::vector<gridColumn> lineupColumns = columnsWith(lineupFirst);
    const std::vector<gridColumn> benchColumns = columnsWith(benchFirst);
    // 24 columns in each grid: eleven rows for the field and five for the bench.
    addGrid(gridRows[0], lineupColumns.data(), columnCount, 11, -1);
    addGrid(gridRows[1], benchColumns.data(), columnCount, 5, -1);
}

void gfkMatchViewPlStats::drawViewerPage(int pass)
{
    // The default side of -1 draws nothing, so setSide has to be called before the page is shown.
    if (side != 0 && side != 1) return;
    // The true argument asks drawLineupRows for the statistics form of the rows, where the
    // Overview tab passes false.
    drawLineupRows(pass, true, table(lineupGrid), side, table(benchGrid));
}

// ---- Player ratings ------------------------------------------------------------------------

gfkMatchViewPlayer::gfkMatchViewPlayer() = default;
gfkMatchViewPlayer::~gfkMatchViewPlayer() = default;

void gfkMatchViewPlayer::activate()
{
    // With no viewer player or no record behind it, nothing is loaded. drawPage then draws nothing
    // while club or player is null.
    if (!store || !store->viewerPlayer) return;
    player = store->viewerPlayer->getRecord();
    if (!player) return;
    // The league is looked up only when the player's club is found among the store's clubs.
    club = findClubById(store->clubs, player->getClubId());
    if (club) league = findClubLeague(store->competitions, store->clubs, club->getId());
    // The rating box is created whenever the player's record exists, so it is present whenever
    // drawPage gets past its check.
    ratingBox = std::make_unique<ratingBoxGraphics>();
    ratingBox->setPlayer(store, player);
}

void gfkMatchViewPlayer::drawPage(int pass)
{
    if (!club || !player) return;
    // The banner uses the club's colour index, an empty title and white (255, 255, 255).
    drawClubBanner(pass, ratingsLeft, ratingsBannerWidth, height - ratingsTop, club->getColourIndex(), "", 0, 255, 255,
                   255, false);
    if (pass == drawPass::text) drawText(player->getFullName().c_str(), nameX, height - nameY, nameFont);
    // The rating box is drawn on every pass, beneath the banner.
    ratingBox->draw(pass, ratingsLeft, height - ratingBoxY);
}

// A press anywhere outside the page's items returns to the store's viewerReturnPage; with no store
// the page stays.
int gfkMatchViewPlayer::pressedElsewhere(int, int) { return store ? store->viewerReturnPage : pageCode::noChange; }
