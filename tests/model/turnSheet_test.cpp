/*
 * Unit tests of turnSheet covering the save and load paths and the byte layout. A long-form file
 * starts with a form byte 0 and the club, week and season as 32-bit values (13 bytes). Tagged
 * sections follow: 1 for a match, 20 for a training schedule, 10 for an action; inside a match, 2
 * is a line-up, 4 a substitution, 5 the tactics and 8 ends the match. The helpers build sheets in
 * memory, encode them and reload them from a fresh file. sectionEnds gives the byte offsets that
 * the truncation test compares against the loader's record counts.
 */
#include <gtest/gtest.h>

#include <dirent.h>

#include <memory>
#include <string>
#include <vector>

#include "model/gameInfo.h"
#include "model/qvAction.h"
#include "model/teamDetails.h"
#include "model/turnSheet.h"
#include "modelTestFiles.h"
#include "sampleActions.h"

using actionTest::bytes;
using actionTest::encode;

namespace {

// Writes the tactics a reset section saves: tag 5, five bytes of 3, sixteen zero bytes and
// formation 5, which the reset test reads back as getFormation() == 5.
void defaultTactics(recordWriter& w)
{
    w.u8(5);
    for (int i = 0; i < 5; ++i)
        w.u8(3);
    for (int i = 0; i < 16; ++i)
        w.u8(0);
    w.u8(5);
}

bytes sheetBytes(const turnSheet& sheet)
{
    // The EXPECT inside the lambda flags a failed write even though the bytes are still returned.
    return encode([&](recordWriter& w) { EXPECT_TRUE(sheet.write(w)); });
}

bool loadBytes(turnSheet& sheet, const bytes& data, const std::string& name, loadReport* report = nullptr)
{
    // Each call writes into a fresh folder named after the case, so loads never see another test's
    // file.
    std::string path = modelTest::freshFolder("turnsheet-" + name) + "TS42.RFC";
    EXPECT_TRUE(modelTest::writeFile(path, data));
    return sheet.load(path, report);
}

// A sheet with two matches, line-ups, substitutions, tactics, a schedule and every action type.
void fillRichSheet(turnSheet& sheet)
{
    // Arguments are club 42, week 7, season 3 and two match sections; setMatchKeys then gives each
    // section its match number, club and opponent.
    sheet.reset(42, 7, 3, 2);
    sheet.setMatchKeys(0, 10304, 42, 17);
    sheet.setMatchKeys(1, 1010201, 42, 23);
    // Positions of the eleven starters. Slot 12 gets position 1 and slots 13 to 16 get 0.
    const int32_t positions[11] = {1, 4, 3, 3, 2, 14, 13, 13, 12, 23, 23};
    for (int32_t slot = 1; slot <= 16; ++slot) {
        lineup* entry = new lineup(1000 + slot, 42, 17, slot <= 11 ? positions[slot - 1] : (slot == 12 ? 1 : 0),
                                   10304, slot);
        // Starters get penalty ranks 11 down to 1; slots 12 to 16 get 28 to 32.
        entry->setPenaltyRank(slot <= 11 ? 12 - slot : 16 + slot);
        sheet.addLineup(0, entry);
    }
    sheet.addLineup(1, new lineup(1001, 42, 23, 1, 1010201, 1));
    // The first substitution is added empty and filled through getSubstitutions(), which returns
    // the head of the list; the second is appended after it.
    sheet.addSubstitution(0, new substTactics());
    sheet.getMatchSheet(0)->getSubstitutions()->setSubstitution(makeSubstitutionTrigger(60, 4), 12, 7);
    substTactics* second = new substTactics();
    second->setSubstitution(makeSubstitutionTrigger(75, 0), 16, 11);
    sheet.addSubstitution(0, second);
    teamTactics& t = sheet.getMatchSheet(0)->getTactics();
    t.setStyles(4, 2, 1, 1, 2);
    t.setStrategies(true, true, false, true);
    t.setKeyPlayers(1005, 0, 1010);
    t.setFormation(6);
    trainingSchedule schedule;
    for (int32_t i = 0; i < trainingSchedule::intensities; ++i)
        schedule.setIntensity(i, i + 1);
    schedule.setFlag(0, true);
    schedule.setFlag(9, true);
    sheet.setTrainingSchedule(schedule);
    qvAction* actions = nullptr;
    for (auto& a : actionTest::sampleActions())
        actions = appendAction(actions, a.release());
    sheet.setActions(actions);
}

// Where each section of the sheet ends, in the order save writes them.
std::vector<std::size_t> sectionEnds(const turnSheet& sheet)
{
    // Starts after the header: 13 bytes in the long form, only the form byte in the short form.
    std::vector<std::size_t> ends;
    std::size_t at = sheet.isShortForm() ? 1 : 13;
    for (const matchTurnSheet* m = sheet.getMatchSheet(0); m; m = m->nextSheet()) {
        // A match section's encoded size is taken whole, tag included; the schedule and each
        // action add 1 byte for the tag written in front of them.
        at += encode([&](recordWriter& w) { m->write(w, sheet.isShortForm()); }).size();
        ends.push_back(at);
    }
    if (sheet.getTrainingSchedule()) {
        at += 1 + encode([&](recordWriter& w) { sheet.getTrainingSchedule()->write(w); }).size();
        ends.push_back(at);
    }
    for (const qvAction* a = sheet.getActions(); a; a = a->next) {
        at += 1 + actionTest::actionBytes(*a, false).size();
        ends.push_back(at);
    }
    return ends;
}

std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    // Names starting with '.' are skipped, which leaves out "." and "..".
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

} // namespace

TEST(turnSheet, aResetSheetSavesItsHeaderAndEmptySections)
{
    turnSheet sheet;
    EXPECT_EQ(sheet.getClubId(), -1);
    // Arguments are club, week, season and the number of match sections.
    sheet.reset(77, 12, 3, 2);
    std::string folder = modelTest::freshFolder("turnsheet-reset");
    ASSERT_TRUE(sheet.save(folder + "TS77.RFC"));
    bytes expected = encode([](recordWriter& w) {
        w.u8(0);
        w.i32(77);
        w.i32(12);
        w.i32(3);
        // Each section is a match tag with zero match number, club and opponent, the default
        // tactics and the end tag 8.
        for (int section = 0; section < 2; ++section) {
            w.u8(1);
            w.i32(0);
            w.i32(0);
            w.i32(0);
            defaultTactics(w);
            w.u8(8);
        }
    });
    EXPECT_EQ(modelTest::readFile(folder + "TS77.RFC"), expected);
    // The save leaves no other file, such as a temporary one, in the folder.
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"TS77.RFC"});

    turnSheet back;
    loadReport report;
    ASSERT_TRUE(back.load(folder + "TS77.RFC", &report));
    EXPECT_TRUE(report.ok());
    // One record per match section; a header alone counts none.
    EXPECT_EQ(report.records, 2);
    EXPECT_EQ(back.getClubId(), 77);
    EXPECT_EQ(back.getWeek(), 12);
    EXPECT_EQ(back.getSeason(), 3);
    EXPECT_EQ(back.countMatchSheets(), 2);
    EXPECT_EQ(back.getMatchSheet(1)->getTactics().getFormation(), 5);
    EXPECT_EQ(back.getMatchSheet(0)->getLineups(), nullptr);
    EXPECT_EQ(back.getActions(), nullptr);
    EXPECT_EQ(back.getTrainingSchedule(), nullptr);
    // Saving without a path writes back where it was loaded from.
    ASSERT_TRUE(back.save());
    EXPECT_EQ(modelTest::readFile(folder + "TS77.RFC"), expected);

    // Reset leaves exactly the number of sections asked for, keeping the first ones.
    back.setMatchKeys(0, 5, 77, 9);
    for (int32_t n : {3, 1, 4, 0, 2}) {
        back.reset(77, 13, 3, n);
        EXPECT_EQ(back.countMatchSheets(), n);
        if (n > 0) {
            EXPECT_EQ(back.getMatchSheet(0)->getOpponentId(), n == 2 ? 0 : 9);
        }
    }
}

TEST(turnSheet, aRichSheetRoundTripsByteForByte)
{
    turnSheet sheet;
    fillRichSheet(sheet);
    bytes first = sheetBytes(sheet);
    turnSheet back;
    loadReport report;
    ASSERT_TRUE(loadBytes(back, first, "rich", &report));
    EXPECT_TRUE(report.ok());
    // Every section written counts as one record on load.
    EXPECT_EQ(report.records, static_cast<int32_t>(sectionEnds(sheet).size()));
    EXPECT_EQ(sheetBytes(back), first);

    EXPECT_EQ(countList(back.getMatchSheet(0)->getLineups()), 16);
    // The first line-up is slot 1, whose penalty rank was set to 12 - 1 = 11.
    EXPECT_EQ(back.getMatchSheet(0)->getLineups()->getPenaltyRank(), 11);
    EXPECT_EQ(back.getMatchSheet(1)->getMatchNumber(), 1010201);
    // 26031 is the value makeSubstitutionTrigger(60, 4) gave the first substitution.
    EXPECT_EQ(back.getMatchSheet(0)->getSubstitutions()->getTrigger(), 26031);
    EXPECT_EQ(back.getMatchSheet(0)->getTactics().getTargetMan(), 1010);
    ASSERT_NE(back.getTrainingSchedule(), nullptr);
    // Intensity i was set to i + 1, so index 6 reads back 7.
    EXPECT_EQ(back.getTrainingSchedule()->getIntensity(6), 7);
    EXPECT_TRUE(back.getTrainingSchedule()->getFlag(9));
    EXPECT_EQ(countActions(back.getActions()), countActions(sheet.getActions()));
    const qvAction* a = sheet.getActions();
    // purchaseDraft actions are not compared; every other pair is compared by description with the
    // original's read flag cleared.
    for (const qvAction* b = back.getActions(); a && b; a = a->next, b = b->next) {
        if (a->getType() != actionType::purchaseDraft) {
            // The short form does not keep the read flag.
            qvAction* unread = const_cast<qvAction*>(a);
            bool wasRead = unread->isRead();
            unread->setRead(false);
            EXPECT_EQ(actionTest::describe(*b), actionTest::describe(*a));
            unread->setRead(wasRead);
        }
    }
}

TEST(turnSheet, theReaderTakesSectionsInAnyOrderAndSkipsUnknownTags)
{
    trainingSchedule early, late;
    early.setIntensity(0, 1);
    late.setIntensity(0, 6);
    std::unique_ptr<qvAction> sponsor(new qvAction());
    sponsor->setType(actionType::acceptSponsorOffer);
    sponsor->setValue16(4);
    // Puts the sections out of their usual order: an unknown tag, a schedule, an action, then a
    // match whose parts include an unknown tag, and finally a second schedule.
    bytes file = encode([&](recordWriter& w) {
        w.u8(0);
        w.i32(42);
        w.i32(7);
        w.i32(3);
        w.u8(7);                 // unknown section tag
        // Unknown tags carry no length here, so each is skipped as a single byte and the next byte
        // is read as a tag.
        w.u8(20);
        early.write(w);
        w.u8(10);
        sponsor->writeBinary(w, false);
        // A match section: the match number, club and opponent follow the tag.
        w.u8(1);
        w.i32(10304);
        w.i32(42);
        w.i32(17);
        w.u8(9);                 // unknown part tag
        // A substitution with trigger 275 and slot values 13 and 2.
        w.u8(4);
        w.i32(275);
        w.i32(13);
        w.i32(2);
        // A line-up of seven 32-bit values; its player 1001 becomes the captain's id below.
        w.u8(2);
        for (int32_t v : {1001, 42, 17, 1, 10304, 1, 1})
            w.i32(v);
        // Tactics: nine bytes of 1, then the captain, playmaker and target man as 32-bit values.
        w.u8(5);
        for (int i = 0; i < 9; ++i)
            w.u8(1);
        w.i32(1001);
        w.i32(0);
        w.i32(0);
        // Formation 2, then tag 8 to close the match.
        w.u8(2);
        w.u8(8);
        w.u8(99);                // unknown section tag
        w.u8(20);                // a second schedule replaces the first
        late.write(w);
    });
    turnSheet sheet;
    loadReport report;
    ASSERT_TRUE(loadBytes(sheet, file, "order", &report));
    EXPECT_TRUE(report.ok());
    // Four records: the first schedule, the action, the match and the second schedule are each
    // counted, even though the second schedule replaces the first.
    EXPECT_EQ(report.records, 4);
    ASSERT_EQ(sheet.countMatchSheets(), 1);
    const matchTurnSheet* m = sheet.getMatchSheet(0);
    EXPECT_EQ(m->getOpponentId(), 17);
    EXPECT_EQ(countList(m->getLineups()), 1);
    EXPECT_EQ(countList(m->getSubstitutions()), 1);
    EXPECT_EQ(m->getTactics().getFormation(), 2);
    EXPECT_EQ(m->getTactics().getCaptain(), 1001);
    ASSERT_NE(sheet.getActions(), nullptr);
    EXPECT_EQ(sheet.getActions()->getValue16(), 4);
    ASSERT_NE(sheet.getTrainingSchedule(), nullptr);
    EXPECT_EQ(sheet.getTrainingSchedule()->getIntensity(0), 6);
}

TEST(turnSheet, entriesOutsideTheirRangesAreLeftOut)
{
    turnSheet sheet;
    sheet.reset(42, 7, 3, 1);
    // Slot and position of each entry; only the first three are in range.
    const int32_t entries[][2] = {{1, 1}, {16, 0}, {11, 24}, {0, 1}, {17, 13}, {-1, 3}, {5, 6}, {5, 99}, {5, -13}};
    // The last three entries have slot 5, which is in range, and are dropped for their positions.
    for (const auto& e : entries)
        sheet.addLineup(0, new lineup(1000 + e[0], 42, 17, e[1], 10304, e[0]));
    // Substitute and replaced slot; only the first two are in range.
    const int32_t subs[][2] = {{12, 1}, {16, 11}, {11, 5}, {17, 5}, {12, 0}, {12, 12}};
    // Each dropped pair has its substitute slot outside 12 to 16 or its replaced slot outside 1 to
    // 11.
    for (const auto& s : subs) {
        substTactics* t = new substTactics();
        t->setSubstitution(260, s[0], s[1]);
        sheet.addSubstitution(0, t);
    }
    turnSheet back;
    ASSERT_TRUE(loadBytes(back, sheetBytes(sheet), "ranges"));
    std::vector<int32_t> slots;
    for (const lineup* l = back.getMatchSheet(0)->getLineups(); l; l = l->nextEntry())
        slots.push_back(l->getSlot());
    EXPECT_EQ(slots, (std::vector<int32_t>{1, 16, 11}));
    std::vector<int32_t> substitutes;
    for (const substTactics* s = back.getMatchSheet(0)->getSubstitutions(); s; s = s->nextSubstitution())
        substitutes.push_back(s->getSubstituteSlot());
    EXPECT_EQ(substitutes, (std::vector<int32_t>{12, 16}));
}

TEST(turnSheet, cutFilesKeepTheirWholeSectionsAndNeverCrash)
{
    turnSheet sheet;
    fillRichSheet(sheet);
    bytes whole = sheetBytes(sheet);
    std::vector<std::size_t> ends = sectionEnds(sheet);
    ASSERT_EQ(ends.back(), whole.size());
    std::string path = modelTest::freshFolder("turnsheet-cut") + "TS42.RFC";
    // Every prefix of the file, from empty to whole, is loaded in turn.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        ASSERT_TRUE(modelTest::writeFile(path, bytes(whole.begin(), whole.begin() + length)));
        turnSheet cut;
        loadReport report;
        bool loaded = cut.load(path, &report);
        // Loading succeeds only once the whole 13-byte header is present.
        EXPECT_EQ(loaded, length >= 13);
        int32_t kept = 0;
        // A cut is clean only at the end of the header or of a section. At 12 bytes the load
        // fails; at 20 bytes it loads with part of the first match, so the status is damaged.
        bool atBoundary = length == 13 || length == 0;
        for (std::size_t end : ends) {
            // A section counts only if its last byte lies within the prefix.
            kept += end <= length ? 1 : 0;
            atBoundary = atBoundary || end == length;
        }
        if (!loaded) {
            EXPECT_EQ(report.status, loadStatus::damaged);
            continue;
        }
        EXPECT_EQ(report.records, kept);
        EXPECT_EQ(report.status, atBoundary ? loadStatus::ok : loadStatus::damaged);
        EXPECT_EQ(cut.countMatchSheets() + countActions(cut.getActions()) + (cut.getTrainingSchedule() ? 1 : 0),
                  kept);
    }
}

TEST(turnSheet, shortFormHeaderOnlyEmptyAndMissingFiles)
{
    // The short form has no header values and no section keys.
    bytes shortFile = encode([](recordWriter& w) {
        // Form byte 1, then the match tag with no keys, then the line-up tag.
        w.u8(1);
        w.u8(1);
        w.u8(2);
        for (int32_t v : {1001, 42, 17, 1, 10304, 1, 1})
            w.i32(v);
        defaultTactics(w);
        w.u8(8);
    });
    turnSheet shortSheet;
    ASSERT_TRUE(loadBytes(shortSheet, shortFile, "short"));
    EXPECT_TRUE(shortSheet.isShortForm());
    EXPECT_EQ(shortSheet.getClubId(), -1);
    EXPECT_EQ(shortSheet.getWeek(), -1);
    EXPECT_EQ(shortSheet.getSeason(), -1);
    ASSERT_EQ(shortSheet.countMatchSheets(), 1);
    EXPECT_EQ(shortSheet.getMatchSheet(0)->getLineups()->getPlayerId(), 1001);
    // Saved again, the short sheet gives back exactly its bytes, with no header values added.
    EXPECT_EQ(sheetBytes(shortSheet), shortFile);

    // A header with no sections loads cleanly and keeps the club id.
    bytes headerOnly = encode([](recordWriter& w) {
        w.u8(0);
        w.i32(42);
        w.i32(7);
        w.i32(3);
    });
    turnSheet bare;
    loadReport report;
    ASSERT_TRUE(loadBytes(bare, headerOnly, "header", &report));
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(bare.countMatchSheets(), 0);
    EXPECT_EQ(bare.getClubId(), 42);

    turnSheet empty;
    EXPECT_FALSE(loadBytes(empty, bytes(), "empty"));
    turnSheet missing;
    // A failed load still records the path it tried, and loadNumbered builds "TS<n>.TQV" in the
    // given folder.
    std::string absent = modelTest::freshFolder("turnsheet-missing") + "TS42.RFC";
    EXPECT_FALSE(missing.load(absent, &report));
    EXPECT_EQ(report.status, loadStatus::missing);
    EXPECT_EQ(missing.getPath(), absent);
    EXPECT_FALSE(missing.loadNumbered(1, modelTest::freshFolder("turnsheet-missing")));
    EXPECT_EQ(missing.getPath(), modelTest::freshFolder("turnsheet-missing") + "TS1.TQV");
}

TEST(turnSheet, sectionOperationsAndActionOwnership)
{
    turnSheet sheet;
    sheet.reset(42, 7, 3, 2);
    sheet.setMatchKeys(1, 10304, 42, 17);
    EXPECT_EQ(sheet.getMatchSheet(1)->getMatchNumber(), 10304);
    EXPECT_EQ(sheet.getMatchSheet(2), nullptr);
    EXPECT_EQ(sheet.getMatchSheet(-1), nullptr);
    // Numbers past the sections take nothing (and leak nothing).
    sheet.setMatchKeys(5, 1, 1, 1);
    sheet.addLineup(5, new lineup(1001, 42, 17, 1, 10304, 1));
    sheet.addSubstitution(-1, new substTactics());
    sheet.clearMatchOrders(7);
    sheet.copyTeamTactics(0, 9);

    sheet.addLineup(0, new lineup(1001, 42, 17, 1, 10304, 1));
    sheet.addSubstitution(0, new substTactics());
    sheet.getMatchSheet(0)->getTactics().setFormation(8);
    // Copies the tactics of section 0 into section 1.
    sheet.copyTeamTactics(0, 1);
    EXPECT_EQ(sheet.getMatchSheet(1)->getTactics().getFormation(), 8);
    // Clears the line-ups and substitutions but keeps the tactics, so formation 8 stays.
    sheet.clearMatchOrders(0);
    EXPECT_EQ(sheet.getMatchSheet(0)->getLineups(), nullptr);
    EXPECT_EQ(sheet.getMatchSheet(0)->getSubstitutions(), nullptr);
    EXPECT_EQ(sheet.getMatchSheet(0)->getTactics().getFormation(), 8);

    // The schedule is copied only into a sheet without one.
    trainingSchedule first, second;
    first.setIntensity(1, 1);
    second.setIntensity(1, 9);
    sheet.setTrainingSchedule(first);
    sheet.setTrainingSchedule(second);
    EXPECT_EQ(sheet.getTrainingSchedule()->getIntensity(1), 1);

    qvAction* actions = appendAction(newFacilityAction(actionType::raiseFacility, 2),
                                     newYouthPlayerAction(actionType::promoteYouthPlayer, 880001));
    // Marks every action in the chain, the second as well as the first.
    turnSheet::markActionsSubmitted(actions);
    EXPECT_TRUE(actions->isSubmitted());
    EXPECT_TRUE(actions->next->isSubmitted());
    sheet.setActions(actions);
    std::string path = modelTest::freshFolder("turnsheet-keep") + "TS42.RFC";
    ASSERT_TRUE(sheet.save(path));

    // A sheet loaded with keep actions set leaves its actions to whoever took them.
    qvAction* taken = nullptr;
    {
        // kept is destroyed at the closing brace, but its actions outlive it and are freed by the
        // test.
        turnSheet kept;
        kept.setKeepActions(true);
        ASSERT_TRUE(kept.load(path));
        taken = kept.getActions();
    }
    ASSERT_EQ(countActions(taken), 2);
    EXPECT_EQ(taken->next->getYouthPlayerId(), 880001);
    freeActions(taken);
}

TEST(turnSheet, aFailedSaveLeavesTheOldFile)
{
    turnSheet sheet;
    sheet.reset(42, 7, 3, 1);
    // A sheet never loaded has no path, so saving without one fails.
    EXPECT_FALSE(sheet.save());
    std::string folder = modelTest::freshFolder("turnsheet-save");
    EXPECT_FALSE(sheet.save(folder + "no-such-folder/TS42.RFC"));
    // The old file's three bytes must survive the failed save below.
    ASSERT_TRUE(modelTest::writeFile(folder + "TS42.RFC", bytes{1, 2, 3}));
    // A sheet that cannot be written whole keeps the old file: here a tracker change holds more
    // ids than its count can carry.
    bytes ids = encode([](recordWriter& w) {
        // A tracker change with 65535 added ids, the most its 16-bit count holds, followed by zero
        // removed ids.
        w.u16(65535);
        for (int32_t id = 0; id < 65535; ++id)
            w.i32(id);
        w.u16(0);
    });
    recordReader in(ids.data(), ids.size());
    qvAction* tracker = new qvAction();
    tracker->setType(actionType::changeTracker);
    tracker->setTrackerChange(new qvPlTrackerChange());
    ASSERT_TRUE(tracker->getTrackerChange()->read(in));
    // The added player brings the count to 65536, one more than the 16-bit count can carry.
    tracker->getTrackerChange()->addPlayer(70000);
    sheet.setActions(tracker);
    EXPECT_FALSE(sheet.save(folder + "TS42.RFC"));
    EXPECT_EQ(modelTest::readFile(folder + "TS42.RFC"), (bytes{1, 2, 3}));
    // The failed save leaves no partial or temporary file beside the old one.
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"TS42.RFC"});
}
