// The submit and update page as a manager uses it, against the local game server: submitting with
// the server's 'A' and 'R', each refusal, a wrong confirmation, actions the stream cannot carry, a
// failed upload; the update's two phases with the retry digits, a wrong marker, a damaged packed
// part, no files at all, hostile names; the sync states the page shows; and quitting with "No".
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "app/router.h"
#include "gfx/drawPass.h"
#include "harness/harness.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/qvAction.h"
#include "model/spiller.h"
#include "platform/platform.h"
#include "screens/shell/gfkMeny.h"
#include "screens/shell/gfkSubmitUpdate.h"
#include "store/actionSync.h"
#include "store/gameUpdate.h"
#include "store/minne.h"
#include "store/pageCodes.h"
#include "../../store/mprLocalServer.h"

namespace {

namespace fs = std::filesystem;

const char* const managerAccount =
    R"({"users": [{"user": "manager", "password": "manager1", "name": "Demo Manager",
        "email": "manager@example.org", "nationality": 55,
        "games": [{"game": 1, "club": 1, "value": 1, "kind": "P", "code": "", "expires": 0}]}],
        "reservations": []})";

mprTest::serverSettings withManager(std::vector<std::string> faults = {}, std::vector<std::string> options = {})
{
    mprTest::serverSettings s;
    s.accountsJson = managerAccount;
    s.faults = std::move(faults);
    s.options = std::move(options);
    return s;
}

// A copy of the server's game 1 folder for the client (it writes into its folder).
std::string copyOfGame(const mprTest::localGameServer& server, const std::string& name)
{
    const std::string folder = harness::scratchDir("submit-update/" + name) + "/";
    for (const auto& entry : fs::directory_iterator(server.stateFolder() + "/games/G1"))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), folder + entry.path().filename().string());
    return folder;
}

// Sets the week of the game-info file of a folder (the week of the season, after the name).
void setWeek(const std::string& folder, int32_t week)
{
    std::fstream f(folder + "QVGI.RFC", std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(6);
    int32_t nameLength = 0;
    f.read(reinterpret_cast<char*>(&nameLength), 4);
    f.seekp(6 + 4 + nameLength + 4 + 2 * 4);
    f.write(reinterpret_cast<const char*>(&week), 4);
}

bool contains(const std::vector<std::string>& lines, const std::string& part)
{
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

int countContaining(const std::vector<std::string>& lines, const std::string& part)
{
    int n = 0;
    for (const std::string& l : lines) n += l.find(part) != std::string::npos;
    return n;
}

gfkSubmitUpdate* shownPage() { return dynamic_cast<gfkSubmitUpdate*>(appState.page); }

void openSubmit()
{
    routePage(pageCode::home);
    harness::openPage(pageCode::submit);
    ASSERT_TRUE(shownPage());
}

int32_t firstOwnPlayer(const minne& store) { return store.ownPlayers ? store.ownPlayers->getId() : 0; }

qvAction* sponsorAcceptance(int32_t offer)
{
    qvAction* a = new qvAction;
    a->setType(actionType::acceptSponsorOffer);
    a->setValue16(offer);
    return a;
}

// Idle ticks (the download slices) with frames until the page is finished or gave up; bounded.
// Each tick finds a number left in errno by a call before it (the non-blocking connect's "in
// progress"): a failed call that sets none must not show it.
void downloadToTheEnd(gfkSubmitUpdate* page)
{
    for (int i = 0; i < 400 && !page->isFinished() && page->getDownloadState() != gfkSubmitUpdate::givenUp &&
                    page->getStatusCode() == gfkSubmitUpdate::statusReady;
         ++i) {
        errno = EINPROGRESS;
        harness::frame();
    }
}

// The login road's first download: no game is loaded yet, so no menu either (it would keep the
// replaced store).
gfkSubmitUpdate* firstDownloadPage(const std::string& folder)
{
    harness::installPage(nullptr);
    delete appState.menu;
    appState.menu = nullptr;
    delete appState.store;
    appState.store = new minne;
    appState.store->copyVersionText(platform::programVersionText());
    gfkSubmitUpdate* page = new gfkSubmitUpdate;
    page->setFirstDownload();
    page->setCredentials("manager", "manager1");
    page->setGame(folder, 1, 1);
    harness::installPage(page, pageCode::update, true);
    harness::frame();
    return page;
}

class submitUpdatePage : public ::testing::Test {
protected:
    void TearDown() override
    {
        harness::installPage(nullptr);
        redirectServerPort(syncPort, 0);
        setConnectionTimeouts(0, 0);
    }
};

// ---------------------------------------------------------------- submit

TEST_F(submitUpdatePage, submitWithAThenWithRKeepsTheNewerLocalChoice)
{
    mprTest::localGameServer server("submit-page", withManager());
    ASSERT_TRUE(server.isReady());
    const std::string folder = copyOfGame(server, "submit-a-r");
    minne* store = harness::loadWorldSynced(folder);
    const int32_t player = firstOwnPlayer(*store);
    ASSERT_TRUE(store->addAction(newTransferListing(1, player, 1, 900, "Offers welcome"), false));

    openSubmit();
    EXPECT_TRUE(harness::showsText("Submit team selections and player actions"));
    EXPECT_TRUE(harness::showsText(
        "Please click on the 'Submit' button to submit your team selections and player actions/commands"));
    harness::saveScreenshot("shell_submit_ready");
    ASSERT_TRUE(harness::clickText("Submit"));
    harness::frame();
    EXPECT_TRUE(harness::showsText("Team selections and tactics submitted"));
    EXPECT_TRUE(harness::showsText("Player actions submitted"));
    EXPECT_FALSE(harness::showsText("Submit"));   // the button does not come back
    harness::saveScreenshot("shell_submit_done");

    const std::vector<std::string> log = server.requestLog();
    EXPECT_TRUE(contains(log, "submit game=1 club=1 retry=0")) << (log.empty() ? "" : log[0]);
    EXPECT_TRUE(contains(log, "-> A"));
    EXPECT_TRUE(contains(log, "sheet game=1 club=1"));
    EXPECT_TRUE(store->gameInfo->isSubmitted());
    // The listing went up, came back with the sync and sits in the listings, after the market's.
    EXPECT_EQ(store->uploadActions, nullptr);
    const qvAction* listed = lastAction(store->listingActions);
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->getPlayerId(), player);
    EXPECT_EQ(listed->getClubId(), 1);
    for (const qvAction* a = store->turnSheetActions; a; a = a->next) EXPECT_TRUE(a->isSubmitted());

    // Another machine of the same manager: its sheet holds a newer, unsent sponsor choice.
    const int32_t sheetActions = countActions(store->turnSheetActions);
    freeActions(store->turnSheetActions);
    store->turnSheetActions = nullptr;
    ASSERT_TRUE(store->addAction(sponsorAcceptance(4), true));
    openSubmit();
    ASSERT_TRUE(harness::clickText("Submit"));
    harness::frame();
    EXPECT_TRUE(harness::showsText("Team selections and tactics submitted"));
    EXPECT_TRUE(contains(server.requestLog(), "-> R"));
    int sponsors = 0;
    for (const qvAction* a = store->turnSheetActions; a; a = a->next)
        if (a->getType() == actionType::acceptSponsorOffer) {
            ++sponsors;
            EXPECT_EQ(a->getValue16(), 4);
        }
    EXPECT_EQ(sponsors, 1);
    // The rest of the returned sheet joined as sent actions.
    EXPECT_EQ(countActions(store->turnSheetActions), sheetActions);
    EXPECT_EQ(countContaining(server.requestLog(), "sheet game=1 club=1"), 2);
}

TEST_F(submitUpdatePage, eachRefusalLetterShowsItsState)
{
    struct refusalRow {
        const char* name;
        std::vector<std::string> options;
        const char* expectText;
        const char* alsoText;
        bool error;
    } rows[] = {
        {"login", {}, "Login Failed", "Your password has changed since last login from this machine.", true},
        {"deadline", {}, "Deadline passed! ", "Player actions could not be submitted", false},
        // The game's week, but its deadline a minute before the server started.
        {"late", {"--deadline", "-60"}, "Deadline passed! ", "Team selections and tactics could not be submitted",
         false},
        {"old", {"--oldest-protocol", "2"}, "Old Version", "playing you will need to update your version of Quorvale.",
         true},
        {"updating", {"--updating"}, "Game unavailable", "We are currently updating the server.", false},
    };
    for (const refusalRow& row : rows) {
        SCOPED_TRACE(row.name);
        mprTest::localGameServer server(std::string("submit-refusal-") + row.name, withManager({}, row.options));
        ASSERT_TRUE(server.isReady());
        const std::string folder = copyOfGame(server, std::string("refusal-") + row.name);
        if (std::string(row.name) == "deadline") {
            gameInfo info;
            info.setFolder(folder, false);
            ASSERT_TRUE(info.load());
            setWeek(folder, info.getWeek() - 1);
        }
        minne* store = harness::loadWorldSynced(folder);
        if (std::string(row.name) == "login") store->password = "wrong1";
        openSubmit();
        ASSERT_TRUE(harness::clickText("Submit"));
        harness::frame();
        gfkSubmitUpdate* page = shownPage();
        EXPECT_TRUE(harness::showsText(row.alsoText));
        if (row.error) {
            EXPECT_EQ(page->getStatusCode(), gfkSubmitUpdate::statusError);
            EXPECT_EQ(page->getErrorText().rfind(row.expectText, 0), 0u) << page->getErrorText();
            EXPECT_TRUE(harness::showsText("Error"));
        } else {
            EXPECT_TRUE(harness::showsText(row.expectText));
        }
        EXPECT_FALSE(page->isSubmitted());
        EXPECT_FALSE(store->gameInfo->isSubmitted());
        if (std::string(row.expectText) == "Deadline passed! ") {
            EXPECT_TRUE(contains(server.requestLog(), "-> D"));
            EXPECT_FALSE(contains(server.requestLog(), "sheet game=")) << "the server kept no late sheet";
        }
        if (row.options == std::vector<std::string>{"--oldest-protocol", "2"}) {
            EXPECT_TRUE(harness::showsText("The latest version can be downloaded from " QV_DOWNLOAD_LOCATION "."));
        }
        harness::saveScreenshot(std::string("shell_submit_refused_") + row.name);
    }
}

TEST_F(submitUpdatePage, aConfirmationOtherThanAAAALeavesTheWeekUnsubmitted)
{
    mprTest::localGameServer server("submit-confirmation", withManager({"bad-confirmation"}));
    ASSERT_TRUE(server.isReady());
    minne* store = harness::loadWorldSynced(copyOfGame(server, "confirmation"));
    ASSERT_TRUE(store->addAction(newTransferListing(1, firstOwnPlayer(*store), 1, 900, nullptr), false));
    openSubmit();
    ASSERT_TRUE(harness::clickText("Submit"));
    harness::frame();
    EXPECT_EQ(shownPage()->getErrorText().rfind("External Server error(ConfSub)(errno:", 0), 0u);
    EXPECT_TRUE(harness::showsText("Error"));
    EXPECT_FALSE(store->gameInfo->isSubmitted());
    EXPECT_TRUE(store->uploadActions);   // nothing was uploaded
    harness::saveScreenshot("shell_submit_bad_confirmation");
}

TEST_F(submitUpdatePage, anActionTheStreamCannotCarryStaysForTheSheetAndIsNamed)
{
    mprTest::localGameServer server("submit-unsendable", withManager());
    ASSERT_TRUE(server.isReady());
    minne* store = harness::loadWorldSynced(copyOfGame(server, "unsendable"));
    const int32_t player = firstOwnPlayer(*store);
    ASSERT_TRUE(store->addAction(newAuctionListing(1, player, 100, 255, "Going"), false));   // days: two digits
    ASSERT_TRUE(store->addAction(newTransferListing(1, player, 1, 900, nullptr), false));
    openSubmit();
    ASSERT_TRUE(harness::clickText("Submit"));
    harness::frame();
    const std::string named = "Not sent: Auction listing (player " + std::to_string(player) + ")";
    EXPECT_TRUE(harness::showsText(named));
    EXPECT_TRUE(harness::showsText("Player actions submitted, except those below"));
    EXPECT_FALSE(harness::showsText("Player actions submitted"));
    ASSERT_EQ(shownPage()->getUnsentActions().size(), 1u);
    // It went with the turn sheet; the listing went up as an action.
    bool inSheet = false;
    for (const qvAction* a = store->turnSheetActions; a; a = a->next)
        inSheet = inSheet || a->getType() == actionType::putUpForAuction;
    EXPECT_TRUE(inSheet);
    EXPECT_TRUE(contains(server.requestLog(), ",7"));
    EXPECT_EQ(store->uploadActions, nullptr);
    ASSERT_TRUE(store->listingActions);
    harness::saveScreenshot("shell_submit_not_all_sent");
}

TEST_F(submitUpdatePage, aFailedUploadKeepsTheActionsAndSaysSo)
{
    mprTest::localGameServer server("submit-upload-fails", withManager());
    ASSERT_TRUE(server.isReady());
    minne* store = harness::loadWorldSynced(copyOfGame(server, "upload-fails"));
    ASSERT_TRUE(store->addAction(newTransferListing(1, firstOwnPlayer(*store), 1, 900, nullptr), false));
    // Nothing listens there: the upload cannot connect.
    redirectServerPort(syncPort, 1);
    openSubmit();
    ASSERT_TRUE(harness::clickText("Submit"));
    harness::frame();
    EXPECT_TRUE(harness::showsText("Team selections and tactics submitted"));
    EXPECT_TRUE(harness::showsText("Player actions could not be submitted (error:1)"));
    EXPECT_FALSE(harness::showsText("Player actions submitted"));
    EXPECT_EQ(shownPage()->getUploadResult(), syncCode::noConnection);
    ASSERT_TRUE(store->uploadActions);
    EXPECT_EQ(store->uploadActions->getType(), actionType::setTransferStatus);
    EXPECT_TRUE(store->syncEnabled);
    harness::saveScreenshot("shell_submit_upload_failed");
}

// Every fault switch on the submit exchange ends in an error shown, with nothing lost: the week
// stays unsubmitted and the waiting actions stay queued. Byte by byte still goes through.
TEST_F(submitUpdatePage, faultsOnTheSubmitExchangeShowAnErrorAndLoseNothing)
{
    struct faultRow {
        const char* fault;
        const char* error;   // the error text begins so; null: the submit goes through
    } rows[] = {
        {"trickle", nullptr},
        {"wrong-peer", "ServerCompFAILEDSubmit(errno:"},
        {"wrong-status", "ServerComp2Submit FAILED(errno:"},
        {"close-mid-reply", "ConnectionLost (RecvComp)"},
        {"silent", "RecvErr (RecvComp)"},
    };
    setConnectionTimeouts(2000, 1500);
    for (const faultRow& row : rows) {
        SCOPED_TRACE(row.fault);
        // The fault cuts the replies of the action sync too: without a market the sync before
        // the submit has nothing to cut.
        mprTest::localGameServer server(std::string("submit-fault-") + row.fault,
                                        withManager({row.fault}, {"--no-market"}));
        ASSERT_TRUE(server.isReady());
        minne* store = harness::loadWorldSynced(copyOfGame(server, std::string("fault-") + row.fault));
        store->syncResult.store(syncCode::ok);   // the fault began after the last sync
        ASSERT_TRUE(store->addAction(newTransferListing(1, firstOwnPlayer(*store), 1, 900, nullptr), false));
        openSubmit();
        ASSERT_TRUE(harness::clickText("Submit"));
        harness::frame();
        gfkSubmitUpdate* page = shownPage();
        EXPECT_FALSE(page->isConnected());
        if (!row.error) {
            EXPECT_TRUE(page->isSubmitted()) << page->getErrorText();
            continue;
        }
        EXPECT_EQ(page->getErrorText().rfind(row.error, 0), 0u) << page->getErrorText();
        EXPECT_TRUE(harness::showsText("Error"));
        EXPECT_FALSE(store->gameInfo->isSubmitted());
        ASSERT_TRUE(store->uploadActions);
        EXPECT_EQ(store->uploadActions->getType(), actionType::setTransferStatus);
        if (std::string(row.fault) == "silent") harness::saveScreenshot("shell_submit_silent_server");
    }
}

// Presses "Submit" with a number left in errno, as a non-blocking connect that completed after
// waiting leaves "in progress" behind.
void submitWithAStaleErrorNumber()
{
    for (const formItemView& item : harness::itemsOfFrame())
        if (item.caption == "Submit") {
            errno = EINPROGRESS;
            harness::click(item.x + item.width / 2, item.top + item.height / 2);
            return;
        }
    ADD_FAILURE() << "no Submit button";
}

// An error names the number of the call that failed: the connect's own, none (0) for a wrong
// reply, and a failed receive's text carries its own; never what the non-blocking connect left.
TEST_F(submitUpdatePage, anErrorShowsTheNumberOfTheCallThatFailed)
{
    struct errorRow {
        const char* fault;   // "" with nothing listening on the submit port
        std::string error;
    } rows[] = {
        {"", "Connect(errno:" + std::to_string(ECONNREFUSED) + ")"},
        {"wrong-peer", "ServerCompFAILEDSubmit(errno:0)"},
        {"bad-confirmation", "External Server error(ConfSub)(errno:0)"},
        {"close-mid-reply", "ConnectionLost (RecvComp) (ErrNo:0)"},
    };
    for (const errorRow& row : rows) {
        SCOPED_TRACE(row.fault);
        const std::string name = *row.fault ? row.fault : "refused";
        std::vector<std::string> faults;
        if (*row.fault) faults.push_back(row.fault);
        mprTest::localGameServer server("submit-errno-" + name, withManager(faults, {"--no-market"}));
        ASSERT_TRUE(server.isReady());
        minne* store = harness::loadWorldSynced(copyOfGame(server, "errno-" + name));
        store->syncResult.store(syncCode::ok);
        if (!*row.fault) redirectServerPort(submitPort, 1);
        openSubmit();
        submitWithAStaleErrorNumber();
        harness::frame();
        EXPECT_EQ(shownPage()->getErrorText(), row.error);
        EXPECT_TRUE(harness::showsText(row.error));
        if (!*row.fault) harness::saveScreenshot("shell_submit_connect_refused");
    }
}

// ---------------------------------------------------------------- sync states

TEST_F(submitUpdatePage, theLastSyncDecidesWhatThePageOffers)
{
    mprTest::localGameServer server("submit-sync-states", withManager());
    ASSERT_TRUE(server.isReady());
    minne* store = harness::loadWorldSynced(copyOfGame(server, "sync-states"));
    store->syncEnabled = false;

    store->syncResult.store(syncCode::noConnection);
    openSubmit();
    EXPECT_TRUE(harness::showsText("Not connected!"));
    EXPECT_TRUE(harness::showsText("Error code: 1"));
    EXPECT_TRUE(harness::showsText("If the problem persists, please contact support at " QV_SUPPORT_EMAIL "."));
    EXPECT_FALSE(harness::showsText("Submit"));
    harness::saveScreenshot("shell_submit_not_connected");

    store->syncResult.store(syncCode::ok);
    routePage(pageCode::home);
    harness::openPage(pageCode::update);
    EXPECT_TRUE(harness::showsText("Connection status"));
    EXPECT_TRUE(harness::showsText("Connected to Quorvale server!"));
    EXPECT_TRUE(harness::showsText("New updates will be available after the next deadline."));
    EXPECT_FALSE(harness::showsText("Update"));
    EXPECT_TRUE(shownPage()->isUpToDate());
    harness::saveScreenshot("shell_update_up_to_date");

    store->syncResult.store(syncCode::newDataWaiting);
    routePage(pageCode::home);
    harness::openPage(pageCode::update);
    EXPECT_TRUE(shownPage()->isReady());
    EXPECT_FALSE(shownPage()->isUpToDate());
    EXPECT_TRUE(harness::showsText("Update data"));
    EXPECT_TRUE(harness::showsText(
        "New data is available on the server. Please click on 'Update' to download the latest data."));
    EXPECT_TRUE(harness::showsText("Update"));
    harness::saveScreenshot("shell_update_new_data");

    // Forced at login: the deadline text and the way out.
    gfkSubmitUpdate* forced = new gfkSubmitUpdate;
    forced->setForcedUpdate();
    harness::installPage(forced, pageCode::update, true);
    harness::frame();
    EXPECT_TRUE(harness::showsText("Deadline expired!"));
    EXPECT_TRUE(harness::showsText("Update later?"));
    EXPECT_TRUE(harness::showsText("Click here if you don't want to update now"));
    harness::saveScreenshot("shell_update_forced");
}

// ---------------------------------------------------------------- update

TEST_F(submitUpdatePage, firstDownloadFetchesBothPhasesAndOffersContinue)
{
    mprTest::localGameServer server("update-page", withManager());
    ASSERT_TRUE(server.isReady());
    const std::string folder = harness::scratchDir("submit-update/first-download") + "/";
    gfkSubmitUpdate* page = firstDownloadPage(folder);
    EXPECT_TRUE(harness::showsText("Welcome to Quorvale"));
    EXPECT_TRUE(harness::showsText("Before you can start playing, you need to download the latest data."));
    EXPECT_TRUE(harness::showsText("Please click on the 'update' button to download the data."));
    harness::saveScreenshot("shell_update_first_download");
    ASSERT_TRUE(harness::clickText("Update"));
    EXPECT_EQ(page->getDownloadState(), gfkSubmitUpdate::downloading);
    EXPECT_GT(page->getExpectedFiles(), 5);
    EXPECT_TRUE(page->isConnected());
    harness::frame();   // the bar moves first
    EXPECT_EQ(page->getProgressBar().getProgress(), 1);
    harness::saveScreenshot("shell_update_downloading");
    downloadToTheEnd(page);
    ASSERT_TRUE(page->isFinished()) << page->getErrorText();
    EXPECT_TRUE(page->isSecondPhase());
    EXPECT_FALSE(page->isConnected());
    EXPECT_TRUE(harness::showsText("Continue"));
    EXPECT_EQ(page->getProgressBar().getPercent(), 100);
    harness::saveScreenshot("shell_update_finished");

    EXPECT_TRUE(isDownloadComplete(folder));
    for (const char* name : {"PQVF.RFC", "TQVF.RFC", "QVAT.RFC", "MLF.RFC", "MRF.RFC", "QVGI.RFC", "LQVF.RFC"})
        EXPECT_TRUE(fs::exists(folder + name)) << name;
    // Every requested name came back, an empty file where the server has none.
    const std::vector<std::string> log = server.requestLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("retry=0 kind=1"), std::string::npos);
    EXPECT_NE(log[1].find("retry=0 kind=2 names=MF1.RFC"), std::string::npos);
    EXPECT_NE(log[1].find("rfc.DR1.RFC,rfc.DLRM1.RFC,"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder + "DR1.RFC"));
    EXPECT_EQ(fs::file_size(folder + "DR1.RFC"), 0u);
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().extension() == ".tmp", false) << entry.path();

    harness::clickText("Continue");
    EXPECT_NE(appState.pageCode, pageCode::update);   // 973 went to the router
}

TEST_F(submitUpdatePage, downloadFaultsRetryWithTheirDigitsAndShowTheFourthError)
{
    // A connection the peer closed in the middle of a file, and a file name refused, set no error
    // number: 0 is shown, not what an earlier call left.
    struct faultRow {
        const char* fault;
        const char* error;
        int phase;   // the phase whose requests are retried
    } rows[] = {
        {"close-mid-file", "getFileMPRHEAD(errno:0)", 1},
        {"wrong-marker", "Wrong status (0914039)(errno:0)", 1},
        {"hostile-name:parent", "getFileMPRHEAD(errno:0)", 1},
    };
    for (const faultRow& row : rows) {
        SCOPED_TRACE(row.fault);
        std::string name = row.fault;
        for (char& c : name)
            if (c == ':') c = '-';
        mprTest::localGameServer server("update-" + name, withManager({row.fault}));
        ASSERT_TRUE(server.isReady());
        const std::string folder = harness::scratchDir("submit-update/fault-" + name) + "/";
        gfkSubmitUpdate* page = firstDownloadPage(folder);
        ASSERT_TRUE(harness::clickText("Update"));
        downloadToTheEnd(page);
        EXPECT_EQ(page->getDownloadState(), gfkSubmitUpdate::givenUp);
        EXPECT_EQ(page->getRetryCount(), 4);
        EXPECT_EQ(page->getErrorText(), row.error);
        EXPECT_FALSE(page->isConnected());
        EXPECT_FALSE(isDownloadComplete(folder));
        const std::vector<std::string> log = server.requestLog();
        ASSERT_EQ(log.size(), 4u);
        for (int retry = 0; retry < 4; ++retry)
            EXPECT_NE(log[retry].find("retry=" + std::to_string(retry) + " kind=1"), std::string::npos) << log[retry];
        // Nothing left the game folder.
        EXPECT_FALSE(fs::exists(folder + "../PQVF.ZM"));
        EXPECT_TRUE(harness::showsText("Error"));
        if (name == "close-mid-file") harness::saveScreenshot("shell_update_given_up");
    }
}

// A server that sends a file only the client writes: the name is refused as a path would be, the
// download names it when it gives up, and the manager's file keeps its bytes.
TEST_F(submitUpdatePage, anUpdateNeverReplacesAFileOnlyTheClientWrites)
{
    struct ownFileRow {
        const char* variant;
        const char* file;
    } rows[] = {
        {"identity", "QVIUP.RFC"}, {"actions", "QVACTM.RFC"}, {"upload", "QVACTU.RFC"}, {"sheet", "TS1.RFC"}};
    const std::string work = "the manager's own bytes";
    for (const ownFileRow& row : rows) {
        SCOPED_TRACE(row.variant);
        mprTest::localGameServer server(std::string("update-client-file-") + row.variant,
                                        withManager({std::string("client-file:") + row.variant}));
        ASSERT_TRUE(server.isReady());
        const std::string folder = copyOfGame(server, std::string("client-file-") + row.variant);
        std::ofstream(folder + row.file, std::ios::binary) << work;
        gfkSubmitUpdate* page = firstDownloadPage(folder);
        ASSERT_TRUE(harness::clickText("Update"));
        downloadToTheEnd(page);
        EXPECT_FALSE(page->isFinished());
        EXPECT_EQ(page->getDownloadState(), gfkSubmitUpdate::givenUp);
        // The client refused the name: no call failed, so no error number follows.
        const std::string error = std::string("Refused to overwrite ") + row.file;
        EXPECT_EQ(page->getErrorText(), error);
        EXPECT_TRUE(harness::showsText(error));
        std::ifstream kept(folder + row.file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), work);
        if (std::string(row.variant) == "identity") harness::saveScreenshot("shell_update_client_file_refused");
    }
}

// Work kept at a quit ("No"), then the login road's download before the deadline: the server's
// game-info file replaces the folder's, but for the same week the client's own flags go back into
// it (the kept work still to be submitted, so the quit asks again; the week submitted; the viewer
// seen). A download that brings a new week takes the server's flags.
TEST_F(submitUpdatePage, anUpdateOfTheSameWeekKeepsTheClientsOwnFlags)
{
    mprTest::localGameServer server("update-keeps-flags", withManager());
    ASSERT_TRUE(server.isReady());
    gameInfo served;
    served.setFolder(server.stateFolder() + "/games/G1/", false);
    ASSERT_TRUE(served.load());
    ASSERT_FALSE(served.isSubmitted());
    ASSERT_FALSE(served.hasUnsubmittedChanges());
    ASSERT_TRUE(served.shouldShowViewer());
    for (const bool newWeek : {false, true}) {
        SCOPED_TRACE(newWeek ? "a new week" : "the same week");
        const std::string folder = copyOfGame(server, newWeek ? "flags-new-week" : "flags-same-week");
        minne* store = harness::loadWorldSynced(folder);
        store->gameInfo->markSubmitted();
        store->gameInfo->clearShowViewer();
        // A change of the turn sheet (kept unsent actions would ask at the next start by themselves).
        ASSERT_TRUE(store->addAction(sponsorAcceptance(3), true));
        ASSERT_TRUE(store->gameInfo->hasUnsubmittedChanges());
        harness::openPage(pageCode::home);
        ASSERT_NO_FATAL_FAILURE(harness::quitKeepingTheWork());
        if (newWeek) setWeek(folder, served.getWeek() - 1);

        gfkSubmitUpdate* page = firstDownloadPage(folder);
        ASSERT_TRUE(harness::clickText("Update"));
        downloadToTheEnd(page);
        ASSERT_TRUE(page->isFinished()) << page->getErrorText();
        gameInfo after;
        after.setFolder(folder, false);
        ASSERT_TRUE(after.load());
        EXPECT_EQ(after.getWeek(), served.getWeek());
        EXPECT_EQ(after.hasUnsubmittedChanges(), !newWeek);
        EXPECT_EQ(after.isSubmitted(), !newWeek);
        EXPECT_EQ(after.shouldShowViewer(), newWeek);
        harness::installPage(nullptr);
        if (newWeek) continue;

        // Started again: the quit asks about the kept work.
        store = harness::loadWorldSynced(folder);
        harness::openPage(pageCode::home);
        ASSERT_NO_FATAL_FAILURE(harness::quitKeepingTheWork());
    }
}

TEST_F(submitUpdatePage, aDamagedPartOrNoFilesEndTheUpdateWithAnError)
{
    {
        mprTest::localGameServer server("update-corrupt", withManager({"corrupt-part"}));
        ASSERT_TRUE(server.isReady());
        const std::string folder = harness::scratchDir("submit-update/corrupt") + "/";
        gfkSubmitUpdate* page = firstDownloadPage(folder);
        ASSERT_TRUE(harness::clickText("Update"));
        downloadToTheEnd(page);
        EXPECT_EQ(page->getErrorText(), "Error decompress 3 (error:-3)");
        EXPECT_FALSE(page->isFinished());
        EXPECT_TRUE(harness::showsText("Error decompress 3 (error:-3)"));
        harness::saveScreenshot("shell_update_decompress_error");
    }
    {
        mprTest::localGameServer server("update-no-files", withManager({"no-files"}));
        ASSERT_TRUE(server.isReady());
        const std::string folder = harness::scratchDir("submit-update/no-files") + "/";
        gfkSubmitUpdate* page = firstDownloadPage(folder);
        ASSERT_TRUE(harness::clickText("Update"));
        harness::frame();
        EXPECT_EQ(page->getStatusCode(), gfkSubmitUpdate::statusError);
        EXPECT_EQ(page->getErrorText(), "The server has no data to download (error:0)");
        EXPECT_FALSE(page->isConnected());
        harness::saveScreenshot("shell_update_no_files");
    }
}

TEST_F(submitUpdatePage, anUpdateWithAGameLoadedHandsTheGameOverAndGoesOn)
{
    mprTest::localGameServer server("update-handover", withManager());
    ASSERT_TRUE(server.isReady());
    const std::string folder = copyOfGame(server, "handover");
    minne* store = harness::loadWorldSynced(folder);
    store->syncEnabled = false;
    store->syncResult.store(syncCode::newDataWaiting);
    ASSERT_TRUE(store->addAction(newTransferListing(1, firstOwnPlayer(*store), 1, 900, nullptr), false));

    // Pressed as the router would deliver it; the router then unbinds the page from the game.
    std::unique_ptr<gfkSubmitUpdate> page(new gfkSubmitUpdate);
    page->setUpdateMode();
    page->setGameState(store);
    page->activate();
    page->setGeometry(appState.windowHeight, appState.windowWidth, appState.pageLeft);
    page->preDraw();
    page->draw(drawPass::text);   // the button learns the window height when it is drawn
    const int bottom = appState.windowHeight - (20 + 183);
    EXPECT_EQ(page->mouseDown(260, bottom + 17), pageCode::leaveGame);
    EXPECT_EQ(page->getUserName(), "manager");
    EXPECT_EQ(page->getFolder(), folder);
    EXPECT_EQ(page->getClubId(), 1);
    EXPECT_EQ(page->getGameNumber(), 1);
    // What was not on the server went to disk before the game is dropped.
    EXPECT_TRUE(fs::exists(folder + "QVACTU.RFC"));
    page->setGameState(nullptr);
    for (int i = 0; i < 400 && !page->isFinished() && page->getStatusCode() == gfkSubmitUpdate::statusReady; ++i)
        page->idleTick();
    EXPECT_TRUE(page->isFinished()) << page->getErrorText();
    EXPECT_TRUE(isDownloadComplete(folder));
    // The listing of this session is still to be submitted, though only the store knew it.
    gameInfo after;
    after.setFolder(folder, false);
    ASSERT_TRUE(after.load());
    EXPECT_TRUE(after.hasUnsubmittedChanges());
}

// ---------------------------------------------------------------- quitting

TEST_F(submitUpdatePage, quittingWithNoKeepsTheSheetAndTheActionsForTheNextStart)
{
    mprTest::localGameServer server("quit-no", withManager());
    ASSERT_TRUE(server.isReady());
    const std::string folder = copyOfGame(server, "quit-no");
    minne* store = harness::loadWorldSynced(folder);
    ASSERT_GT(store->sheetCount, 0);
    const int32_t player = firstOwnPlayer(*store);
    ASSERT_TRUE(store->addAction(newTransferListing(1, player, 1, 900, "Keep me"), false));
    ASSERT_TRUE(store->addAction(sponsorAcceptance(3), true));
    std::swap(store->lineupIds[0][0], store->lineupIds[0][1]);
    const int32_t keeper = store->lineupIds[0][0];
    harness::openPage(pageCode::home);
    // A sync at work when the program quits: the shutdown stops it before the store goes.
    store->syncStartedAt = -1;
    pollActionSync(store, false);

    ASSERT_NO_FATAL_FAILURE(harness::quitKeepingTheWork());

    minne next;
    next.setLogin("manager", "manager1", 1);
    ASSERT_TRUE(next.loadGame(1, folder));
    ASSERT_TRUE(next.uploadActions);
    EXPECT_EQ(next.uploadActions->getPlayerId(), player);
    EXPECT_FALSE(next.uploadActions->isSubmitted());
    EXPECT_TRUE(next.gameInfo->hasUnsubmittedChanges());
    bool sponsor = false;
    for (const qvAction* a = next.turnSheetActions; a; a = a->next)
        sponsor = sponsor || (a->getType() == actionType::acceptSponsorOffer && a->getValue16() == 3);
    EXPECT_TRUE(sponsor);
    EXPECT_EQ(next.lineupIds[0][0], keeper);
    // New local actions are numbered after the kept ones.
    EXPECT_GT(next.nextActionNumber, next.uploadActions->getId());
}

}  // namespace
