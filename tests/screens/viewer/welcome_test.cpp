// The match viewer's welcome page: last week's matches with the opponents' kits however many there
// are, the way into the first match, and the way out when there was no match.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gfx/drawPass.h"
#include "gfx/geometry.h"
#include "gfx/gfkDrakt.h"
#include "harness/drawnText.h"
#include "model/fixtures.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/termListe.h"
#include "model/turnering.h"
#include "screens/viewer/gfkMatchViewMain.h"
#include "ui/pageForm.h"
#include "viewerWorld.h"

namespace {

namespace pc = pageCode;

class welcomePage : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (appState.store) appState.store->closeMatchReport();
        appState.viewerMode = false;
        viewerWorld::logOut();
    }
    gfkMatchViewMain* page() const { return dynamic_cast<gfkMatchViewMain*>(appState.page); }
};

// The generated world 10: its first club played two matches last week, its national cup tie and
// its European group match, both at home.
constexpr int worldSeed = 10, worldMatches = 2;

// A copy of world 10 whose first club played that many matches last week: friendlies of the week
// make up the number (a friendly record: week, season, then the fixture with its score: number,
// home, away, goals, flags, result kind, attendance). The nth friendly meets the other clubs in
// turn, at their grounds the first time round and at home the next.
std::string worldWithMatches(const std::string& name, int matches)
{
    const std::string world = storeWorld::copy(name, "tiny", worldSeed);
    const auto facts = storeWorld::facts(world);
    EXPECT_EQ(std::stoi(facts.at("replay.matches")), worldMatches);
    const int week = std::stoi(facts.at("replay.week")), season = std::stoi(facts.at("QVGI.RFC.season"));
    const int own = std::stoi(facts.at("replay.club")), others = std::stoi(facts.at("world.clubs")) - 1;
    const int number = 10001 + std::stoi(facts.at("MFF.RFC.records"));
    viewerWorld::fileBytes friendlies;
    for (int n = 0; n < matches - worldMatches; ++n) {
        const int opponent = n % others + 1 < own ? n % others + 1 : n % others + 2;
        const bool away = n / others % 2 == 0;
        friendlies.u8(week).u8(season).i32(number + n).i16(away ? opponent : own).i16(away ? own : opponent);
        friendlies.u8(2).u8(0).u8(0).u8(1).i32(5000);
    }
    EXPECT_TRUE(friendlies.appendTo(world + "MFF.RFC"));
    return world;
}

std::string clubName(int32_t id)
{
    const lag* club = findClubById(appState.store->clubs, id);
    return club ? club->getName() : std::string("-");
}

std::string groundOf(int32_t id)
{
    const lag* club = findClubById(appState.store->clubs, id);
    return club ? "at " + club->getStadiumName() : std::string("-");
}

// Six matches in one week (a cup tie, a European group match and four friendlies): a row each
// with the opponent's kit, the round, the opponent with the venue seen from the club, and the
// ground.
TEST_F(welcomePage, listsLastWeeksMatchesWithTheOpponentsKits)
{
    ASSERT_TRUE(viewerWorld::logIn(worldWithMatches("welcome-six", 6)));
    harness::openPage(pc::viewerWelcome);
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(appState.viewerMode);
    EXPECT_EQ(page()->getMatchCount(), 6);
    EXPECT_EQ(page()->getKitCount(), 6);
    EXPECT_EQ(page()->getWeek(), appState.store->getCurrentDay() - 1);
    const lag& own = *appState.store->ownClub;
    termListe& list = *appState.store->ownFixtures;
    const fixtures* cupTie = list.findInWeek(page()->getWeek(), true);
    ASSERT_NE(cupTie, nullptr);
    const fixtures* groupMatch = list.findInWeek(page()->getWeek(), false);
    ASSERT_NE(groupMatch, nullptr);
    const fixtures* friendly = list.findInWeek(page()->getWeek(), false);
    ASSERT_NE(friendly, nullptr);
    ASSERT_EQ(cupTie->getHomeClubId(), own.getId());
    ASSERT_EQ(friendly->getAwayClubId(), own.getId());
    const auto texts = harness::textsOfFrame();
    EXPECT_NE(harness::findTextAt(texts, "Quorvale's Match Viewer", -1, 55, 400), nullptr);
    EXPECT_NE(harness::findText(texts, own.getName() + " have played the following matches last week"), nullptr);
    // The first row: the cup tie at home, at the club's ground; the second the European group
    // match under its group; the third a friendly away, at the opponent's.
    EXPECT_NE(harness::findTextAt(texts, clubName(cupTie->getAwayClubId()) + " (H)", 265, 150), nullptr);
    EXPECT_NE(harness::findTextAt(texts, groundOf(own.getId()), 265, 170), nullptr);
    const turnering* cup = findTournamentById(appState.store->competitions, groupMatch->getMatchNumber() / 10000);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->getNation(), 2009) << "a European cup";
    EXPECT_NE(harness::findTextAt(texts, cup->getName() + " (G" + std::to_string(groupMatch->getRound()) + ")", 265, 200),
              nullptr);
    EXPECT_NE(harness::findTextAt(texts, clubName(groupMatch->getAwayClubId()) + " (H)", 265, 220), nullptr);
    EXPECT_NE(harness::findTextAt(texts, "Friendly", 265, 270), nullptr);
    EXPECT_NE(harness::findTextAt(texts, clubName(friendly->getHomeClubId()) + " (A)", 265, 290), nullptr);
    EXPECT_NE(harness::findTextAt(texts, groundOf(friendly->getHomeClubId()), 265, 310), nullptr);
    EXPECT_EQ(harness::findText(texts, "- Exit the match viewer by clicking:"), nullptr)
        << "the help block would end below the window: it is left out";
    harness::saveScreenshot("viewer_welcome_six_matches");

    ASSERT_TRUE(harness::clickText("Continue"));
    EXPECT_EQ(appState.pageCode, pc::viewerOverview);
    EXPECT_EQ(appState.store->viewerMatchIndex, 1);
    ASSERT_NE(viewerWorld::replay(), nullptr);
    EXPECT_EQ(viewerWorld::replay()->weekMatchCount, 6);
}

// A seventh fixture in one week gets its row and its kit.
TEST_F(welcomePage, aSeventhMatchIsListedWithItsKit)
{
    ASSERT_TRUE(viewerWorld::logIn(worldWithMatches("welcome-seven", 7)));
    harness::openPage(pc::viewerWelcome);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getMatchCount(), 7);
    EXPECT_EQ(page()->getKitCount(), 7);
    // Its row names the seventh match's opponent.
    termListe& list = *appState.store->ownFixtures;
    const fixtures* last = nullptr;
    for (const fixtures* f = list.findInWeek(page()->getWeek(), true); f; f = list.findInWeek(page()->getWeek(), false))
        last = f;
    ASSERT_NE(last, nullptr);
    const bool home = last->getHomeClubId() == appState.store->ownClub->getId();
    EXPECT_TRUE(harness::showsText(clubName(home ? last->getAwayClubId() : last->getHomeClubId()) + (home ? " (H)" : " (A)")));
    harness::saveScreenshot("viewer_welcome_seven_matches");
}

// Eight matches in one week: the list would push "Continue" below the window, so it stands beside
// the list, and it leads into the first match.
TEST_F(welcomePage, withEightMatchesContinueStaysInsideTheWindow)
{
    ASSERT_TRUE(viewerWorld::logIn(worldWithMatches("welcome-eight", 8)));
    harness::openPage(pc::viewerWelcome);
    ASSERT_NE(page(), nullptr);
    ASSERT_EQ(page()->getMatchCount(), 8);
    bool found = false;
    for (const formItemView& v : harness::itemsOfFrame()) {
        if (v.caption != "Continue") continue;
        found = true;
        EXPECT_GE(v.top, 0);
        EXPECT_LE(v.top + v.height, 702) << "top " << v.top;
    }
    ASSERT_TRUE(found);
    harness::saveScreenshot("viewer_welcome_eight_matches");
    ASSERT_TRUE(harness::clickText("Continue"));
    EXPECT_EQ(appState.pageCode, pc::viewerOverview);
}

// Nine and ten matches in one week (friendlies beside the two cup matches): eight rows show at once
// and a scroll bar beside them brings up the others, every row drawn inside the window; "Continue"
// stays beside the list and leads into the first match.
TEST_F(welcomePage, aLongWeekScrollsAndEveryMatchCanBeReached)
{
    constexpr int windowHeight = 702, rowText = 2, rowTextX = 265;
    // The down arrow of the bar at the list's right edge (x 545), at the foot of the eight rows.
    constexpr int downArrowX = 545 + 7, downArrowY = 115 + 8 * 70 - 8;
    for (const int matches : {9, 10}) {
        SCOPED_TRACE(matches);
        const std::string world = worldWithMatches("welcome-" + std::to_string(matches), matches);
        ASSERT_TRUE(viewerWorld::logIn(world));
        harness::openPage(pc::viewerWelcome);
        ASSERT_NE(page(), nullptr);
        ASSERT_EQ(page()->getMatchCount(), matches);
        EXPECT_EQ(page()->getKitCount(), matches);

        // Scrolled by the arrow as a user does, until the list stops moving; the opponents' lines
        // drawn on the way, each of a whole row inside the window.
        std::set<std::string> seen;
        std::string lastShown;
        for (int guard = 0; guard < 12; ++guard) {
            const auto texts = harness::textsOfFrame();
            std::string shown;
            for (const auto& t : texts) {
                EXPECT_LE(t.pageY + 4, windowHeight) << "\"" << t.text << "\" below the window";
                if (t.pageX != rowTextX || t.font != rowText) continue;
                shown += t.text + "|";
                // The row's venue line, 20 below its opponent.
                bool venue = false;
                std::string round;
                for (const auto& v : texts) {
                    venue = venue || (v.pageX == rowTextX && v.pageY == t.pageY + 20 && v.text.rfind("at ", 0) == 0);
                    if (v.pageX == rowTextX && v.pageY == t.pageY - 20) round = v.text;
                }
                EXPECT_TRUE(venue) << t.text;
                if (venue && t.pageY + 20 + 4 <= windowHeight) seen.insert(round + ": " + t.text);
            }
            if (guard == 0) harness::saveScreenshot("viewer_welcome_" + std::to_string(matches) + "_matches");
            if (shown == lastShown) break;
            lastShown = shown;
            harness::click(downArrowX, downArrowY);
        }
        EXPECT_EQ(int(seen.size()), matches) << "every match's row came into view";
        harness::saveScreenshot("viewer_welcome_" + std::to_string(matches) + "_matches_scrolled");

        bool found = false;
        for (const formItemView& v : harness::itemsOfFrame()) {
            if (v.caption != "Continue") continue;
            found = true;
            EXPECT_LE(v.top + v.height, windowHeight) << "top " << v.top;
        }
        ASSERT_TRUE(found);
        ASSERT_TRUE(harness::clickText("Continue"));
        EXPECT_EQ(appState.pageCode, pc::viewerOverview);
        EXPECT_EQ(viewerWorld::replay() ? viewerWorld::replay()->weekMatchCount : 0, matches);
        appState.store->closeMatchReport();
        appState.viewerMode = false;
        viewerWorld::logOut();
    }
}

// The welcome page's rows: a kit at x 202, two fifths of its size, hung from the row's top; the
// opponent's line at x 265, its baseline 35 below the row's top. Rows of 70 from 115 below the
// window top.
constexpr int kitLeft = 202, kitScale100 = 40, rowTextX = 265, opponentDrop = 35, listTop = 115, rowHeight = 70;

// A page with nothing on it but a kit drawn as a welcome row draws its opponent's, on a background
// of one colour.
class kitPage : public pageForm {
public:
    kitPage(const lag* club, int rowTop, float background) : kit(club->getKit(), false, true), rowTop(rowTop), grey(background) {}
    void drawPage(int pass) override
    {
        if (pass == drawPass::colourFill) {
            glColor4f(grey, grey, grey, 1.0f);
            drawQuad(0.0f, 0.0f, float(width), float(height), true);
        }
        if (pass == drawPass::sprites) kit.draw(kitScale100 / 100.0f, kitLeft, height - rowTop);
    }

private:
    gfkDrakt kit;
    int rowTop;
    float grey;
};

// The pixels of the band of a row (from the list's left edge to its texts), bottom row first.
std::vector<harness::rgba> rowBand(const std::vector<harness::rgba>& frame, int rowTop)
{
    std::vector<harness::rgba> out;
    for (int y = appState.windowHeight - (rowTop + rowHeight); y < appState.windowHeight - rowTop; ++y)
        for (int x = 195; x < rowTextX; ++x) out.push_back(frame[size_t(y) * appState.windowWidth + x + appState.pageLeft]);
    return out;
}

bool alike(const harness::rgba& a, const harness::rgba& b)
{
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// What a scroll position showed: each row's opponent line and the frame.
struct shownRows {
    std::vector<std::pair<int, std::string>> opponents;  // row top, the club's name
    std::vector<harness::rgba> frame;
};

// Ten matches, the list scrolled by its arrow to its end: beside every row, at every step, the kit
// of the club the row names (a row's kit taken by its place on the screen, not its match, would
// show a match scrolled away). A kit is told by the pixels of its body: those it draws alike over
// black and over white.
TEST_F(welcomePage, afterScrollingEachRowShowsItsOwnOpponentsKit)
{
    constexpr int matches = 10, downArrowX = 545 + 7, downArrowY = listTop + 8 * rowHeight - 8;
    ASSERT_TRUE(viewerWorld::logIn(worldWithMatches("welcome-kits", matches)));
    harness::openPage(pc::viewerWelcome);
    ASSERT_NE(page(), nullptr);
    ASSERT_EQ(page()->getMatchCount(), matches);

    std::vector<shownRows> steps;
    for (int guard = 0; guard < 12; ++guard) {
        shownRows shown;
        for (const auto& t : harness::textsOfFrame())
            if (t.pageX == rowTextX && t.font == 2 && t.text.size() > 4)
                shown.opponents.emplace_back(t.pageY - opponentDrop, t.text.substr(0, t.text.size() - 4));  // "Name (H)"
        shown.frame = harness::framePixels();
        if (!steps.empty() && steps.back().opponents == shown.opponents) break;
        steps.push_back(std::move(shown));
        harness::click(downArrowX, downArrowY);
    }
    ASSERT_EQ(int(steps.size()), matches - gfkMatchViewMain::shownRows + 1) << "a step of the arrow scrolls one row";

    // The bodies of the kits at the first row's place; a row further down is the same moved down.
    std::map<std::string, std::vector<harness::rgba>> bodies;  // by club name: colour, alpha 0 where none
    for (const shownRows& shown : steps)
        for (const auto& [top, name] : shown.opponents) {
            if (bodies.count(name)) continue;
            const lag* club = nullptr;
            for (const lag* c = appState.store->clubs.get(); c && !club; c = c->next)
                if (c->getName() == name) club = c;
            ASSERT_NE(club, nullptr) << name;
            std::vector<harness::rgba> over[2];
            for (int k = 0; k < 2; ++k) {
                harness::installPage(new kitPage(club, listTop, float(k)));
                harness::frame();
                over[k] = rowBand(harness::framePixels(), listTop);
            }
            std::vector<harness::rgba>& body = bodies[name];
            int opaque = 0;
            for (std::size_t i = 0; i < over[0].size(); ++i) {
                const bool kitOnly = alike(over[0][i], over[1][i]);
                body.push_back(kitOnly ? over[0][i] : harness::rgba{0, 0, 0, 0});
                body.back().a = kitOnly ? 255 : 0;
                opaque += kitOnly;
            }
            EXPECT_GT(opaque, 400) << "the body of " << name << "'s kit";
        }
    std::set<std::string> kits;
    for (const auto& [name, body] : bodies) {
        std::string pixels;
        for (const harness::rgba& p : body) pixels.append({char(p.r), char(p.g), char(p.b), char(p.a)});
        kits.insert(pixels);
    }
    EXPECT_GE(kits.size(), 4u) << "the opponents' kits must differ for a kit in the wrong row to show";

    for (std::size_t step = 0; step < steps.size(); ++step)
        for (const auto& [top, name] : steps[step].opponents) {
            const std::vector<harness::rgba> band = rowBand(steps[step].frame, top);
            const std::vector<harness::rgba>& body = bodies[name];
            int wrong = 0;
            for (std::size_t i = 0; i < band.size(); ++i) wrong += body[i].a != 0 && !alike(band[i], body[i]);
            EXPECT_EQ(wrong, 0) << "step " << step << ": the row of " << name << " at " << top
                                << " shows another kit";
        }
}

// The club line over the list counts its matches: "match" for one, "matches" for more.
TEST_F(welcomePage, theClubLineAgreesWithTheNumberOfMatches)
{
    const struct {
        int seed, matches;
        const char* tail;
    } weeks[] = {
        {39, 1, " have played the following match last week"},
        {worldSeed, worldMatches, " have played the following matches last week"},
    };
    for (const auto& w : weeks) {
        SCOPED_TRACE("world " + std::to_string(w.seed));
        ASSERT_TRUE(viewerWorld::logIn(storeWorld::copy("welcome-count-" + std::to_string(w.seed), "tiny", w.seed)));
        harness::openPage(pc::viewerWelcome);
        ASSERT_NE(page(), nullptr);
        ASSERT_EQ(page()->getMatchCount(), w.matches);
        EXPECT_TRUE(harness::showsText(appState.store->ownClub->getName() + w.tail));
        harness::saveScreenshot("viewer_welcome_count_" + std::to_string(w.matches));
        appState.store->closeMatchReport();
        appState.viewerMode = false;
        viewerWorld::logOut();
    }
}

// No match last week: the page says so, draws no list, and "Continue" leaves the viewer.
TEST_F(welcomePage, withoutAMatchContinueLeavesTheViewer)
{
    ASSERT_TRUE(viewerWorld::logIn(storeWorld::copy("welcome-none", "tiny", 11)));
    harness::openPage(pc::viewerWelcome);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getMatchCount(), 0);
    const std::string club = appState.store->ownClub->getName();
    EXPECT_TRUE(harness::showsText(club + " have not played any matches in the last week"));
    harness::saveScreenshot("viewer_welcome_no_match");
    ASSERT_TRUE(harness::clickText("Continue"));
    EXPECT_EQ(appState.pageCode, pc::home);
    EXPECT_FALSE(appState.viewerMode);
    EXPECT_EQ(appState.store->matchReplay, nullptr);
}

}  // namespace
