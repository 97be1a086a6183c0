// The week's team selection from the first press to the server: the manager edits the line-up,
// the tactics and a substitution of the week's match, each page stores its widgets when it is
// left, the store writes the turn sheet, which reads back to the same tables and the same bytes,
// and the submit page sends it to the local game server, which keeps exactly those bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness/drawnText.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/tactics.h"
#include "model/turnSheet.h"
#include "platform/platform.h"
#include "screens/shell/gfkSubmitUpdate.h"
#include "screens/squad/gfkTaktikk.h"
#include "screens/squad/gfkTeamSelection.h"
#include "selectionWorld.h"
#include "store/actionSync.h"
#include "../../store/mprLocalServer.h"

namespace {

namespace fs = std::filesystem;

std::vector<char> bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const char* const managerAccount =
    R"({"users": [{"user": "manager", "password": "manager1", "name": "Demo Manager",
        "email": "manager@example.org", "nationality": 55,
        "games": [{"game": 1, "club": 1, "value": 1, "kind": "P", "code": "", "expires": 0}]}],
        "reservations": []})";

mprTest::serverSettings managerSettings()
{
    mprTest::serverSettings settings;
    settings.accountsJson = managerAccount;
    return settings;
}

// The local server's game copied into a folder of the client's and loaded as a login leaves it,
// first sync done, with the menu and at least one sheet; null when it did not load.
minne* logInToServerGame(mprTest::localGameServer& server, const std::string& folder)
{
    for (const auto& entry : fs::directory_iterator(server.stateFolder() + "/games/G1"))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), folder + entry.path().filename().string());
    minne* store = harness::loadWorldSynced(folder);
    if (::testing::Test::HasFailure() || !store) return nullptr;
    delete appState.menu;
    appState.menu = new gfkMeny(store);
    return store->sheetCount >= 1 ? store : nullptr;
}

TEST(turnSheetRoad, editedSheetIsSavedReadBackAndSubmitted)
{
    mprTest::localGameServer server("selection-sheet", managerSettings());
    ASSERT_TRUE(server.isReady());
    const std::string folder = harness::scratchDir("selection-sheet") + "/";
    minne* store = logInToServerGame(server, folder);
    ASSERT_TRUE(store) << "the game did not load";

    // Team selection: two starters swap places.
    selection::chooseMatch(0);
    auto* selectionPage = dynamic_cast<gfkTeamSelection*>(appState.page);
    ASSERT_TRUE(selectionPage);
    const int32_t formation = selectionPage->getFormationChoice();
    const int32_t a = store->lineupIds[0][3], b = store->lineupIds[0][7];
    ASSERT_TRUE(a && b);
    const int ax = gfkTeamSelection::slotX(formation, 3), ay = gfkTeamSelection::slotY(formation, 3) - 16;
    const int bx = gfkTeamSelection::slotX(formation, 7), by = gfkTeamSelection::slotY(formation, 7) - 16;
    selection::drag(ax, ay, bx, by);
    EXPECT_EQ(store->lineupIds[0][3], b);
    EXPECT_EQ(store->lineupIds[0][7], a);

    // Tactics: mentality 1, aggression 5.
    ASSERT_TRUE(harness::clickText("Tactics"));
    harness::frame();
    harness::click(129, 182);
    harness::click(265, 252);
    harness::saveScreenshot("squad_road_tactics");

    // Substitutions: the first substitute for the first starter of his kind in minute 70 if the
    // club is drawing.
    ASSERT_TRUE(harness::clickText("Substitutes"));
    auto* subs = dynamic_cast<gfkTaktikk*>(appState.page);
    ASSERT_TRUE(subs);
    ASSERT_GT(subs->getSubstitutionRowCount(), 0);
    harness::frame();
    harness::click(76 + 130, 132 + 40);  // the replaced player's list
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    const harness::shownText* entry = nullptr;
    for (const harness::shownText& t : texts)
        if (!entry && t.pageX < 110 && t.pageY > 132 + 50 && t.text != "Only if injuries") entry = &t;
    ASSERT_TRUE(entry);
    harness::click(entry->pageX + 5, entry->pageY - 5);
    harness::frame();
    harness::click(343, 132 + 40);
    for (int k = 0; k < 4; ++k) harness::key(platform::vkBackspace);
    harness::type("70");
    harness::click(700, 600);
    harness::frame();
    harness::click(391 + 209, 132 + 40);
    const std::vector<harness::shownText> conditions = harness::textsOfFrame();
    const harness::shownText* drawing = harness::findText(conditions, "if we are drawing");
    ASSERT_TRUE(drawing);
    harness::click(drawing->pageX + 5, drawing->pageY - 5);
    harness::frame();
    harness::saveScreenshot("squad_road_substitutes");

    // Leaving for the submit page stores the substitutions; the other pages stored theirs.
    harness::openPage(pageCode::submit);
    ASSERT_TRUE(dynamic_cast<gfkSubmitUpdate*>(appState.page));
    const teamTactics* t = store->getTactics(0);
    EXPECT_EQ(t->getMentality(), 1);
    EXPECT_EQ(t->getAggression(), 5);
    int sub = 11;
    while (sub < 16 && !store->lineupIds[0][sub]) ++sub;
    EXPECT_EQ(store->subMinute[0][sub - 11], 70);
    EXPECT_EQ(store->subCondition[0][sub - 11], 3);
    EXPECT_TRUE(store->gameInfo->hasUnsubmittedChanges());

    // Saved, read back: the same tables, and the sheet written again gives the same bytes.
    ASSERT_TRUE(store->saveTurnSheet());
    const std::string path = store->gameInfo->buildTurnSheetPath(store->ownClub->getId());
    const std::vector<char> saved = bytesOf(path);
    ASSERT_FALSE(saved.empty());
    const auto ids = store->lineupIds, positions = store->lineupPositions;
    const auto replaced = store->subReplaced, minutes = store->subMinute, conditionsBefore = store->subCondition;
    store->buildLineupTables();
    EXPECT_EQ(store->lineupIds, ids);
    EXPECT_EQ(store->lineupPositions, positions);
    EXPECT_EQ(store->subReplaced, replaced);
    EXPECT_EQ(store->subMinute, minutes);
    EXPECT_EQ(store->subCondition, conditionsBefore);
    EXPECT_EQ(store->getTactics(0)->getMentality(), 1);
    turnSheet again;
    ASSERT_TRUE(again.load(path));
    const std::string copy = folder + "TS-copy.RFC";
    ASSERT_TRUE(again.save(copy));
    EXPECT_EQ(bytesOf(copy), saved);
    const substTactics* s = again.getMatchSheet(0)->getSubstitutions();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getTrigger(), 27020);

    // Submitted: the server keeps the bytes the client saved.
    harness::openPage(pageCode::home);
    harness::openPage(pageCode::submit);
    ASSERT_TRUE(harness::clickText("Submit"));
    harness::frame();
    EXPECT_TRUE(harness::showsText("Team selections and tactics submitted"));
    harness::saveScreenshot("squad_road_submitted");
    bool noted = false;
    for (const std::string& line : server.requestLog()) noted = noted || line.find("sheet game=1 club=1 matches=") == 0;
    EXPECT_TRUE(noted);
    const std::string kept = server.stateFolder() + "/sheets/G1/TS1-S" + std::to_string(store->gameInfo->getSeason()) +
                             "W" + std::to_string(store->gameInfo->getWeek()) + ".RFC";
    EXPECT_EQ(bytesOf(kept), saved);

    redirectServerPort(syncPort, 0);
    selection::leave();
}

// A change made after the week went up, kept at a quit ("No" to submitting it), is still to be
// submitted at the next start: the quit asks, the menu's submit icon is live, and a submit takes
// the kept change to the server.
TEST(turnSheetRoad, aChangeKeptAtAQuitIsSubmittedAfterTheRestart)
{
    mprTest::localGameServer server("selection-kept", managerSettings());
    ASSERT_TRUE(server.isReady());
    const std::string folder = harness::scratchDir("selection-kept") + "/";
    minne* store = logInToServerGame(server, folder);
    ASSERT_TRUE(store) << "the game did not load";
    const int32_t season = store->gameInfo->getSeason(), week = store->gameInfo->getWeek();
    const std::string kept = server.stateFolder() + "/sheets/G1/TS1-S" + std::to_string(season) + "W" +
                             std::to_string(week) + ".RFC";
    // The menu's submit icon (window x 133 to 157, 56 to 80 below the window top).
    const auto clickSubmitIcon = [] { harness::click(133 + 12 - appState.pageLeft, 68); };

    // The week goes up.
    harness::openPage(pageCode::submit);
    ASSERT_TRUE(harness::clickText("Submit"));
    harness::frame();
    ASSERT_TRUE(harness::showsText("Team selections and tactics submitted"));
    ASSERT_FALSE(store->gameInfo->hasUnsubmittedChanges());

    // Then the formation of the first match changes; leaving the page stores it.
    selection::chooseMatch(0);
    ASSERT_TRUE(dynamic_cast<gfkTeamSelection*>(appState.page));
    const int32_t before = store->getTactics(0)->getFormation();
    const int32_t chosen = before == 6 ? 9 : 6;
    harness::click(150, 160);
    harness::frame();
    ASSERT_TRUE(harness::clickText(chosen == 6 ? "4-3-3" : "5-3-2"));
    ASSERT_TRUE(harness::clickText("Overview"));
    ASSERT_EQ(store->getTactics(0)->getFormation(), chosen);
    ASSERT_TRUE(store->gameInfo->hasUnsubmittedChanges());

    // Quit, keeping the change.
    harness::answerBoxesWith(platform::boxAnswer::no);
    platform::inject::closeRequest();
    EXPECT_TRUE(harness::pump());
    EXPECT_EQ(harness::takeBoxes().size(), 1u);
    harness::closeWindow();

    // Started again: the change is there and still to be submitted.
    store = harness::loadWorldSynced(folder);
    ASSERT_FALSE(HasFailure()) << "the game did not load again";
    appState.menu = new gfkMeny(store);
    harness::openPage(pageCode::home);
    EXPECT_EQ(store->getTactics(0)->getFormation(), chosen);
    EXPECT_TRUE(store->gameInfo->isSubmitted());
    EXPECT_TRUE(store->gameInfo->hasUnsubmittedChanges());
    harness::saveScreenshot("squad_road_kept_after_restart");
    // A quit asks again; "Yes" opens the submit page.
    harness::answerBoxesWith(platform::boxAnswer::yes);
    platform::inject::closeRequest();
    EXPECT_FALSE(harness::pump());
    EXPECT_EQ(harness::takeBoxes().size(), 1u);
    EXPECT_TRUE(dynamic_cast<gfkSubmitUpdate*>(appState.page));
    harness::answerBoxesWith(platform::boxAnswer::no);
    harness::openPage(pageCode::home);
    clickSubmitIcon();
    harness::frame();
    ASSERT_TRUE(dynamic_cast<gfkSubmitUpdate*>(appState.page)) << "the submit icon is live";
    ASSERT_TRUE(harness::clickText("Submit"));
    harness::frame();
    EXPECT_TRUE(harness::showsText("Team selections and tactics submitted"));
    harness::saveScreenshot("squad_road_kept_submitted");
    EXPECT_FALSE(store->gameInfo->hasUnsubmittedChanges());

    // The server holds the sheet with the new formation.
    turnSheet held;
    ASSERT_TRUE(held.load(kept));
    ASSERT_TRUE(held.getMatchSheet(0));
    EXPECT_EQ(held.getMatchSheet(0)->getTactics().getFormation(), chosen);
    EXPECT_NE(chosen, before);

    redirectServerPort(syncPort, 0);
    selection::leave();
}

}  // namespace
