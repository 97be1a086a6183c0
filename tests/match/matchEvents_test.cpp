// The replay's event stream: how many bytes each event takes, the events' effects that the
// stream's worked examples name, the commentary script of the pre-scan, and the events a
// damaged stream brings that the reader refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/matchPlayer.h"
#include "match/matchReport.h"
#include "model/smallRecords.h"
#include "model/tactics.h"
#include "replayStreams.h"

namespace {

using replayTest::streamBuilder;

std::string folder()
{
    static const std::string f = replayTest::freshFolder("events");
    return f;
}

// A replay opened on the stream and read through its header.
struct openedReplay {
    explicit openedReplay(const streamBuilder& s, bool preScan = false)
    {
        ok = replayTest::openStream(replay, folder(), s.data, preScan) && replay.readToHeader();
    }
    matchReport replay;
    bool ok = false;
};

streamBuilder withHeader()
{
    streamBuilder s;
    s.header();
    return s;
}

// Every row is written as its opcode, its operands, then event 60 and the end event 255. If the
// reader takes too few or too many operand bytes, the next call will not land on event 60, and the
// ball-zone check after it fails.
TEST(matchEvents, everyOpcodeTakesItsOperands)
{
    // Opcode 1 takes 44 cell bytes (10 to 53 here). Opcode 52 takes one condition byte for each of
    // the 32 used slots.
    std::vector<int> cells, conditions(32, 80);
    for (int i = 0; i < 44; ++i) cells.push_back(10 + i);
    const struct {
        int op;
        std::vector<int> operands;
    } table[] = {
        {1, cells},
        {2, {5, 30, 20}},
        {3, {5, 10, 0xFF}},
        {4, {5, 30, 20}},
        {5, {5, 30, 20, 50}},
        {6, {250, 37}},
        {7, {251, 37}},
        {8, {40, 30}}, {9, {40, 30}}, {10, {40, 30}}, {11, {40, 30}}, {12, {40, 30}}, {13, {40, 30}},
        {14, {40, 30}}, {15, {40, 30}}, {30, {40, 30}}, {37, {40, 30}},
        {16, {1}},
        {17, {5}}, {36, {5}},
        {18, {5, 10}}, {19, {5, 10}},
        {20, {5, 10, 25}}, {21, {5, 10, 25}},
        {22, {10, 25}}, {38, {10, 25}},
        {23, {10}},
        {24, {10, 40, 30}}, {31, {10, 40, 30}}, {32, {10, 40, 30}}, {33, {10, 40, 30}}, {34, {10, 40, 30}},
        {57, {10, 40, 30}},
        {25, {10, 25, 40, 30}},
        {26, {10, 25}}, {27, {10, 25}},
        {28, {40, 30}}, {29, {40, 30}},
        {39, {5}}, {40, {5}}, {41, {5}}, {42, {5}}, {43, {5}},
        {44, {4, 2, 0, 'H', 'i'}},
        {45, {2}},
        {46, {12, 5}},
        {47, {1, 2, 0}},
        {48, {3, 2, 0, 'G', 'o'}},
        {49, {}},
        {50, {5}}, {51, {5}}, {53, {5}}, {54, {5}}, {58, {5}}, {62, {5}},
        {52, conditions},
        {55, {5, 30, 20}},
        {56, {5, 13}},
        {59, {}}, {61, {}},
        // Not events of the stream: no operands, no effect.
        {0, {}}, {35, {}}, {63, {}}, {100, {}}, {254, {}},
    };
    // Both reading modes must take the same number of bytes for each event. Only readEvent's
    // argument changes; the stream is always opened in play mode.
    for (bool preScan : {false, true}) {
        for (const auto& row : table) {
            SCOPED_TRACE(row.op);
            streamBuilder s = withHeader();
            s.u8(row.op);
            for (int v : row.operands) s.u8(v);
            // The next event must be read from the byte after the operands.
            s.ev(60).ev(255);
            matchReport replay;
            ASSERT_TRUE(replayTest::openStream(replay, folder(), s.data, false));
            // The first call reads the header, which reports 120.
            ASSERT_EQ(replay.readEvent(preScan), 120);
            // readEvent returns the opcode as a signed byte, so 254 compares as -2. Codes outside
            // the stream's set still come back, with no operands taken.
            EXPECT_EQ(replay.readEvent(preScan), static_cast<int8_t>(row.op));
            EXPECT_EQ(replay.readEvent(preScan), 60);
            // Event 60 sets ball zone 2. This proves the reader landed on it and applied it.
            EXPECT_EQ(replay.getBallZone(), 2);
            EXPECT_EQ(replay.readEvent(preScan), -1);
            // -1 means no byte of the stream was refused.
            EXPECT_EQ(replay.getRefusedAt(), -1);
        }
    }
}

// The header fills slots 1 to 16 for home (club 7) and 21 to 36 for away (club 9). Slot 0, slots
// 17 to 20, and any slot out of range give null.
TEST(matchEvents, theHeaderMakesThe32SlotPlayers)
{
    streamBuilder s = withHeader();
    s.kickOffCells().ev(255);
    openedReplay o(s);
    ASSERT_TRUE(o.ok);
    matchReport& r = o.replay;
    EXPECT_EQ(r.getHomeClubId(), 7);
    EXPECT_EQ(r.getAwayClubId(), 9);
    for (int slot = 0; slot < matchReport::slotCount; ++slot) {
        const bool used = (slot >= 1 && slot <= 16) || (slot >= 21 && slot <= 36);
        ASSERT_EQ(r.getPlayer(slot) != nullptr, used) << slot;
        if (!used) continue;
        EXPECT_EQ(r.getPlayer(slot)->getPlayerId(), replayTest::playerIdOfSlot(slot));
        EXPECT_EQ(r.getPlayer(slot)->getGlobalSlot(), slot);
    }
    EXPECT_EQ(r.getPlayer(-1), nullptr);
    EXPECT_EQ(r.getPlayer(40), nullptr);
    ASSERT_NE(r.getTactics(0), nullptr);
    EXPECT_EQ(r.getTactics(1)->getFormation(), 5);

    // Kick-off cells: home and formation cells, nobody moved until the viewer snaps them.
    EXPECT_EQ(r.readEvent(false), 1);
    // The kick-off cells only set each player's home cell and raise the pending flag.
    // snapPlayersToFormation moves every player onto his cell and clears the flag.
    EXPECT_EQ(r.formationResetPending, 1);
    EXPECT_EQ(r.getOrientation(), 0);
    const qvMotionObject& keeper = r.getPlayer(21)->getMotion();
    EXPECT_EQ(keeper.getHomeCellX(), 99);
    EXPECT_FLOAT_EQ(keeper.getX(), 0.0f);
    r.snapPlayersToFormation();
    EXPECT_FLOAT_EQ(keeper.getX(), 99.0f);
    EXPECT_FLOAT_EQ(r.getPlayer(11)->getMotion().getY(), 11.0f);
    EXPECT_EQ(r.formationResetPending, 0);
}

// A run's speed byte from 10 to 127 gives byte / 100: 127 gives 1.27 and 10 gives 0.1. Bytes below
// 10 or above 127 fall back to 3.0, as does event 4, which carries no speed byte.
TEST(matchEvents, runSpeedsFromTheSpeedByte)
{
    const struct {
        int byte;
        float speed;
    } cases[] = {{150, 3.0f}, {9, 3.0f}, {10, 0.1f}, {0, 3.0f}, {127, 1.27f}, {50, 0.5f}};
    for (const auto& c : cases) {
        streamBuilder s = withHeader();
        s.ev(5, {7, 60, 30, c.byte}).ev(4, {8, 60, 30}).ev(255);
        openedReplay o(s);
        ASSERT_TRUE(o.ok);
        ASSERT_EQ(o.replay.readEvent(false), 5);
        ASSERT_EQ(o.replay.readEvent(false), 4);
        EXPECT_FLOAT_EQ(o.replay.getPlayer(7)->getMotion().getSpeed(), c.speed) << c.byte;
        EXPECT_FLOAT_EQ(o.replay.getPlayer(8)->getMotion().getSpeed(), 3.0f);
        EXPECT_FLOAT_EQ(o.replay.getPlayer(7)->getMotion().getTargetX(), 60.0f);
    }
}

// Each time event adds its byte in seconds. Ten of 255 plus 140 is 2690 s, or 44:50. Adding 130
// gives 2820 s, or 47:00.
TEST(matchEvents, aTimeEventAcrossHalfTimeCountsTheMinutesOfThePlayersOnTheField)
{
    streamBuilder s = withHeader();
    for (int i = 0; i < 10; ++i) s.time(255);
    s.time(140).time(130).ev(255);
    openedReplay o(s);
    ASSERT_TRUE(o.ok);
    matchReport& r = o.replay;
    for (int i = 0; i < 11; ++i) r.readEvent(false);
    ASSERT_EQ(r.getEventMinute(), 44);
    ASSERT_EQ(r.getEventSecond(), 50);
    // Minutes played count only whole minutes, so 44:50 gives 44.
    EXPECT_EQ(r.getPlayer(5)->getMinutesPlayed(), 44);
    EXPECT_EQ(r.readEvent(false), 16);
    EXPECT_EQ(r.getEventMinute(), 47);
    EXPECT_EQ(r.getEventSecond(), 0);
    // The starters are slots 1 to 11 and 21 to 31. The bench, slots 12 to 16 and 32 to 36, has
    // played no minutes.
    for (int slot : {1, 11, 21, 31}) EXPECT_EQ(r.getPlayer(slot)->getMinutesPlayed(), 47) << slot;
    for (int slot : {12, 16, 32, 36}) EXPECT_EQ(r.getPlayer(slot)->getMinutesPlayed(), 0) << slot;
}

// Only event 47 (a group with minute, second and side), event 48 (a line with its delay and text)
// and event 49 (the group's end) go into the script. The report items of event 44 and the time
// event are left out.
TEST(matchEvents, thePreScanKeepsTheScriptAndPlayKeepsTheReportItems)
{
    streamBuilder s = withHeader();
    s.ev(47, {0, 10, 0}).ev(48, {0}).text("GOAL").ev(48, {2}).text("Scored!").ev(49);
    s.ev(44, {1}).text("First");
    s.time(30);
    s.ev(47, {1, 5, 1}).ev(48, {0}).text("Second").ev(49);
    s.ev(44, {4}).text("Later").ev(255);

    openedReplay scanned(s, true);
    ASSERT_TRUE(scanned.ok);
    std::vector<std::string> items;
    for (const matchReportTxt* t = scanned.replay.getScriptLines(); t; t = static_cast<const matchReportTxt*>(t->next))
        items.push_back(t->groupEnd ? "|" : t->getText() ? t->getText() : std::to_string(t->minute) + ":" +
                                                                               std::to_string(t->second));
    EXPECT_EQ(items, (std::vector<std::string>{"0:10", "GOAL", "Scored!", "|", "1:5", "Second", "|"}));
    // The third node is "Scored!", the line written with delay byte 2.
    const matchReportTxt* line = static_cast<const matchReportTxt*>(scanned.replay.getScriptLines()->next->next);
    EXPECT_EQ(line->delay, 2);
    // The pre-scan builds no report items; play mode builds them, newest first, with their minute.
    EXPECT_EQ(scanned.replay.getCommentary(), nullptr);
    // Reading the pre-scanned replay again in play mode adds the report items, and the script
    // stays at its seven nodes.
    while (scanned.replay.readEvent(false) != -1) {
    }
    ASSERT_NE(scanned.replay.getCommentary(), nullptr);
    EXPECT_STREQ(scanned.replay.getCommentary()->getText(), "Later");
    EXPECT_EQ(scanned.replay.getCommentary()->kind, 4);
    EXPECT_STREQ(static_cast<const matchReportTxt*>(scanned.replay.getCommentary()->next)->getText(), "First");
    EXPECT_EQ(countList(scanned.replay.getScriptLines()), 7);

    openedReplay played(s, false);
    ASSERT_TRUE(played.ok);
    while (played.replay.readEvent(false) != -1) {
    }
    // A replay opened without the pre-scan never builds the script.
    EXPECT_EQ(played.replay.getScriptLines(), nullptr);
}

// Each case gives the stream offset where reading stops: the first byte of the event that cannot
// be taken. headerSize is the length of a bare header, the offset of the first event after it.
TEST(matchEvents, aDamagedStreamIsRefusedAtTheEventThatCannotBeTaken)
{
    const int headerSize = static_cast<int>(withHeader().data.size());
    struct damage {
        const char* name;
        streamBuilder stream;
        int64_t refusedAt;
    };
    std::vector<damage> cases;
    {
        streamBuilder s;
        s.time(1).header().ev(255);
        cases.push_back({"an event before the header", s, 0});
    }
    {
        streamBuilder s = withHeader();
        // The time event before it takes two bytes, so the second header starts at headerSize + 2.
        s.time(1).header().ev(255);
        cases.push_back({"a second header", s, headerSize + 2});
    }
    // Only slots 1 to 16 and 21 to 36 exist. Each value here falls outside both ranges, including
    // negative values and values past 36.
    for (int slot : {0, 17, 20, 37, 40, -1, -21, 127}) {
        streamBuilder s = withHeader();
        s.ev(4, {slot, 30, 20}).ev(255);
        cases.push_back({"a slot outside both sides", s, headerSize});
    }
    {
        streamBuilder s = withHeader();
        // Event 3 takes four bytes. The substitution at headerSize + 4 brings home's slot 12 on
        // for away's slot 25, so it is refused.
        s.ev(3, {5, 10, 0xFF}).ev(46, {12, 25}).ev(255);
        cases.push_back({"a substitute for the other side", s, headerSize + 4});
    }
    {
        streamBuilder s = withHeader();
        s.ev(20, {5, 10, 18}).ev(255);
        cases.push_back({"a heading duel against slot 18", s, headerSize});
    }
    {
        streamBuilder s = withHeader();
        // Event 44's text length is the signed 16-bit value after its kind byte.
        s.ev(44, {1}).i16(-1).ev(255);
        cases.push_back({"a negative text length", s, headerSize});
    }
    {
        streamBuilder s = withHeader();
        s.ev(48, {1}).i16(10).u8('a').u8('b');
        cases.push_back({"a text longer than the stream", s, headerSize});
    }
    {
        streamBuilder s = withHeader();
        // Event 25 needs four operands and gets three, so it is refused where it starts, after the
        // 2-byte time event.
        s.time(1).ev(25, {10, 25, 40});
        cases.push_back({"operands cut at the end", s, headerSize + 2});
    }
    {
        streamBuilder s = withHeader();
        // Removing the header's last three bytes leaves no complete header, so the refusal falls
        // at offset 0.
        s.data.resize(s.data.size() - 3);
        cases.push_back({"a header cut short", s, 0});
    }
    for (const damage& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool preScan : {true, false}) {
            matchReport r;
            ASSERT_TRUE(replayTest::openStream(r, folder(), c.stream.data, preScan));
            int events = 0;
            while (r.readEvent(false) != -1) ++events;
            EXPECT_EQ(r.getRefusedAt(), c.refusedAt);
            EXPECT_EQ(r.readEvent(false), -1);
            // The replay ends at the end of its next second.
            EXPECT_LE(replayTest::playToEnd(r), 25);
            EXPECT_EQ(r.getPhase(), matchReport::ended);
        }
    }
}

// A stream holding only the end event opens, but it has no header, refuses nothing and yields no
// script.
TEST(matchEvents, aStreamOfOnlyTheEndEventShowsNoMatch)
{
    streamBuilder s;
    s.ev(255);
    matchReport r;
    ASSERT_TRUE(replayTest::openStream(r, folder(), s.data));
    EXPECT_FALSE(r.readToHeader());
    EXPECT_EQ(r.getRefusedAt(), -1);
    EXPECT_FALSE(r.hasHeader());
    EXPECT_EQ(r.getScriptLines(), nullptr);

    matchReport missing;
    // A replay whose file failed to open reads -1 at once.
    EXPECT_FALSE(missing.openFile(folder() + "MM9.TQV", true));
    EXPECT_EQ(missing.readEvent(false), -1);
}

// Each event names a slot, and its effect lands on that player or on the match facts.
TEST(matchEvents, playerEventsChangeTheirPlayer)
{
    std::vector<int> conditions;
    for (int i = 0; i < 32; ++i) conditions.push_back(60 + i);
    streamBuilder s = withHeader();
    // ev(52) writes only the opcode, and the 32 condition bytes follow raw in slot order 1–16,
    // 21–36. Slot 1 gets 60, slot 21 gets the 17th byte (76) and slot 36 gets the last (91).
    s.ev(52, std::initializer_list<int>{}).data.insert(s.data.end(), conditions.begin(), conditions.end());
    s.ev(53, {5}).ev(50, {6}).ev(51, {7}).ev(54, {8}).ev(56, {9, 22}).ev(62, {10}).ev(42, {11}).ev(43, {12});
    s.ev(39, {2}).ev(41, {3}).ev(40, {24}).ev(55, {4, 30, 40}).ev(45, {2}).ev(59).ev(255);
    openedReplay o(s);
    ASSERT_TRUE(o.ok);
    matchReport& r = o.replay;
    while (r.readEvent(false) != -1) {
    }
    EXPECT_EQ(r.getPlayer(1)->getCondition(), 60);
    EXPECT_EQ(r.getPlayer(21)->getCondition(), 76);
    EXPECT_EQ(r.getPlayer(36)->getCondition(), 91);
    // Slot 5 started at 64, the fifth byte. Event 53 lowered it by one.
    EXPECT_EQ(r.getPlayer(5)->getCondition(), 63);
    // Ratings start at 6. Event 50 raises one and event 51 lowers one.
    EXPECT_EQ(r.getPlayer(6)->getRating(), 7);
    EXPECT_EQ(r.getPlayer(7)->getRating(), 5);
    // One distance bonus gives 182 metres. Five give 914, so each bonus is not a whole number of
    // metres.
    EXPECT_EQ(r.getPlayer(8)->getDistanceMetres(), 182);
    EXPECT_EQ(r.getPlayer(9)->getPositionCode(true), 22);
    EXPECT_EQ(r.getPlayer(10)->getInterceptions(), 1);
    EXPECT_TRUE(r.getPlayer(11)->isInjured());
    EXPECT_TRUE(r.getPlayer(12)->isMarked());
    EXPECT_EQ(r.getPlayer(4)->getMotion().getHomeCellX(), 30);
    // Event 45 sets the phase from its operand, and event 59 sets ball zone 1.
    EXPECT_EQ(r.getPhase(), 2);
    EXPECT_EQ(r.getBallZone(), 1);
    // A booking, a sending-off after a second booking (its first booking counted too) and a
    // straight one.
    const kampFakta& f = r.getMatchFacts();
    EXPECT_EQ(f.getBookings(1), 2);
    EXPECT_EQ(f.getSendingsOff(1), 1);
    EXPECT_EQ(f.getSendingsOff(2), 1);
    EXPECT_TRUE(r.getPlayer(3)->hadSecondBooking());
}

}  // namespace
