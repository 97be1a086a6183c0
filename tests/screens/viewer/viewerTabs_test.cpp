// The match viewer's tab pages during a replay, as a manager sees them: the overview's line-ups,
// statistics and latest report item; the player statistics of each side; the match report's goals
// and wrapped commentary; the live scores' boxes and ticker; the formations; the player page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "gfx/fonts.h"
#include "harness/drawnText.h"
#include "match/kampFakta.h"
#include "match/match.h"
#include "match/matchBox.h"
#include "match/matchPlayer.h"
#include "match/replayStreams.h"
#include "model/fixtures.h"
#include "model/lag.h"
#include "model/maal_object.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/turnering.h"
#include "model/listLoaders.h"
#include "screens/viewer/gfkMatchView2D.h"
#include "screens/viewer/gfkMatchViewer.h"
#include "screens/viewer/gfkMatchViewPlStats.h"
#include "screens/viewer/gfkMatchViewReport.h"
#include "viewerWorld.h"

namespace {

namespace pc = pageCode;

int countTexts(const std::vector<harness::shownText>& texts, const std::string& text)
{
    return int(std::count_if(texts.begin(), texts.end(), [&](const harness::shownText& t) { return t.text == text; }));
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    out.push_back(text.substr(start));
    return out;
}

bool drawsText(const std::string& text)
{
    return harness::findText(harness::textsOfFrame(), text) != nullptr;
}

// The viewer opened on the one match of last week of the generated world 39 (a league match lost
// 2-7 at home, with bookings, a sending-off and substitutions).
class viewerTabs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(viewerWorld::logIn(storeWorld::copy("viewer-tab-pages", "tiny", 39)));
        ASSERT_TRUE(viewerWorld::openFirstMatch());
        r = viewerWorld::replay();
        ASSERT_NE(r, nullptr);
    }
    void TearDown() override
    {
        if (appState.store) appState.store->closeMatchReport();
        appState.viewerMode = false;
        viewerWorld::logOut();
    }
    // Frames until the condition holds or the match ends; false when it never held.
    template <class condition>
    bool playUntil(condition holds, uint32_t ms = 40)
    {
        for (int i = 0; i < 20000 && r->getPhase() != matchReport::ended; ++i) {
            if (holds()) return true;
            viewerWorld::play(1, ms);
        }
        return holds();
    }
    void goToEnd()
    {
        if (harness::showsText("Start Match")) {
            ASSERT_TRUE(harness::clickText("Start Match"));
        }
        ASSERT_TRUE(harness::clickText("Go to end"));
        harness::frame();
        ASSERT_EQ(r->getPhase(), matchReport::ended);
    }
    matchReport* r = nullptr;
};

TEST_F(viewerTabs, theOverviewShowsLineUpsStatisticsAndTheLatestReportItem)
{
    EXPECT_TRUE(r->overviewShown);
    auto texts = harness::textsOfFrame();
    EXPECT_NE(harness::findText(texts, "MATCH STATS"), nullptr);
    EXPECT_EQ(countTexts(texts, " LINEUP"), 2);
    EXPECT_EQ(countTexts(texts, " SUBSTITUTES"), 2);
    for (int slot : {1, 11, 21, 31}) EXPECT_NE(harness::findText(texts, r->getPlayerRecord(slot)->getFullName()), nullptr);
    // The generated clubs fill one bench place each: the others (player id 0) stay empty rows.
    int emptyPlaces = 0;
    for (int slot : {12, 13, 14, 15, 16, 32, 33, 34, 35, 36}) {
        const matchPlayer* p = r->getPlayer(slot);
        if (!p || p->getPlayerId() != 0) continue;
        ++emptyPlaces;
        EXPECT_EQ(harness::findText(texts, r->getPlayerRecord(slot)->getFullName()), nullptr) << slot;
    }
    EXPECT_GT(emptyPlaces, 0);
    EXPECT_EQ(countTexts(texts, "-"), 10 - emptyPlaces) << "a rating dash per substitute on the bench";
    const turnering* competition = findTournamentById(appState.store->competitions, r->fixture->getCompetitionId());
    ASSERT_NE(competition, nullptr);
    EXPECT_NE(harness::findText(texts, competition->getName()), nullptr) << "the match's competition";
    EXPECT_NE(harness::findText(texts, "1st Half"), nullptr);

    ASSERT_TRUE(harness::clickText("Start Match"));
    ASSERT_TRUE(playUntil([&] { return r->getLatestItem() != nullptr; }));
    const matchReportTxt* item = r->getLatestItem();
    texts = harness::textsOfFrame();
    EXPECT_NE(harness::findTextAt(texts, std::to_string(item->minute) + " min", -53 - 40, 564, 40), nullptr);
    EXPECT_NE(harness::findTextAt(texts, item->getText(), -25, 564, 2), nullptr);
    harness::saveScreenshot("viewer_overview_report_item");
    // The ribbon under the minute is one plain band from its notch on: no seam or fold runs through
    // the minute's text. Row 553 lies above the glyphs; the item's icon starts at x -48.
    int lightest = 0, darkest = 255;
    for (int x = -95 + 12; x < -50; ++x) {
        const harness::rgba p = harness::pagePixel(x, 553);
        lightest = std::max(lightest, int(p.g));
        darkest = std::min(darkest, int(p.g));
    }
    EXPECT_LE(lightest - darkest, 6) << "a seam on the ribbon under the minute";

    goToEnd();
    texts = harness::textsOfFrame();
    const kampFakta& f = r->getMatchFacts();
    EXPECT_NE(harness::findTextAt(texts, std::to_string(f.getShotsOnTarget(1)), 270, 206, 6), nullptr);
    // The home third's share, centred in 67 pixels from x 410.
    const harness::shownText* home = harness::findTextAt(texts, std::to_string(f.getTerritory(1)) + "%", 427, 488, 17);
    ASSERT_NE(home, nullptr);
    EXPECT_GT(home->pageX, 410);
    harness::saveScreenshot("viewer_overview_end");
}

// Before the kick-off every counter is 0 and both percentages read 100 "%"; the home page of the
// statistics shows the home side, the away page the away side.
// Sides whose kit colour vanishes on their club colour (black on navy, white on white) write
// their names and their discs' positions in white or black.
TEST_F(viewerTabs, clashingKitColoursWriteInWhiteOrBlack)
{
    const int index[2] = {12, 5};
    const int kit[2][3] = {{0, 0, 0}, {255, 255, 255}};
    gfkMatchViewer::fillColourTable(*r, index, kit);
    goToEnd();
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        ASSERT_NE(r->getClub(side), nullptr);
        const harness::shownText* name = harness::findText(texts, r->getClub(side)->getName());
        ASSERT_NE(name, nullptr);
        const float written = side == 0 ? 1.0f : 0.0f;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(name->colour[k], written);
    }
    const harness::shownText* disc = harness::findText(texts, "CB");
    ASSERT_NE(disc, nullptr);
    EXPECT_EQ(disc->colour[0] + disc->colour[1] + disc->colour[2], 3.0f) << "the home side's discs, white on navy";
    harness::saveScreenshot("viewer_clashingColours");
}

TEST_F(viewerTabs, playerStatisticsOfEachSide)
{
    ASSERT_TRUE(harness::clickText("Player Stats Home"));
    ASSERT_NE(dynamic_cast<gfkMatchViewPlStats*>(appState.page), nullptr);
    EXPECT_EQ(dynamic_cast<gfkMatchViewPlStats*>(appState.page)->getSide(), 0);
    auto texts = harness::textsOfFrame();
    int rows = 0;
    for (int slot = 1; slot <= 16; ++slot) rows += r->getPlayer(slot) && r->getPlayer(slot)->getPlayerId() != 0;
    EXPECT_EQ(countTexts(texts, "%"), 2 * rows);
    EXPECT_GE(countTexts(texts, "100"), 2 * rows) << "both percentages of a player without passes or tackles";
    EXPECT_EQ(countTexts(texts, "0.00"), rows) << "no distance yet";
    EXPECT_NE(harness::findText(texts, r->getPlayerRecord(2)->getFullName()), nullptr);
    EXPECT_EQ(harness::findText(texts, r->getPlayerRecord(22)->getFullName()), nullptr);
    for (const char* title : {"POS", "NAME", "SHO", "PC%", "TW%", "DST", "CND", "RAT", "SUBSTITUTES"})
        EXPECT_NE(harness::findText(texts, title), nullptr) << title;
    harness::saveScreenshot("viewer_player_stats_home_before");

    ASSERT_TRUE(harness::clickText("Player Stats Away"));
    EXPECT_EQ(dynamic_cast<gfkMatchViewPlStats*>(appState.page)->getSide(), 1);
    texts = harness::textsOfFrame();
    EXPECT_NE(harness::findText(texts, r->getPlayerRecord(22)->getFullName()), nullptr);
    EXPECT_EQ(harness::findText(texts, r->getPlayerRecord(2)->getFullName()), nullptr);

    goToEnd();
    const matchPlayer* p = r->getPlayer(22);
    texts = harness::textsOfFrame();
    const std::string passes = std::to_string(p->getPassesBy(true));
    EXPECT_NE(harness::findTextAt(texts, passes, 0, 0, 2000), nullptr);
    EXPECT_LT(countTexts(texts, "0.00"), rows) << "distances run";
    harness::saveScreenshot("viewer_player_stats_away_end");
}

// A replay of the test's own stream: two report items, the first long enough to wrap and broken
// at "-NL-".
TEST_F(viewerTabs, theReportWrapsItsCommentaryNewestFirst)
{
    appState.store->closeMatchReport();
    const std::string folder = replayTest::freshFolder("viewer-report-stream");
    replayTest::streamBuilder s;
    s.header(1, 2).kickOffCells();
    s.time(60).ev(44, {1})
        .text("A long report item that surely needs more than one line when it is wrapped to the width of the match "
              "report panel, which is wide but not endless, so it goes on and on for a while-NL-after the break");
    s.time(1).time(59).ev(44, {4}).text("Short item").ev(255);
    auto* own = new matchReport;
    ASSERT_TRUE(replayTest::openStream(*own, folder, s.data));
    ASSERT_TRUE(own->readToHeader());
    while (own->readEvent(false) != -1) {
    }
    appState.store->matchReplay = own;
    r = own;
    routePage(pc::viewerReport);
    harness::frame();
    auto* page = dynamic_cast<gfkMatchViewReport*>(appState.page);
    ASSERT_NE(page, nullptr);
    const auto lines = page->wrapCommentary(914);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "Short item");
    EXPECT_EQ(lines[0].minute, 2);
    EXPECT_EQ(lines[1].minute, 1);
    EXPECT_EQ(lines[1].item->kind, 1);
    EXPECT_EQ(lines.back().text, "after the break") << "the marker breaks the line and is not shown";
    for (size_t n = 2; n < lines.size(); ++n) {
        EXPECT_EQ(lines[n].minute, -1) << "only an item's first line has the minute";
        EXPECT_EQ(lines[n].item, nullptr);
        EXPECT_EQ(lines[n].text.find("-NL-"), std::string::npos);
    }
    EXPECT_TRUE(page->wrapCommentary(103).empty()) << "no room left";
    const auto texts = harness::textsOfFrame();
    EXPECT_EQ(countTexts(texts, "2 min"), 1);
    EXPECT_EQ(countTexts(texts, "1 min"), 1);
    EXPECT_NE(harness::findText(texts, "No goals"), nullptr);
    EXPECT_NE(harness::findText(texts, "MATCH REPORT"), nullptr);
    harness::saveScreenshot("viewer_report_wrapped");

    const struct {
        int goals, rows;
    } rows[] = {{0, 18}, {1, 18}, {2, 17}, {4, 15}, {10, 9}, {11, 9}, {12, 9}};
    for (const auto& c : rows) EXPECT_EQ(gfkMatchViewReport::commentaryRows(c.goals), c.rows) << c.goals;
}

TEST_F(viewerTabs, theReportListsTheGoalsWithScorersAndAssists)
{
    goToEnd();
    ASSERT_TRUE(harness::clickText("Match Report"));
    harness::frame();
    auto* page = dynamic_cast<gfkMatchViewReport*>(appState.page);
    ASSERT_NE(page, nullptr);
    // The minutes are those of the match facts, also for the goals scored in a minute's last
    // second, whose time event moved the clock into the minute named (shown at second 0).
    std::vector<int> factMinutes;
    for (const std::string& goal : split(storeWorld::facts(storeWorld::shared("tiny", 39)).at("MM1.TQV.goals"), ','))
        factMinutes.push_back(std::stoi(goal));
    const int scored = int(factMinutes.size());
    ASSERT_GE(scored, 8) << "a match of many goals";
    EXPECT_EQ(page->getGoalCount(), scored);
    const auto texts = harness::textsOfFrame();
    EXPECT_EQ(harness::findText(texts, "No goals"), nullptr);
    int goals = 0, onTheMinute = 0;
    for (const rfc_liste* g = r->getGoalLines(); g; g = g->next, ++goals) {
        const std::string score = std::to_string(g->getNumber(4)) + "-" + std::to_string(g->getNumber(5));
        EXPECT_NE(harness::findTextAt(texts, score, -25, 0, 1000), nullptr) << score;
        EXPECT_NE(harness::findText(texts, g->getFirstText()), nullptr);
        char time[16];
        std::snprintf(time, sizeof time, "%d:%02d", g->getNumber(1), g->getNumber(2));
        EXPECT_NE(harness::findTextAt(texts, time, -85, 0, 1000), nullptr) << time;
        if (std::size_t(goals) < factMinutes.size()) {
            EXPECT_EQ(g->getNumber(1), factMinutes[std::size_t(goals)]) << time;
        }
        onTheMinute += g->getNumber(2) == 0;
    }
    EXPECT_EQ(goals, scored);
    EXPECT_GT(onTheMinute, 0);
    // The rows the goals leave: commentary rows, each with a minute or a continued line.
    int minutes = 0;
    for (const auto& t : texts) minutes += t.text.size() > 4 && t.text.substr(t.text.size() - 4) == " min";
    EXPECT_LE(minutes, gfkMatchViewReport::commentaryRows(scored));
    EXPECT_GT(minutes, 0);
    harness::saveScreenshot("viewer_report_many_goals");
}

// A goal scored in a minute's last second (m:59 and a sub-step) counts in the minute its time event
// moves the clock to: the report's goal list ("m:00"), the report line of the goal ("m min") and the
// match facts' scorer row all name that minute.
TEST_F(viewerTabs, aGoalInAMinutesLastSecondHasOneMinuteOnEveryPage)
{
    ASSERT_TRUE(harness::clickText("Start Match"));
    ASSERT_TRUE(harness::clickText("Speed"));
    ASSERT_TRUE(harness::clickText("Fast"));
    const rfc_liste* goal = nullptr;
    int index = 0;
    const auto newestGoalOnTheMinute = [&] {
        goal = nullptr;
        index = -1;
        for (const rfc_liste* g = r->getGoalLines(); g; g = g->next) goal = g, ++index;
        return goal && goal->getNumber(2) == 0;
    };
    ASSERT_TRUE(playUntil(newestGoalOnTheMinute, 100)) << "the match has a goal in a minute's last second";
    const int minute = goal->getNumber(1);
    const matchReportTxt* item = r->getCommentary();
    while (item && std::string(item->getText() ? item->getText() : "").rfind("Goal: ", 0) != 0)
        item = static_cast<const matchReportTxt*>(item->next);
    ASSERT_NE(item, nullptr) << "the goal's report line";

    ASSERT_TRUE(harness::clickText("Match Report"));
    auto texts = harness::textsOfFrame();
    char time[16];
    std::snprintf(time, sizeof time, "%d:00", minute);
    EXPECT_NE(harness::findTextAt(texts, time, -85, 0, 1000), nullptr) << time;
    const harness::shownText* line = harness::findTextAt(texts, item->getText(), -28, 0, 1000);
    ASSERT_NE(line, nullptr) << item->getText();
    const std::string minuteText = std::to_string(minute) + " min";
    const harness::shownText* shown = harness::findTextAt(texts, minuteText, -53 - 40, line->pageY, 40);
    ASSERT_NE(shown, nullptr) << minuteText << " beside " << item->getText();
    EXPECT_EQ(shown->pageY, line->pageY);
    harness::saveScreenshot("viewer_report_goal_on_the_minute");

    // The facts of the same match (the viewer showed them when it opened the match): the goal's
    // record and the minute drawn in its scorer row (home ending at 432, away from 485).
    harness::openPage(pc::matchFacts);
    ASSERT_NE(appState.store->currentMatch, nullptr);
    const rfc_maal* record = appState.store->currentMatch->getGoals();
    int row = 0;
    for (int n = 0; n < index && record; ++n, record = record->nextGoal())
        row += record->getSide() == goal->getNumber(3) / 20;
    ASSERT_NE(record, nullptr);
    const matchPlayer* scorer = r->getPlayer(goal->getNumber(3));
    ASSERT_NE(scorer, nullptr);
    EXPECT_EQ(record->getScorerId(), scorer->getPlayerId()) << "the goals in the same order";
    texts = harness::textsOfFrame();
    const int y = 40 + 15 * (1 + row);
    const harness::shownText* factsMinute = nullptr;
    for (const auto& t : texts)
        if (t.pageY == y && t.text == std::to_string(minute) &&
            (record->getSide() == 0 ? std::abs(t.pageX + int(measureText(t.text.c_str(), t.font)) - 432) <= 1
                                    : t.pageX == 485))
            factsMinute = &t;
    EXPECT_NE(factsMinute, nullptr) << "minute " << minute << " in the facts' scorer row " << row;
    harness::saveScreenshot("facts_goal_on_the_minute");
}

// A box changes in the minute of its match's goal, while the ticker types a row a minute later;
// at the end the boxes stand on the results and the ticker on the latest rows.
TEST_F(viewerTabs, liveScoresFollowTheOtherMatches)
{
    ASSERT_TRUE(harness::clickText("Live Scores"));
    EXPECT_TRUE(r->liveScoresShown);
    matchBox* box = r->getOtherMatches();
    ASSERT_NE(box, nullptr);
    const maal_object* goal = r->getOtherGoals();
    while (goal && goal->getMatchNumber() != box->matchNumber) goal = goal->next;
    ASSERT_NE(goal, nullptr) << "the first box's match scores";
    EXPECT_TRUE(drawsText(box->homeName));
    EXPECT_TRUE(drawsText("VIDIPRINTER"));
    ASSERT_TRUE(harness::clickText("Start Match"));
    ASSERT_TRUE(harness::clickText("Speed"));
    ASSERT_TRUE(harness::clickText("Fast"));
    ASSERT_TRUE(playUntil([&] { return box->shownHomeGoals + box->shownAwayGoals > 0; }, 100));
    EXPECT_EQ(r->getClockMinute(), goal->getMinute()) << "the box shows the goal in its minute";
    ASSERT_TRUE(playUntil([&] { return r->getState() == matchReport::typingTickerRow; }, 20));
    ASSERT_TRUE(playUntil([&] { return r->getState() == matchReport::typingTickerRow && r->getTickerTyped() > 3 &&
                                       r->getTickerTyped() + 3 < r->getTickerRowLength(); },
                          1));
    const int newest = r->getTickerCount() - 1;
    auto texts = harness::textsOfFrame();
    EXPECT_EQ(harness::findText(texts, r->getTickerText(3, newest)), nullptr) << "the newest row is still typed";
    if (newest > 0) {
        EXPECT_NE(harness::findText(texts, r->getTickerText(3, newest - 1)), nullptr);
    }
    harness::saveScreenshot("viewer_live_scores_typing");

    goToEnd();
    texts = harness::textsOfFrame();
    EXPECT_LE(r->getTickerCount(), matchReport::tickerRows);
    for (int row = 0; row < r->getTickerCount(); ++row)
        EXPECT_NE(harness::findTextAt(texts, r->getTickerText(3, row), 0, 184 + 20 * row, 800), nullptr) << row;
    // Every box stands on the score after its match's last goal, none slid out.
    EXPECT_EQ(r->getBoxSlide(), 0);
    for (const matchBox* b = r->getOtherMatches(); b; b = b->nextBox()) {
        EXPECT_TRUE(b->visible);
        int home = 0, away = 0;
        for (const maal_object* g = r->getOtherGoals(); g; g = g->next)
            if (g->getMatchNumber() == b->matchNumber) home = g->getHomeGoals(), away = g->getAwayGoals();
        EXPECT_EQ(b->shownHomeGoals, home) << b->homeName;
        EXPECT_EQ(b->shownAwayGoals, away) << b->awayName;
    }
    harness::saveScreenshot("viewer_live_scores_end");
}

// The players on the field at their places: a player sent off is gone, a substitute who came on
// stands with his own number.
TEST_F(viewerTabs, formationsShowThePlayersOnTheField)
{
    ASSERT_TRUE(harness::clickText("Formations"));
    ASSERT_NE(dynamic_cast<gfkMatchView2D*>(appState.page), nullptr);
    auto texts = harness::textsOfFrame();
    for (int slot : {1, 2, 11, 21, 31})
        EXPECT_NE(harness::findText(texts, r->getPlayerRecord(slot)->getLastName()), nullptr) << slot;
    harness::saveScreenshot("viewer_formations_kick_off");
    goToEnd();
    texts = harness::textsOfFrame();
    int sentOff = 0;
    for (int slot = 1; slot < matchReport::slotCount; ++slot) {
        const matchPlayer* p = r->getPlayer(slot);
        if (!p || (slot % 20) > 11 || slot % 20 == 0) continue;
        const std::string& name = r->getPlayerRecord(slot)->getLastName();
        bool sameNameOnField = false;
        for (int other = 1; other < matchReport::slotCount; ++other) {
            const matchPlayer* o = r->getPlayer(other);
            sameNameOnField = sameNameOnField ||
                              (o && o != p && (other % 20) >= 1 && (other % 20) <= 11 && !o->isSentOff() &&
                               !o->isInjured() && r->getPlayerRecord(other)->getLastName() == name);
        }
        if (sameNameOnField) continue;
        if (p->isSentOff() || p->isInjured()) {
            ++sentOff;
            EXPECT_EQ(harness::findText(texts, name), nullptr) << name;
        } else {
            EXPECT_NE(harness::findText(texts, name), nullptr) << name;
        }
    }
    EXPECT_GT(sentOff, 0) << "the generated match has a sending-off";
    harness::saveScreenshot("viewer_formations_end");

    // The side on the left stands further left, its goalkeeper towards the middle; the away side's
    // field players higher, whichever end they defend.
    const struct {
        int side;
        bool leftEnd, keeper;
        int dx, dy;
    } offsets[] = {{0, true, true, 12, 0},   {0, true, false, -30, 0},  {1, false, true, -12, 0},
                   {1, false, false, 30, 6}, {0, false, false, 30, 0},  {1, true, false, -30, 6}};
    for (const auto& o : offsets) {
        EXPECT_EQ(gfkMatchView2D::discOffsetX(o.leftEnd, o.keeper), o.dx);
        EXPECT_EQ(gfkMatchView2D::discOffsetY(o.side, o.keeper), o.dy);
    }
}

// Page 908 shows the chosen match player's skills and any click returns to the tab built last.
TEST_F(viewerTabs, thePlayerPageShowsTheChosenPlayerAndReturns)
{
    ASSERT_TRUE(harness::clickText("Formations"));
    appState.store->viewerPlayer = r->getPlayer(3);
    routePage(pc::viewerPlayer);
    harness::frame();
    auto* page = dynamic_cast<gfkMatchViewPlayer*>(appState.page);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getPlayer(), nullptr);
    EXPECT_TRUE(drawsText(r->getPlayerRecord(3)->getFullName()));
    EXPECT_TRUE(drawsText("PLAYER SKILLS"));
    harness::saveScreenshot("viewer_player_ratings");
    harness::click(400, 400);
    EXPECT_EQ(appState.pageCode, pc::viewerFormations);

    appState.store->viewerPlayer = nullptr;
    routePage(pc::viewerPlayer);
    harness::frame();
    EXPECT_FALSE(drawsText("PLAYER SKILLS")) << "no player chosen: nothing to show";
    harness::click(400, 400);
    EXPECT_EQ(appState.pageCode, pc::viewerFormations);
}

}  // namespace
