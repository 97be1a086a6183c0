// The login page used as a manager would, against the local game server: logging in with one game
// and choosing among several, a refused login, activation codes, password recovery, the errors the
// router reports, an unreachable server and the server's faults, and an account with many games.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>

#include "accountPages.h"
#include "harness/storeWorld.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "screens/shell/gfkLogin.h"
#include "store/IDfil.h"
#include "store/mprLocalServer.h"
#include "store/pageCodes.h"

namespace {

// Three accounts, each giving one path through the page: "solo" has a single game of kind P, so
// the login opens it at once; "Double" has two games, so the game list shows, and its second game
// is of kind W with a code, so it can be activated; "late" has a single game of kind W, so the
// activation form opens straight away. The tests below expect that game's code to be answered as
// expired.
const char* const seededAccounts = R"({"users": [
 {"user": "solo", "password": "solopass1", "name": "Sam Solo", "email": "solo@example.org", "nationality": 55,
  "games": [{"game": 1, "club": 3, "value": 11, "kind": "P", "code": "", "expires": 0}]},
 {"user": "Double", "password": "doublepass", "name": "Dee Double", "email": "double@example.org", "nationality": 84,
  "games": [{"game": 1, "club": 4, "value": 21, "kind": "P", "code": "", "expires": 0},
            {"game": 2, "club": 5, "value": 1, "kind": "W", "code": "DUBL2345", "expires": 4102444800}]},
 {"user": "late", "password": "latepass1", "name": "Lee Late", "email": "late@example.org", "nationality": 55,
  "games": [{"game": 2, "club": 6, "value": 1, "kind": "W", "code": "LATE2345", "expires": 1000}]}
], "reservations": []})";

// A port on the loopback address where nothing listens.
int deadPort()
{
    // Binding to port 0 lets the system pick a free loopback port, and getsockname reads it back.
    // The socket is closed without ever listening, so a connect to that port is refused, and the
    // tests expect ECONNREFUSED. If either call fails, the port stays 0.
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // getsockname reads this as the buffer's size and writes back the size of the address it
    // filled in.
    socklen_t length = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &length) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

// The generated world's files in the game folder, as an update would have left them.
std::string placeWorld(const std::string& workingFolder, int game, int club)
{
    // Only regular files are copied, so subfolders of the shared world are left out.
    // overwrite_existing lets a test place the same game twice. The folder name comes from
    // buildGameFolderName: game 1 with club 3 gives "M0013", as the first login test checks.
    const std::string world = storeWorld::shared();
    const std::string folder = workingFolder + buildGameFolderName(game, club) + "/";
    std::filesystem::create_directories(folder);
    for (const auto& e : std::filesystem::directory_iterator(world))
        if (e.is_regular_file())
            std::filesystem::copy_file(e.path(), folder + e.path().filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
    // The trailing slash is kept so the result compares equal to what getSelectedFolder returns.
    return folder;
}

// Reads the club's name from the placed world so that a test can look for the same text in the
// game list. It returns an empty string when the game data does not load or no club has that id.
std::string clubNameIn(const std::string& folder, int club)
{
    gameInfo info;
    info.setFolder(folder, true);
    if (!info.load()) return "";
    // The unique_ptr takes ownership of what readClubById returns and releases it when the
    // function ends.
    std::unique_ptr<lag> found(readClubById(info, club));
    return found ? found->getName() : "";
}

// The window is closed and reopened so that the check sees the page the program starts on, not one
// a previous test installed.
TEST(loginPageStart, theProgramStartsOnTheLoginPage)
{
    harness::closeWindow();
    harness::openWindow();
    // A failed dynamic_cast gives null, so this checks the type of the installed page, not only
    // that some page is there.
    EXPECT_NE(dynamic_cast<gfkLogin*>(appState.page), nullptr);
    EXPECT_TRUE(appState.loginMode);
    EXPECT_TRUE(harness::showsText("Please enter your username and password below."));
    EXPECT_TRUE(harness::showsText("Log in"));
}

// Each test gets its own local game server loaded with the seeded accounts, plus a new login page
// installed as the current page. The server is started before the page so that the page's first
// exchange finds it ready.
class loginPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        mprTest::serverSettings settings;
        settings.accountsJson = seededAccounts;
        server = std::make_unique<mprTest::localGameServer>("login-page", settings);
        ASSERT_TRUE(server->isReady());
        page = new gfkLogin;
        harness::installPage(page, pageCode::loginPage, true);
    }
    // Installing no page clears the current page before the server and the working folder go away.
    // The fixture never deletes its page itself.
    void TearDown() override { harness::installPage(nullptr, -1, true); }

    // Types the user name into the focused field, then Tab moves to the password. Nothing is
    // submitted, so each caller chooses how to submit: Enter, a click on "Log in", or nothing.
    void logInAs(const std::string& user, const std::string& password)
    {
        harness::type(user);
        harness::key(platform::vkTab);
        harness::type(password);
    }

    // Declared first, so the folder is set before SetUp starts the server and is put back only
    // after the server is destroyed.
    accountTest::workingFolderScope work{"login/page"};
    std::unique_ptr<mprTest::localGameServer> server;
    // The pointer does not own the page; it is only used to call the page's getters and handlers
    // directly.
    gfkLogin* page = nullptr;
};

TEST_F(loginPage, oneGameIsOpenedAtOnceWithItsFreshIdentity)
{
    // The world is placed before the login, so the folder already holds game data and the page
    // reports nothing missing.
    const std::string folder = placeWorld(work.folder, 1, 3);
    accountTest::screenshot("shell_login_form");
    EXPECT_TRUE(harness::showsText("Please enter your username and password below."));
    EXPECT_TRUE(harness::showsText("Not a member?"));
    EXPECT_TRUE(harness::showsText("Forgot Password?"));

    logInAs("solo", "solopass1");
    // Nine stars for the nine characters of "solopass1".
    EXPECT_TRUE(harness::showsText("*********")) << "the password shows as stars";
    accountTest::screenshot("shell_login_typed");

    // The key goes to the page directly, so the logIn page code comes back here and the page stays
    // alive for the getters below, instead of being handed to the router.
    EXPECT_EQ(accountTest::pressKey(page, platform::vkEnter), pageCode::logIn);
    EXPECT_EQ(page->getSelectedFolder(), folder);
    EXPECT_EQ(page->getSelectedClubId(), 3);
    EXPECT_EQ(page->getSelectedGameNumber(), 1);
    EXPECT_FALSE(page->isSelectedDataMissing());
    EXPECT_FALSE(page->isJustActivated());
    EXPECT_EQ(page->getUserName(), "solo");
    EXPECT_EQ(page->getPassword(), "solopass1");

    // The login writes an identity file into the game folder from the server's account: the
    // manager's name, value 11, and kind P, which is read back as kindActive.
    IDfil identity;
    ASSERT_TRUE(identity.read(folder));
    EXPECT_EQ(identity.getUserName(), "solo");
    EXPECT_EQ(identity.getPassword(), "solopass1");
    EXPECT_EQ(identity.getManagerName(), "Sam Solo");
    EXPECT_EQ(identity.getAccountValue(), 11);
    EXPECT_EQ(identity.getKind(), kindActive);
    // Exactly one game folder exists, the one placed for game 1, club 3. The login made no second
    // one.
    EXPECT_EQ(accountTest::gameFolders(work.folder), std::vector<std::string>{"M0013"});
}

TEST_F(loginPage, severalGamesAreChosenFromTheListAndOneIsActivated)
{
    const std::string activeFolder = placeWorld(work.folder, 1, 4);
    // The club name comes from the same world files the list reads, so the row's text can be
    // matched exactly.
    const std::string clubName = clubNameIn(activeFolder, 4);
    ASSERT_FALSE(clubName.empty());

    // The stored user name matches in any case; the list and "Back" lead back to an empty form.
    logInAs("DOUBLE", "doublepass");
    EXPECT_TRUE(harness::clickText("Log in"));
    // Two games on the account lead to the game list rather than straight into a game.
    EXPECT_EQ(page->getLoginState(), gfkLogin::gameChoice);
    EXPECT_TRUE(harness::showsText("Please select a game"));
    EXPECT_TRUE(harness::showsText(clubName));
    EXPECT_TRUE(harness::showsText("ACCOUNT NOT ACTIVATED"));
    // The coordinates are only there to light up a row for the screenshot; nothing is checked
    // against them.
    harness::mouseMove(300, 182);   // over the first row, which lights up
    accountTest::screenshot("shell_login_games");
    EXPECT_TRUE(harness::clickText("Back"));
    EXPECT_EQ(page->getLoginState(), gfkLogin::loginForm);
    // Leaving the list with Back empties the form's user name.
    EXPECT_EQ(page->getUserName(), "");

    logInAs("Double", "doublepass");
    EXPECT_TRUE(harness::clickText("Log in"));
    ASSERT_EQ(page->getLoginState(), gfkLogin::gameChoice);
    EXPECT_TRUE(harness::showsText("Game Generated League 1"));

    // The game awaiting activation opens the activation form; a wrong code is refused.
    EXPECT_TRUE(harness::clickText("ACCOUNT NOT ACTIVATED"));
    EXPECT_EQ(page->getLoginState(), gfkLogin::activation);
    EXPECT_TRUE(harness::showsText("Please enter your activation code below."));
    accountTest::screenshot("shell_login_activation");
    // Eight characters is long enough to be sent to the server, unlike the three-character code in
    // the expired-account test, so this refusal is the server's.
    harness::type("WRONG234");
    EXPECT_TRUE(harness::clickText("Activate"));
    EXPECT_EQ(page->getLoginState(), gfkLogin::activationRefused);
    EXPECT_TRUE(harness::showsText("Wrong activation code"));
    accountTest::screenshot("shell_login_activation_refused");
    EXPECT_TRUE(harness::clickText("Retype"));
    EXPECT_EQ(page->getLoginState(), gfkLogin::activation);

    harness::type("DUBL2345");
    // pressShown delivers the press to the page, so the logIn code returns here instead of going
    // through the router.
    EXPECT_EQ(accountTest::pressShown(page, "Activate"), pageCode::logIn);
    EXPECT_TRUE(page->isJustActivated());
    EXPECT_EQ(page->getSelectedGameNumber(), 2);
    EXPECT_EQ(page->getSelectedClubId(), 5);
    IDfil identity;
    ASSERT_TRUE(identity.read(page->getSelectedFolder()));
    EXPECT_EQ(identity.getKind(), kindActive);
    // The seeded entry for game 2 has the value 1, so this check demands a value other than the
    // seeded one.
    EXPECT_GT(identity.getAccountValue(), 1) << "the account value of the server's answer is kept";
    EXPECT_EQ(identity.getUserName(), "Double");
}

TEST_F(loginPage, anActiveGameOfTheListIsHandedOverWithItsClub)
{
    // Game 1's data is in place for club 4, so the handed-over game is not marked as missing its
    // data.
    placeWorld(work.folder, 1, 4);
    logInAs("Double", "doublepass");
    EXPECT_TRUE(harness::clickText("Log in"));
    EXPECT_EQ(accountTest::pressShown(page, "Game Generated League 1"), pageCode::logIn);
    EXPECT_EQ(page->getSelectedClubId(), 4);
    EXPECT_FALSE(page->isSelectedDataMissing());
}

TEST_F(loginPage, expiredAccountsAndShortCodesAreRefused)
{
    logInAs("late", "latepass1");
    EXPECT_TRUE(harness::clickText("Log in"));
    // "late" has only the one game, and it awaits activation, so no game list comes first.
    ASSERT_EQ(page->getLoginState(), gfkLogin::activation) << "a single game awaiting activation opens the form";

    // A three-character code is refused by the page itself.
    harness::type("ab3");
    EXPECT_TRUE(harness::clickText("Activate"));
    EXPECT_TRUE(harness::showsText("Wrong activation code")) << "three characters are not even sent";
    EXPECT_TRUE(harness::clickText("Retype"));

    harness::type("LATE2345");
    EXPECT_TRUE(harness::clickText("Activate"));
    EXPECT_TRUE(harness::showsText("Your account has expired!"));
    accountTest::screenshot("shell_login_expired");
    EXPECT_TRUE(harness::clickText("Retype"));
    EXPECT_EQ(page->getLoginState(), gfkLogin::loginForm) << "an expired account starts over";

    IDfil identity;
    // Game 2 with club 6 gives M0026. The expired answer leaves that folder's identity still
    // awaiting activation.
    ASSERT_TRUE(identity.read(work.folder + "M0026/"));
    EXPECT_EQ(identity.getKind(), kindAwaitingActivation);
}

TEST_F(loginPage, refusedLoginsRetypeAndTheKeysOfTheForm)
{
    logInAs("solo", "wrongpass");
    EXPECT_TRUE(harness::clickText("Log in"));
    EXPECT_EQ(page->getLoginState(), gfkLogin::refused);
    EXPECT_TRUE(harness::showsText("Login failed: Wrong username or password!"));
    accountTest::screenshot("shell_login_refused");
    // A refused login writes no game folder at all.
    EXPECT_TRUE(accountTest::gameFolders(work.folder).empty());
    EXPECT_TRUE(harness::clickText("Retype"));
    EXPECT_EQ(page->getLoginState(), gfkLogin::loginForm);
    EXPECT_EQ(page->getUserName(), "");
    EXPECT_EQ(page->getPassword(), "");

    // Fields of three characters never reach the server (none listens now).
    redirectServerPort(accountPort, deadPort());
    // "abc" is three characters. The dead port would turn a real attempt into a connection error,
    // so ending in the refused state shows the page refused it before connecting.
    logInAs("abc", "abcdefgh");
    EXPECT_TRUE(harness::clickText("Log in"));
    EXPECT_EQ(page->getLoginState(), gfkLogin::refused) << "not the error of a failed connect";
    EXPECT_TRUE(harness::clickText("Retype"));

    // Enter in the user name field with no password moves on to the password; Tab goes back.
    harness::type("solo");
    // The password is still empty, so Enter moves the focus to it instead of submitting.
    harness::key(platform::vkEnter);
    harness::type("pw12");
    EXPECT_EQ(page->getPassword(), "pw12");
    harness::key(platform::vkTab);
    harness::type("x");
    // Tab wraps back to the user name field, and typing there appends to the text already in it:
    // "solo" becomes "solox".
    EXPECT_EQ(page->getUserName(), "solox");
    EXPECT_EQ(page->getPassword(), "pw12");
}

TEST_F(loginPage, passwordRecoveryByNameAndByEmail)
{
    // The recovery form opens from the link text on the login form.
    EXPECT_TRUE(harness::clickText("Click here to have your password emailed to you"));
    EXPECT_EQ(page->getLoginState(), gfkLogin::recovery);
    EXPECT_TRUE(harness::showsText("form below to receive your login information by email."));
    accountTest::screenshot("shell_login_recovery");

    harness::type("solo");
    EXPECT_TRUE(harness::clickText("Submit"));
    EXPECT_EQ(page->getLoginState(), gfkLogin::recoveryResult);
    EXPECT_TRUE(harness::showsText("Your login details have been sent to your registered "));
    EXPECT_TRUE(harness::showsText("email address!"));
    accountTest::screenshot("shell_login_recovery_sent");
    // mailOf gives the mail the local server sent to that user, which proves the reset went
    // through the server and not only the page.
    EXPECT_NE(server->mailOf("solo").find("User name: solo"), std::string::npos);
    EXPECT_TRUE(harness::clickText("Back"));
    EXPECT_EQ(page->getLoginState(), gfkLogin::loginForm) << "after a sent mail the form starts over";

    EXPECT_TRUE(harness::clickText("Click here to have your password emailed to you"));
    // Clicking the "E-Mail:" label moves the focus to the e-mail field, so the address below is
    // typed there.
    EXPECT_TRUE(harness::clickText("E-Mail:"));
    harness::type("double@example.org");
    EXPECT_TRUE(harness::clickText("Submit"));
    EXPECT_TRUE(harness::showsText("email address!"));
    EXPECT_NE(server->mailOf("double").find("User name: Double"), std::string::npos);
    EXPECT_TRUE(harness::clickText("Back"));

    EXPECT_TRUE(harness::clickText("Click here to have your password emailed to you"));
    harness::type("nobody1");
    EXPECT_TRUE(harness::clickText("Submit"));
    EXPECT_TRUE(harness::showsText("There is no user registered with username nobody1"));
    EXPECT_TRUE(harness::showsText("No mail was sent."));
    accountTest::screenshot("shell_login_recovery_unknown");
    EXPECT_TRUE(harness::clickText("Back"));
    // Unlike a sent mail, an unknown user returns to the recovery form, not the login form.
    EXPECT_EQ(page->getLoginState(), gfkLogin::recovery) << "without a mail the recovery form comes back";

    // Checks made without the server (none listens now).
    redirectServerPort(accountPort, deadPort());
    // With the field empty, the page answers before any connect, so the dead port is never
    // reached.
    EXPECT_TRUE(harness::clickText("Submit"));
    EXPECT_TRUE(harness::showsText("No username/email entered!"));
    EXPECT_TRUE(harness::showsText("Please try again."));
    EXPECT_TRUE(harness::clickText("Back"));
    EXPECT_TRUE(harness::clickText("E-Mail:"));
    // This address is answered as unknown with the port dead, so the page decides it without the
    // server. The same holds for "abc" below.
    harness::type("a@b");
    EXPECT_TRUE(harness::clickText("Submit"));
    EXPECT_TRUE(harness::showsText("There is no user registered with email a@b"));
    EXPECT_TRUE(harness::clickText("Back"));
    harness::type("abc");
    EXPECT_TRUE(harness::clickText("Submit"));
    EXPECT_TRUE(harness::showsText("There is no user registered with username abc"));
}

TEST_F(loginPage, theSignUpLinkAsksForTheSignUpPage)
{
    // The press goes to the page directly, so only the page code it answers is checked, and no
    // page is opened.
    EXPECT_EQ(accountTest::pressShown(page, "Click here to create your Quorvale account!"), pageCode::signUp);
    // The same press made through the harness goes through the router, which does build the
    // sign-up page.
    EXPECT_TRUE(harness::clickText("Click here to create your Quorvale account!"));
    EXPECT_EQ(appState.pageCode, pageCode::signUp) << "the router opened the sign-up page";
}

// ---- Errors --------------------------------------------------------------------------------------

TEST(loginPageErrors, theRouterErrorsAndAnUnreachableServerEndThePage)
{
    // Three pages are installed in turn on one window. Each installPage replaces the page before
    // it, and the folder scope covers all three.
    accountTest::workingFolderScope work("login/errors");
    auto* page = new gfkLogin;
    harness::installPage(page, pageCode::loginPage, true);
    // The first three numbers are shown as the running version, 1.7.2, and the last three as the
    // required one, 1.8.0.
    page->showOldVersion(1, 7, 2, 1, 8, 0);
    EXPECT_TRUE(harness::showsText(
        "You are currently running an old version (1.7.2) of Quorvale. To continue playing"));
    EXPECT_TRUE(harness::showsText("you will need to update your version of Quorvale to version 1.8.0 or later. "));
    EXPECT_FALSE(harness::showsText("Log in")) << "no title over the old-version message";
    accountTest::screenshot("shell_login_old_version");

    page = new gfkLogin;
    harness::installPage(page, pageCode::loginPage, true);
    // Setting an error text puts the page in the failed state for good. The click, typing and
    // Enter below are all ignored.
    page->setErrorText("Missing game file TQVF.RFC");
    EXPECT_TRUE(harness::showsText("Unexpected error!"));
    EXPECT_TRUE(harness::showsText("Missing game file TQVF.RFC"));
    // The error state is final: nothing reacts.
    harness::click(200, 320);
    harness::type("solo");
    harness::key(platform::vkEnter);
    EXPECT_EQ(page->getLoginState(), gfkLogin::failed);
    EXPECT_EQ(page->getUserName(), "");

    page = new gfkLogin;
    harness::installPage(page, pageCode::loginPage, true);
    // The port is pointed at a dead one only for this login and put back right after the click, so
    // later tests reach the usual port even if the checks below fail.
    redirectServerPort(accountPort, deadPort());
    harness::type("solo");
    harness::key(platform::vkTab);
    harness::type("solopass1");
    EXPECT_TRUE(harness::clickText("Log in"));
    redirectServerPort(accountPort, 0);
    EXPECT_EQ(page->getErrorKind(), gfkLogin::connectionFailed);
    EXPECT_TRUE(harness::showsText("Internet connection failed!"));
    // The error line carries the errno of the refused connect.
    EXPECT_TRUE(harness::showsText("Connect(L) Err:" + std::to_string(ECONNREFUSED)));
    accountTest::screenshot("shell_login_no_connection");
    harness::installPage(nullptr, -1, true);
}

TEST(loginPageErrors, serverFaultsEndInTheErrorStateWithNoFolderTouched)
{
    // The faults, what the error line starts and ends with, and the exchange deadline.
    struct faultCase {
        // The fault's name is handed to the server's settings, and it is also the label
        // SCOPED_TRACE puts on any failure.
        const char* fault;
        std::string textStart, textEnd;
        int deadlineMs;
    };
    // EAGAIN is expected when a single receive times out, and ETIMEDOUT when the exchange deadline
    // passes first.
    const std::string timedOut = "(ErrNo:" + std::to_string(EAGAIN) + ")";
    const std::string pastDeadline = "(ErrNo:" + std::to_string(ETIMEDOUT) + ")";
    const faultCase cases[] = {
        {"close-mid-reply", "ConnectionLost (RecvCompChkAct2)", "(ErrNo:0)", 3000},
        {"silent", "RecvErr (RecvChkLogin)", timedOut, 3000},
        {"wrong-peer", "ServerCompFAILED (RecvChkLogin)", "(ErrNo:0)", 3000},
        // A byte every quarter second never trips the per-receive time-out; the deadline ends it.
        {"trickle:slow", "RecvErr (RecvChkLogin)", pastDeadline, 1500},
    };
    // Each case gets its own working folder, identity files and server, so no case sees what an
    // earlier one left behind.
    for (const faultCase& c : cases) {
        SCOPED_TRACE(c.fault);
        accountTest::workingFolderScope work(std::string("login/fault-") + c.fault);
        // A game folder of an earlier login of the same account, and one of another account.
        IDfil earlier;
        // create returns 0 on success. These two calls make M0014 for "Double" and M0013 for
        // "solo", the folders checked after the failure.
        ASSERT_EQ(earlier.create("Double", "doublepass", "Dee Double", 21, 'P', 4, 1), 0);
        IDfil other;
        ASSERT_EQ(other.create("solo", "solopass1", "Sam Solo", 11, 'P', 3, 1), 0);
        // The identity files' bytes are kept so that the failed login can be shown to have
        // rewritten neither of them.
        const std::string before = accountTest::fileBytes(work.folder + "M0014/QVIUP.RFC");
        const std::string otherBefore = accountTest::fileBytes(work.folder + "M0013/QVIUP.RFC");

        mprTest::serverSettings settings;
        settings.accountsJson = seededAccounts;
        settings.faults = {c.fault};
        mprTest::localGameServer server(std::string("login-fault-") + c.fault, settings);
        ASSERT_TRUE(server.isReady());
        // The short time-outs make the silent case end well inside the five-second bound below.
        // The folder scope puts them back to 0 at the end of each case.
        setConnectionTimeouts(2000, 1000);
        setExchangeDeadline(c.deadlineMs);

        auto* page = new gfkLogin;
        harness::installPage(page, pageCode::loginPage, true);
        harness::type("Double");
        harness::key(platform::vkTab);
        harness::type("doublepass");
        // The clock is read around the click because the whole exchange runs inside it.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(harness::clickText("Log in"));
        const auto spent = std::chrono::steady_clock::now() - start;
        EXPECT_LT(spent, std::chrono::seconds(5)) << "the window was held too long";

        EXPECT_EQ(page->getLoginState(), gfkLogin::failed);
        EXPECT_EQ(page->getErrorKind(), gfkLogin::unexpected);
        EXPECT_TRUE(harness::showsText("Unexpected error!"));
        std::string line;
        for (const harness::shownText& t : harness::textsOfFrame())
            if (t.pageX == 198 && t.pageY == 205) line = t.text;
        // rfind with a start of 0 only matches at the beginning, so this is a starts-with check.
        EXPECT_EQ(line.rfind(c.textStart, 0), 0u) << line;
        // The size check comes first because compare throws when its start lies past the string's
        // end.
        EXPECT_TRUE(line.size() >= c.textEnd.size() &&
                    line.compare(line.size() - c.textEnd.size(), std::string::npos, c.textEnd) == 0)
            << line;
        if (std::string(c.fault) == "close-mid-reply") accountTest::screenshot("shell_login_error");

        // Still exactly the two folders made above, so the failed login added none.
        EXPECT_EQ(accountTest::gameFolders(work.folder), (std::vector<std::string>{"M0013", "M0014"}))
            << "no game folder was made";
        EXPECT_EQ(accountTest::fileBytes(work.folder + "M0014/QVIUP.RFC"), before);
        EXPECT_EQ(accountTest::fileBytes(work.folder + "M0013/QVIUP.RFC"), otherBefore);
        // The page is removed before the loop body ends, which then destroys the server and after
        // it the folder scope.
        harness::installPage(nullptr, -1, true);
    }
}

// ---- Many games and the road after a sign-up ---------------------------------------------------

TEST(loginPageGames, aManagerWithManyGamesLogsInAndScrollsToTheLast)
{
    // Forty games whose list is longer than the usual receive buffer.
    std::string games;
    // Games 101 to 140, forty entries, with a comma before every entry but the first.
    for (int g = 101; g <= 140; ++g)
        games += std::string(games.empty() ? "" : ",") + R"({"game": )" + std::to_string(g) +
                 R"(, "club": 1, "value": 7, "kind": "P", "code": "", "expires": 0})";
    const std::string manager = "Maximilian Montgomery-Featherstonehaugh of the Many Games";
    mprTest::serverSettings settings;
    settings.accountsJson = R"({"users": [{"user": "many", "password": "manypass1", "name": ")" + manager +
                            R"(", "email": "many@example.org", "nationality": 55, "games": [)" + games +
                            R"(]}], "reservations": []})";
    // The manager's name is 57 characters, so each row counts 71 bytes, and forty rows make 2840.
    // The reply must therefore be larger than one receive buffer.
    ASSERT_GT(40 * (3 + 5 + 3 + 1 + 2 + manager.size()), std::size_t(receiveBufferSize));
    mprTest::localGameServer server("login-many", settings);
    ASSERT_TRUE(server.isReady());
    accountTest::workingFolderScope work("login/many");

    auto* page = new gfkLogin;
    harness::installPage(page, pageCode::loginPage, true);
    harness::type("many");
    harness::key(platform::vkTab);
    harness::type("manypass1");
    EXPECT_TRUE(harness::clickText("Log in"));
    ASSERT_EQ(page->getLoginState(), gfkLogin::gameChoice);
    EXPECT_EQ(page->getGames().size(), 40u);
    // The login makes a folder for each of the 40 games even though none of them has game data.
    EXPECT_EQ(accountTest::gameFolders(work.folder).size(), 40u);
    accountTest::screenshot("shell_login_many_games");

    // Eighteen rows show; the scroll bar's lower arrow (15 pixels below its 420-pixel track) brings
    // the rest.
    int shownRows = 0;
    for (const harness::shownText& t : harness::textsOfFrame())
        if (t.text == "DATA NOT DOWNLOADED") ++shownRows;
    // No world was placed, so each visible row reads "DATA NOT DOWNLOADED", and counting those
    // texts counts the rows.
    EXPECT_EQ(shownRows, 18);
    EXPECT_TRUE(harness::showsText("Back"));
    // There are 40 games with 18 rows visible, so 22 steps bring the last one into view. The click
    // at y 597 lands 7 pixels into the 15-pixel arrow below a track that ends at 170 + 420. A
    // frame is drawn after each step.
    for (int i = 0; i < 22; ++i) {
        harness::click(419, 170 + 420 + 7);
        harness::frame();
    }
    // After scrolling, the eighteenth visible row (index 17) is the last game, 140.
    EXPECT_EQ(accountTest::pressShown(page, "DATA NOT DOWNLOADED", 17), pageCode::logIn);
    EXPECT_EQ(page->getSelectedGameNumber(), 140);
    EXPECT_TRUE(page->isSelectedDataMissing()) << "a folder without game data is handed over as such";
    harness::installPage(nullptr, -1, true);
}

TEST(loginPageGames, loginAfterSignUpScansWithoutTheServer)
{
    accountTest::workingFolderScope work("login/after-sign-up");
    // The server port is dead for this whole test, so any result has to come from the local game
    // folders.
    redirectServerPort(accountPort, deadPort());
    IDfil fresh;
    // A kind-W identity for club 7 in game 2, of the kind a sign-up leaves behind.
    ASSERT_EQ(fresh.create("newbie", "newpass1", "Nia Newbie", 1, 'W', 7, 2), 0);

    auto* page = new gfkLogin;
    harness::installPage(page, pageCode::loginPage, true);
    // loginWith submits the name and password without typing them. With only a local folder
    // awaiting activation, the page opens the activation form with that folder's club.
    page->loginWith("newbie", "newpass1");
    EXPECT_EQ(page->getLoginState(), gfkLogin::activation);
    EXPECT_EQ(page->getSelectedClubId(), 7);

    IDfil active;
    // An active kind-P identity found without the server is answered with the member-status error,
    // not with a game.
    ASSERT_EQ(active.create("oldhand", "oldpass1", "Olli Old", 5, 'P', 8, 2), 0);
    page = new gfkLogin;
    harness::installPage(page, pageCode::loginPage, true);
    page->loginWith("oldhand", "oldpass1");
    EXPECT_EQ(page->getErrorKind(), gfkLogin::memberStatus);
    EXPECT_TRUE(harness::showsText("Failed to login!"));
    EXPECT_TRUE(harness::showsText("Error in member status"));
    accountTest::screenshot("shell_login_member_status");
    // The usual port is set back before the page is removed.
    redirectServerPort(accountPort, 0);
    harness::installPage(nullptr, -1, true);
}

}  // namespace
