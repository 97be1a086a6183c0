/*
 * Checks the fixture record reader and what fixtures derive from it: winners, aggregate text,
 * placeholder club names, venue marks and names, round labels, and the friendlies list.
 * fixtureFields writes one record whose optional bytes depend on its flags and kind, and
 * makeFixture reads it back, requiring every byte to be used. competitionList and makeClub build
 * minimal competition and club records so that fixtures can resolve names and venues against them,
 * and one test writes a data file of national stadiums for neutral venues. The last test checks a
 * generated world's fixture files against recorded facts, then checks clubs, placeholder names and
 * unique match numbers.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/dataFil.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/turnering.h"
#include "recordDumps.h"

using modelTest::bytes;

namespace {

// Reads a fixture file through readFixtureFile, dropping the records and keeping only the report.
loadReport readFixtures(const std::string& path)
{
    loadReport report;
    modelTest::readFixtureFile(path, &report);
    return report;
}

// One reader is registered per fixture file name; league, cup and reserve fixtures share
// readFixtures, while friendlies go through friendlies::load.
modelTest::damagedFileReaderEntry leagueFixturesReader("MLF.RFC", [](const gameInfo& info) {
    return readFixtures(info.getLeagueFixturesPath());
});
modelTest::damagedFileReaderEntry cupFixturesReader("MCF.RFC", [](const gameInfo& info) {
    return readFixtures(info.getCupFixturesPath());
});
modelTest::damagedFileReaderEntry reserveFixturesReader("MRF.RFC", [](const gameInfo& info) {
    return readFixtures(info.getReserveFixturesPath());
});
modelTest::damagedFileReaderEntry friendliesReader("MFF.RFC", [](const gameInfo& info) {
    friendlies list;
    list.setGameInfo(&info);
    return list.load();
});

struct fixtureFields {
    // The first test expects competition 204 and round 3 from this number.
    int32_t number = 2040305;
    int16_t home = 10;
    int16_t away = 20;
    uint8_t homeGoals = 0;
    uint8_t awayGoals = 0;
    // Only two-legged records carry aggregate bytes, and only they produce aggregate text.
    bool twoLegged = false;
    bool neutral = false;
    bool marker = false;
    // The tests read kind 0 as unplayed and 1 as played; kind 4 adds penalty bytes and counts as
    // both extra time and penalties.
    uint8_t kind = 1;
    uint8_t homePenalties = 0;
    uint8_t awayPenalties = 0;
    uint8_t homeAggregate = 0;
    uint8_t awayAggregate = 0;
    int32_t attendance = 12345;

    // withScores false writes the form without the two goal bytes, and the reader must be told the
    // same form, as makeFixture does. Penalty bytes follow only kind 4 and aggregate bytes only a
    // two-legged record, so a mismatch with the reader shifts the attendance.
    void write(recordWriter& w, bool withScores = true) const
    {
        w.i32(number);
        w.i16(home);
        w.i16(away);
        if (withScores) {
            w.u8(homeGoals);
            w.u8(awayGoals);
        }
        writeFlagByte(w, twoLegged, neutral, marker, false, false, false, false, false);
        w.u8(kind);
        if (kind == 4) {
            w.u8(homePenalties);
            w.u8(awayPenalties);
        }
        if (twoLegged) {
            w.u8(homeAggregate);
            w.u8(awayAggregate);
        }
        w.i32(attendance);
    }
};

// Reads the record back and fails the test unless the read succeeds and uses every byte; the
// fixture is returned either way.
std::unique_ptr<fixtures> makeFixture(const fixtureFields& fields, bool withScores = true)
{
    bytes data;
    recordWriter w(data);
    fields.write(w, withScores);
    recordReader in(data.data(), data.size());
    std::unique_ptr<fixtures> f(new fixtures());
    EXPECT_TRUE(f->read(in, withScores));
    EXPECT_TRUE(in.atEnd());
    return f;
}

fixtureFields single(uint8_t home, uint8_t away, uint8_t kind, uint8_t homePens = 0, uint8_t awayPens = 0)
{
    fixtureFields s;
    s.homeGoals = home;
    s.awayGoals = away;
    s.kind = kind;
    s.homePenalties = homePens;
    s.awayPenalties = awayPens;
    return s;
}

// A second leg whose aggregates are totals over both legs, seen from this leg's home club; the
// away-goals cases below count from them.
fixtureFields secondLeg(uint8_t home, uint8_t away, uint8_t homeAggregate, uint8_t awayAggregate, uint8_t kind,
                      uint8_t homePens = 0, uint8_t awayPens = 0)
{
    fixtureFields s = single(home, away, kind, homePens, awayPens);
    s.twoLegged = true;
    s.homeAggregate = homeAggregate;
    s.awayAggregate = awayAggregate;
    return s;
}

// A list of competitions chained in order; the list owns them.
struct competitionList {
    // unique_ptr keeps each competition at a fixed address, so the raw next pointers stay valid
    // when the vector grows.
    std::vector<std::unique_ptr<turnering>> items;

    // Writes a minimal competition record with details and reads it back. The level byte is
    // written only for leagues, so level has no effect for a cup. Each new competition is chained
    // after the last one added.
    turnering* add(int32_t id, const std::string& shortName, uint16_t nation, bool cup, uint8_t level,
                   uint8_t cupFormat = 1)
    {
        bytes data;
        recordWriter w(data);
        w.i32(id);
        w.shortText(shortName + " Long");
        w.shortText(shortName);
        w.shortText("X");
        w.u16(nation);
        w.u8(1);
        w.u8(0);
        w.u16(4);
        w.i16(100);
        w.u8(0);
        w.u8(cup ? 1 : 0);
        if (cup) {
            w.u8(cupFormat);
        } else {
            w.u8(2);
            for (int i = 0; i < 6; ++i)
                w.u8(0);
            w.i16(10);
            for (int i = 0; i < 56; ++i)
                w.i8(0);
            w.u8(level);
        }
        for (int i = 0; i < 2; ++i) {
            w.i32(-1);
            w.i32(-1);
            w.u8(0);
            w.u8(0);
            w.i16(0);
        }
        w.i32(-1);
        w.i32(-1);
        w.i32(-1);
        w.u16(0);
        w.u16(0);
        if (!cup)
            for (int i = 0; i < 5; ++i) {
                w.i32(-1);
                w.u16(0);
                w.u8(0);
            }
        for (int i = 0; i < (cup ? 5 : 6); ++i)
            w.u8(0);
        w.u8(0);
        recordReader in(data.data(), data.size());
        std::unique_ptr<turnering> t(new turnering());
        EXPECT_TRUE(t->read(in));
        if (!items.empty())
            items.back()->next = t.get();
        items.push_back(std::move(t));
        return items.back().get();
    }
    // First competition of the chain, or null for an empty list.
    const turnering* head() const { return items.empty() ? nullptr : items.front().get(); }
};

// Builds a club record with only the id, name and stadium set, and every other field zero, -1 or a
// fixed small value. The layout must match the lag reader byte for byte, since makeClub requires
// every byte to be used.
bytes clubRecord(int32_t id, const std::string& name, const std::string& stadium)
{
    bytes out;
    recordWriter w(out);
    w.i32(id);
    w.shortText("");
    w.shortText(name);
    w.shortText("");
    w.i16(0);
    w.shortText(stadium);
    for (int i = 0; i < 2; ++i)
        w.i32(0);
    w.shortText("");
    w.i32(-1);
    w.u8(1);
    w.i8(-1);
    w.i16(55);
    w.u8(0);
    w.u8(1);
    for (int i = 0; i < 3 + 24; ++i)
        w.i32(0);
    for (int i = 0; i < 8; ++i) {
        w.i16(0);
        w.i32(0);
    }
    for (int i = 0; i < 5; ++i) {
        w.i32(-1);
        w.u8(0);
        w.u8(0);
        w.i16(0);
    }
    for (int i = 0; i < 2; ++i) {
        w.i32(-1);
        w.i32(-1);
        w.i32(0);
        w.i16(0);
    }
    w.u8(255);
    w.u8(255);
    for (int i = 0; i < 4; ++i)
        w.i16(0);
    // player records: 4 x 10 bytes, 7 bytes (season goals), 12 bytes (match goals)
    for (int i = 0; i < 4 * 10 + 7 + 12 + lag::settingsBlockSize; ++i)
        w.u8(0);
    w.u8(0);                    // cups
    w.u8(0);                    // honours
    for (int i = 0; i < 25; ++i)
        w.u8(0);
    w.u8(0);
    for (int i = 0; i < 4 * 11; ++i)
        w.u8(0);
    w.u8(0);                    // history
    return out;
}

// Reads the club record back and fails the test unless the read succeeds and uses every byte.
std::unique_ptr<lag> makeClub(int32_t id, const std::string& name, const std::string& stadium)
{
    bytes data = clubRecord(id, name, stadium);
    recordReader in(data.data(), data.size());
    std::unique_ptr<lag> club(new lag());
    EXPECT_TRUE(club->read(in));
    EXPECT_TRUE(in.atEnd());
    return club;
}

} // namespace

TEST(fixtures, readsBothRecordFormsAndTheMatchNumber)
{
    // Second leg 2-1 with a 3-3 aggregate, kind 4 and penalties 5-4.
    fixtureFields fields = secondLeg(2, 1, 3, 3, 4, 5, 4);
    fields.neutral = true;
    fields.marker = true;
    std::unique_ptr<fixtures> f = makeFixture(fields);
    EXPECT_EQ(f->getCompetitionId(), 204);
    EXPECT_EQ(f->getRound(), 3);
    EXPECT_TRUE(f->hasAggregate());
    EXPECT_TRUE(f->isNeutralVenue());
    EXPECT_TRUE(f->hasMarker());
    EXPECT_TRUE(f->wentToPenalties());
    EXPECT_TRUE(f->wentToExtraTime());
    EXPECT_EQ(f->getHomePenalties(), 5);
    EXPECT_EQ(f->getAwayAggregate(), 3);
    EXPECT_EQ(f->getAttendance(), 12345);
    // getOpponentId gives the other side for either club id and -1 for a club in neither.
    EXPECT_EQ(f->getOpponentId(10), 20);
    EXPECT_EQ(f->getOpponentId(20), 10);
    EXPECT_EQ(f->getOpponentId(30), -1);
    // setRoundOverride replaces the round taken from the match number.
    f->setRoundOverride(17);
    EXPECT_EQ(f->getRound(), 17);
    // markFriendly sets the competition id to 1.
    f->markFriendly();
    EXPECT_EQ(f->getCompetitionId(), 1);

    // The match-result form has no score bytes; a plain played match has no penalty or aggregate bytes.
    std::unique_ptr<fixtures> result = makeFixture(single(0, 0, 1), false);
    EXPECT_TRUE(result->isPlayed());
    EXPECT_FALSE(result->wentToExtraTime());
    EXPECT_EQ(result->getHomeGoals(), 0);
    std::unique_ptr<fixtures> unplayed = makeFixture(single(0, 0, 0));
    EXPECT_FALSE(unplayed->isPlayed());
    // An unplayed fixture read outside the friendlies list reports week -1.
    EXPECT_EQ(unplayed->getWeek(), -1);
}

TEST(fixtures, winnerAndAggregateText)
{
    struct winnerCase {
        const char* name;
        fixtureFields fields;
        int32_t winner;
        const char* aggregate;      // null: no aggregate text
    };
    // A winner of -1 means none. An asterisk in the aggregate text marks the side that went
    // through on away goals; only kind 2 brings the away-goals decision, so the same 2-2 with kind
    // 1 has none. A level aggregate with kind 4 is settled by the penalty bytes, 2-4, and the text
    // stays plain.
    const std::vector<winnerCase> cases = {
        {"home win", single(2, 1, 1), 10, nullptr},
        {"away win", single(0, 3, 1), 20, nullptr},
        {"draw", single(1, 1, 1), -1, nullptr},
        {"extra time", single(3, 2, 3), 10, nullptr},
        {"penalties 2-2, 4-3", single(2, 2, 4, 4, 3), 10, nullptr},
        {"penalties 0-0, 3-5", single(0, 0, 4, 3, 5), 20, nullptr},
        {"penalty bytes ignored without kind 4", single(1, 1, 1, 0, 0), -1, nullptr},
        {"aggregate decides", secondLeg(0, 1, 3, 1, 1), 10, " (Agg: 3-1)"},
        {"aggregate for the away club", secondLeg(2, 0, 2, 4, 1), 20, " (Agg: 2-4)"},
        // First leg 2-1 to the away side of this leg; this leg 1-0: 2-2, one away goal to none.
        {"home club through on away goals", secondLeg(1, 0, 2, 2, 2), 10, " (Agg: *2-2)"},
        // First leg 1-1; this leg 2-2: 3-3, the away club scored 2 here, the home club 1 there.
        {"away club through on away goals", secondLeg(2, 2, 3, 3, 2), 20, " (Agg: 3-3*)"},
        {"level aggregate, no away-goals decision", secondLeg(1, 1, 2, 2, 1), -1, " (Agg: 2-2)"},
        {"equal away goals", secondLeg(1, 1, 2, 2, 2), -1, " (Agg: 2-2)"},
        {"aggregate then penalties", secondLeg(1, 1, 2, 2, 4, 2, 4), 20, " (Agg: 2-2)"},
    };
    for (const winnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<fixtures> f = makeFixture(c.fields);
        EXPECT_EQ(fixtureWinner(*f), c.winner);
        EXPECT_EQ(f->isHomeWinner(), c.winner == 10);
        // The text starts non-empty so the test sees that aggregateText leaves it untouched when
        // it returns false.
        std::string text = "unchanged";
        EXPECT_EQ(aggregateText(*f, text), c.aggregate != nullptr);
        EXPECT_EQ(text, c.aggregate ? c.aggregate : "unchanged");
    }
}

TEST(fixtures, placeholderNamesAreOwnedPerSide)
{
    competitionList list;
    // The cup's nation is 55; Group B and Other Group B both have level 2 and differ only in
    // nation, and the expected names use Group B, the one that shares the cup's nation.
    const turnering* cup = list.add(204, "National Cup", 55, true, 0);
    list.add(5, "Premier", 55, false, 0);
    list.add(6, "Group B", 55, false, 2);
    list.add(7, "Other Group B", 84, false, 2);

    struct placeholderCase {
        int16_t id;
        const char* name;
    };
    // Each id pairs with the name expected for it; ids that resolve to nothing give "-" and never
    // null.
    const std::vector<placeholderCase> cases = {
        {-10001, "Winner Semi-Final 1"}, {-10002, "Winner Semi-Final 2"}, {-203, "3rd place Group B"},
        {-1, "1st place Premier"},       {-230, "- place Group B"},       {-231, "-"},
        {-200, "-"},                     {-1001, "-"},                    {-303, "-"},
    };
    for (const placeholderCase& c : cases) {
        fixtureFields fields = single(0, 0, 0);
        fields.home = c.id;
        std::unique_ptr<fixtures> f = makeFixture(fields);
        const char* name = f->getHomeClubName(cup, list.head());
        ASSERT_NE(name, nullptr) << c.id;
        EXPECT_STREQ(name, c.name) << c.id;
    }

    // Both sides of one fixture at once: asking for the away name keeps the home name alive.
    fixtureFields fields = single(0, 0, 0);
    fields.home = -10001;
    fields.away = -202;
    std::unique_ptr<fixtures> f = makeFixture(fields);
    const char* home = f->getHomeClubName(cup, list.head());
    const char* away = f->getAwayClubName(cup, list.head());
    ASSERT_NE(home, nullptr);
    ASSERT_NE(away, nullptr);
    EXPECT_STREQ(home, "Winner Semi-Final 1");
    EXPECT_STREQ(away, "2nd place Group B");

    // An attached club gives its name; a known id without a club, or no lists, give none.
    std::unique_ptr<lag> club = makeClub(20, "Real Club", "Big Bowl");
    f->setAwayClub(club.get());
    EXPECT_STREQ(f->getAwayClubName(nullptr, nullptr), "Real Club");
    std::unique_ptr<fixtures> plain = makeFixture(single(0, 0, 0));
    // Club id 10 is no placeholder, so with no club attached there is no name.
    EXPECT_EQ(plain->getHomeClubName(cup, list.head()), nullptr);
    // Without a competition list the placeholder cannot be named and null comes back.
    EXPECT_EQ(f->getHomeClubName(cup, nullptr), nullptr);
}

TEST(fixtures, venuesAndVenueMarks)
{
    std::unique_ptr<lag> home = makeClub(10, "Home Town", "Home Park");
    std::unique_ptr<lag> away = makeClub(20, "Away United", "Away Arena");
    std::unique_ptr<lag> other = makeClub(30, "Other City", "Other Ground");

    struct markCase {
        const char* name;
        bool neutral;
        lag* homeClub;
        lag* awayClub;
        const lag* seenFrom;
        const char* longMark;
        const char* shortMark;
        const char* venue;
    };
    // Long marks are bracketed and short ones a single letter. With no club attached at all the
    // mark is "-"; with one side attached, a club whose id matches a side gets H or A and one
    // matching neither gets "-". A neutral fixture gets N and, with no data file here, venue "-".
    const std::vector<markCase> cases = {
        {"neutral", true, home.get(), away.get(), home.get(), "(N)", "N", "-"},
        {"no club attached", false, nullptr, nullptr, home.get(), "-", "-", "Home Park"},
        {"at home", false, home.get(), away.get(), home.get(), "(H)", "H", "Home Park"},
        {"away", false, home.get(), away.get(), away.get(), "(A)", "A", "Home Park"},
        {"home side unattached", false, nullptr, away.get(), home.get(), "(H)", "H", "Home Park"},
        {"away side unattached", false, home.get(), nullptr, away.get(), "(A)", "A", "Home Park"},
        {"neither side is the club", false, home.get(), away.get(), other.get(), "-", "-", "Home Park"},
        {"no club at all", false, nullptr, away.get(), nullptr, "(H)", "H", "-"},
    };
    for (const markCase& c : cases) {
        SCOPED_TRACE(c.name);
        fixtureFields fields = single(1, 0, 1);
        fields.neutral = c.neutral;
        std::unique_ptr<fixtures> f = makeFixture(fields);
        f->setHomeClub(c.homeClub);
        f->setAwayClub(c.awayClub);
        EXPECT_STREQ(f->getVenueMark(c.seenFrom, true), c.longMark);
        EXPECT_STREQ(f->getVenueMark(c.seenFrom, false), c.shortMark);
        // Without a home club attached the given club's stadium stands in.
        EXPECT_STREQ(f->getVenueName(nullptr, nullptr, c.seenFrom), c.venue);
    }
    // Clubs are compared by id: another record of the same club counts as that club.
    std::unique_ptr<lag> sameAway = makeClub(20, "Away United", "Away Arena");
    std::unique_ptr<fixtures> f = makeFixture(single(1, 0, 1));
    f->setHomeClub(home.get());
    f->setAwayClub(away.get());
    EXPECT_STREQ(f->getVenueMark(sameAway.get(), true), "(A)");
}

TEST(fixtures, roundLabelsAreBoundedAndNamed)
{
    struct labelCase {
        const char* name;
        int32_t matchNumber;
        bool friendly;
        bool isCup;
        int32_t cupKind;
        int32_t nation;
        int32_t level;
        int32_t lastRegular;
        bool plain;
        std::string competition;
        std::string label;
    };
    // 80 characters, long enough to be cut.
    const std::string longName(80, 'x');
    // Labels are cut to 49 characters for leagues and cups alike. The play-off number gives a
    // play-off label only for nation 55; for nation 10 the competition name stands. plain keeps
    // the bare competition name even for a cup round.
    const std::vector<labelCase> cases = {
        {"league", 50301, false, false, 0, 55, 1, 46, false, "Premier", "Premier"},
        {"cup semi-final", 1000501, false, true, 1, 55, 0, 0, false, "Cup", "Cup (SF)"},
        {"European group round", 2000201, false, true, 4, 2009, 0, 0, false, "Champions", "Champions (G2)"},
        {"play-off", 59201, false, false, 0, 55, 1, 46, false, "Premier", "Play Off SF L2"},
        {"play-off without a name", 59201, false, false, 0, 10, 1, 46, false, "Premier", "Premier"},
        {"plain", 1000501, false, true, 1, 55, 0, 0, true, "Reserves League", "Reserves League"},
        {"friendly", 10001, true, false, 0, 0, 0, 0, false, "Friendly", "Friendly"},
        {"long name cut", 50301, false, false, 0, 55, 1, 46, false, longName, std::string(49, 'x')},
        {"long cup name cut", 1000501, false, true, 1, 55, 0, 0, false, longName, std::string(49, 'x')},
    };
    for (const labelCase& c : cases) {
        SCOPED_TRACE(c.name);
        fixtureFields fields = single(0, 0, 0);
        fields.number = c.matchNumber;
        std::unique_ptr<fixtures> f = makeFixture(fields);
        if (c.friendly)
            f->markFriendly();
        f->buildRoundLabel(c.competition, c.nation, c.level, c.isCup, c.cupKind, c.lastRegular, c.plain);
        EXPECT_EQ(f->getRoundLabel(), c.label);
    }
}

TEST(fixtures, neutralVenueFindsTheNationalStadium)
{
    std::string folder = modelTest::freshFolder("fixtures-stadium");
    gameInfo info;
    info.setFolder(folder, true);
    bytes data;
    recordWriter w(data);
    // Tag 4 with two stadiums, keyed 55 and 2013.
    w.u8(4);
    w.u16(2);
    for (auto stadium : {std::make_pair("Wembling", 55), std::make_pair("Continental Arena", 2013)}) {
        w.lengthString(stadium.first, false, true, false);
        w.i32(0);
        w.i16(static_cast<int16_t>(stadium.second));
        w.u8(1);
    }
    ASSERT_TRUE(modelTest::writeFile(info.getDataFilePath(), data));
    dataFil file;
    file.setGameInfo(&info);
    ASSERT_TRUE(readDataFile(file).ok());

    competitionList list;
    list.add(100, "National Cup", 55, true, 0, 1);
    list.add(200, "Champions", 2009, true, 0, 4);
    list.add(201, "Shield", 2009, true, 0, 5);
    struct stadiumCase {
        int32_t matchNumber;
        const char* venue;
    };
    // These numbers belong to competitions 100, 200, 201 and 300 by the same split that gave 204
    // from 2040305. The national cup of nation 55 finds the stadium keyed 55, Champions finds
    // Continental Arena, while Shield and the unlisted 300 find none.
    for (const stadiumCase& c : std::vector<stadiumCase>{{1000601, "Wembling"},
                                                        {2001301, "Continental Arena"},
                                                        {2011501, "-"},
                                                        {3000101, "-"}}) {
        fixtureFields fields = single(0, 0, 0);
        fields.number = c.matchNumber;
        fields.neutral = true;
        std::unique_ptr<fixtures> f = makeFixture(fields);
        // No clubs are attached and no seen-from club is given, so only the neutral lookup can
        // name the venue.
        EXPECT_STREQ(f->getVenueName(&file, list.head(), nullptr), c.venue) << c.matchNumber;
    }
}

TEST(friendlies, loadsWeeksSeasonsAndFindsByClub)
{
    std::string folder = modelTest::freshFolder("friendlies");
    gameInfo info;
    info.setFolder(folder, true);
    friendlies list;
    list.setGameInfo(&info);
    EXPECT_EQ(list.load().status, loadStatus::missing);
    EXPECT_EQ(list.getList(), nullptr);

    // An empty file loads successfully with no fixtures.
    ASSERT_TRUE(modelTest::writeFile(info.getFriendliesFilePath(), {}));
    EXPECT_TRUE(list.load().ok());
    EXPECT_EQ(list.getList(), nullptr);

    bytes data;
    recordWriter w(data);
    struct entry {
        uint8_t week, season;
        int16_t home, away;
    };
    // Each entry is a week byte, a season byte and a full fixture record.
    for (const entry& e : std::vector<entry>{{4, 2, 10, 20}, {9, 2, 30, 10}, {4, 3, 10, 40}}) {
        w.u8(e.week);
        w.u8(e.season);
        fixtureFields fields = single(2, 2, 1);
        fields.number = 10001;
        fields.home = e.home;
        fields.away = e.away;
        fields.write(w);
    }
    // Offset where the lone week byte starts; the report must give it as the damage offset.
    std::size_t whole = data.size();
    w.u8(5);                                    // a cut entry: the week byte alone
    ASSERT_TRUE(modelTest::writeFile(info.getFriendliesFilePath(), data));
    loadReport report = list.load();
    EXPECT_EQ(report.status, loadStatus::damaged);
    EXPECT_EQ(report.records, 3);
    EXPECT_EQ(report.damageOffset, static_cast<int64_t>(whole));

    // find matches a club on either side together with week and season; club 10 is away in week 9
    // of season 2, whose home side is 30. A friendly takes its round from the week and has
    // competition 1.
    fixtures* found = list.find(10, 9, 2);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->isFriendly());
    EXPECT_EQ(found->getHomeClubId(), 30);
    EXPECT_EQ(found->getRound(), 9);
    EXPECT_EQ(found->getWeek(), 9);
    EXPECT_EQ(found->getSeason(), 2);
    EXPECT_EQ(found->getCompetitionId(), 1);
    EXPECT_EQ(list.find(10, 4, 3)->getAwayClubId(), 40);
    // Club 20 played only in season 2.
    EXPECT_EQ(list.find(20, 4, 3), nullptr);
    EXPECT_EQ(list.find(50, 4, 2), nullptr);

    // Loading again replaces the list.
    ASSERT_TRUE(modelTest::writeFile(info.getFriendliesFilePath(), bytes(data.begin(), data.begin() + whole)));
    EXPECT_TRUE(list.load().ok());
    int count = 0;
    for (fixtures* f = list.getList(); f; f = f->next)
        ++count;
    // The reload keeps only the three whole entries.
    EXPECT_EQ(count, 3);
}

TEST(worldgen, generatedFixturesReadBackWithTheirWinners)
{
    for (auto world : {std::make_pair("tiny", 1), std::make_pair("small", 1), std::make_pair("large", 5)}) {
        SCOPED_TRACE(world.first);
        const modelTest::generatedWorld& w = modelTest::worldOf(world.first, world.second);
        ASSERT_TRUE(w.ok);
        gameInfo info;
        info.setFolder(w.folder, true);
        loadReport report;
        for (const std::string& path : {info.getLeagueFixturesPath(), info.getCupFixturesPath(),
                                        info.getReserveFixturesPath()}) {
            // The file name after the last slash is the prefix of its facts.
            std::string file = path.substr(path.rfind('/') + 1);
            auto list = modelTest::readFixtureFile(path, &report);
            EXPECT_TRUE(report.ok()) << file;
            modelTest::expectRecordsMatchFacts(list, w.facts, file, "", modelTest::dumpFixture);
        }
        // Packed parts 4 and 5 inflate to the league and reserve fixture files byte for byte.
        EXPECT_EQ(modelTest::inflatedPart(info, 4), modelTest::readFile(info.getLeagueFixturesPath()));
        EXPECT_EQ(modelTest::inflatedPart(info, 5), modelTest::readFile(info.getReserveFixturesPath()));
        friendlies matches;
        matches.setGameInfo(&info);
        EXPECT_TRUE(matches.load().ok());
        std::size_t n = 0;
        for (fixtures* f = matches.getList(); f; f = f->next, ++n)
            EXPECT_EQ(modelTest::dumpFixture(*f), w.facts.at("MFF.RFC." + std::to_string(n))) << n;
        EXPECT_EQ(std::to_string(n), w.facts.at("MFF.RFC.records"));

        // The clubs of every fixture exist, and placeholders name what they stand for.
        auto clubs = modelTest::readAll<lag>(info.getClubFilePath(), &report);
        auto competitions = modelTest::readAll<turnering>(info.getLeagueFilePath(), &report);
        // Competitions are chained so that placeholder names can be resolved from the first one.
        for (std::size_t i = 1; i < competitions.size(); ++i)
            competitions[i - 1]->next = competitions[i].get();
        std::set<int32_t> clubIds;
        for (const auto& c : clubs)
            clubIds.insert(c->getId());
        auto cups = modelTest::readFixtureFile(info.getCupFixturesPath(), &report);
        for (auto& f : cups) {
            const turnering* competition = nullptr;
            for (const auto& t : competitions)
                if (t->getId() == f->getCompetitionId())
                    competition = t.get();
            ASSERT_NE(competition, nullptr) << f->getMatchNumber();
            for (int32_t id : {f->getHomeClubId(), f->getAwayClubId()}) {
                // Negative ids are placeholders and must resolve to a real name, never "-".
                if (id >= 0) {
                    EXPECT_TRUE(clubIds.count(id)) << f->getMatchNumber();
                } else {
                    const char* name = id == f->getHomeClubId()
                                           ? f->getHomeClubName(competition, competitions.front().get())
                                           : f->getAwayClubName(competition, competitions.front().get());
                    ASSERT_NE(name, nullptr);
                    EXPECT_NE(std::string(name), "-") << f->getMatchNumber() << " " << id;
                }
            }
        }
        for (auto& f : modelTest::readFixtureFile(info.getLeagueFixturesPath(), &report)) {
            EXPECT_TRUE(clubIds.count(f->getHomeClubId()));
            EXPECT_TRUE(clubIds.count(f->getAwayClubId()));
        }

        // A match is found by its number: no two matches of a world share one, friendlies
        // included (their numbers run from 10001, their competition 1's).
        std::set<int32_t> numbers;
        std::size_t count = 0;
        for (const std::string& path : {info.getLeagueFixturesPath(), info.getCupFixturesPath(),
                                        info.getReserveFixturesPath()})
            for (auto& f : modelTest::readFixtureFile(path, &report)) {
                numbers.insert(f->getMatchNumber());
                ++count;
            }
        // Friendlies add their numbers to the same set, so a clash with any league, cup or reserve
        // match also fails.
        for (fixtures* f = matches.getList(); f; f = f->next, ++count) numbers.insert(f->getMatchNumber());
        EXPECT_EQ(numbers.size(), count);
    }
}
