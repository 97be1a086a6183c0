/*
 * Reads a club's results record in one of three layouts and sums its four result blocks. The
 * layout is chosen by read: table-row mode, set before reading, reads a position and two card-less
 * blocks (league home and league away); otherwise a leading byte picks either a history row of
 * one-byte counts with int16 goals, or four full blocks with cards. The totals add the blocks as
 * int and narrow the sum back to the getter's type, so a match total above 255 wraps.
 */
#include "model/lagstats.h"

void lagstats::readBlock(recordReader& in, resultBlock& b, bool withCards)
{
    b.played = in.u8();
    b.won = in.u8();
    b.drawn = in.u8();
    b.goalsFor = in.i16();
    b.goalsAgainst = in.i16();
    // Card counts exist only in the full current-season record; table rows leave them at their
    // previous values.
    if (withCards) {
        b.yellowCards = in.i16();
        b.redCards = in.i16();
    }
}

bool lagstats::read(recordReader& in)
{
    // In table-row mode no layout byte is read and historyRow keeps its earlier value; only the
    // league home and away blocks are filled, so the other two blocks stay as they were.
    if (tableRowMode) {
        position = in.u8();
        readBlock(in, blocks[leagueHome], false);
        readBlock(in, blocks[leagueAway], false);
        return !in.failed();
    }
    historyRow = in.u8();
    // A non-zero first byte marks a season-history row, whose fields live outside the blocks.
    if (historyRow != 0) {
        season = in.u8();
        level = in.u8();
        position = in.u8();
        played = in.u8();
        won = in.u8();
        drawn = in.u8();
        goalsFor = in.i16();
        goalsAgainst = in.i16();
    } else {
        // Block order in the file follows the enum: league home, other home, league away, other
        // away.
        for (resultBlock& b : blocks)
            readBlock(in, b, true);
    }
    return !in.failed();
}

void lagstats::clear()
{
    // Only the blocks are reset; the history fields and the table-row mode stay.
    for (resultBlock& b : blocks)
        b = resultBlock();
}

uint8_t lagstats::getPlayedTotal() const
{
    return static_cast<uint8_t>(blocks[0].played + blocks[1].played + blocks[2].played + blocks[3].played);
}

uint8_t lagstats::getWonTotal() const
{
    return static_cast<uint8_t>(blocks[0].won + blocks[1].won + blocks[2].won + blocks[3].won);
}

uint8_t lagstats::getDrawnTotal() const
{
    return static_cast<uint8_t>(blocks[0].drawn + blocks[1].drawn + blocks[2].drawn + blocks[3].drawn);
}

uint8_t lagstats::getLostTotal() const
{
    // Derived from the narrowed totals: 10 played, 4 won and 3 drawn give 3 lost.
    return static_cast<uint8_t>(getPlayedTotal() - getWonTotal() - getDrawnTotal());
}

int16_t lagstats::getGoalsForTotal() const
{
    return static_cast<int16_t>(blocks[0].goalsFor + blocks[1].goalsFor + blocks[2].goalsFor +
                                blocks[3].goalsFor);
}

int16_t lagstats::getGoalsAgainstTotal() const
{
    return static_cast<int16_t>(blocks[0].goalsAgainst + blocks[1].goalsAgainst + blocks[2].goalsAgainst +
                                blocks[3].goalsAgainst);
}

int16_t lagstats::getYellowCardsTotal() const
{
    return static_cast<int16_t>(blocks[0].yellowCards + blocks[1].yellowCards + blocks[2].yellowCards +
                                blocks[3].yellowCards);
}

int16_t lagstats::getRedCardsTotal() const
{
    return static_cast<int16_t>(blocks[0].redCards + blocks[1].redCards + blocks[2].redCards +
                                blocks[3].redCards);
}
