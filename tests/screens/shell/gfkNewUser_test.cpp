// The sign-up wizard: its field checks as one table, and the wizard used as a newcomer would against
// the local game server, from the form through the game, country and team to the new account, its
// activation and the login; names and teams taken meanwhile, "Back" releasing the team, and the
// server's faults.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>

#include "accountPages.h"
#include "model/nationTable.h"
#include "screens/shell/gfkLogin.h"
#include "screens/shell/gfkNewUser.h"
#include "store/IDfil.h"
#include "store/accountRequests.h"
#include "store/mprLocalServer.h"
#include "store/pageCodes.h"

namespace {

// ---- Field checks ------------------------------------------------------------------------------

TEST(signUpChecks, theRulesOfEveryCheck)
{
    // The four checks the table below exercises; chars and charsNoSpace both call checkNameChars
    // and differ only in its second argument, which decides whether a single space between words
    // is allowed.
    enum check { chars, charsNoSpace, pattern, email };
    struct row {
        check what;
        const char* text;
        bool passes;
    };
    // Each row names one check, a text and whether the check must accept it, so one loop can test
    // all four checks.
    const row rows[] = {
        {chars, "Jean-Luc Picard", true},
        {chars, "user.name@host_1", true},
        {chars, "Mary  Ann", false},       // two spaces in a row
        {chars, "O'Brien", false},         // below '-'
        {chars, "Bob!", false},
        {chars, "a/b", false},
        {chars, "why?", false},
        {chars, "[x]", false},
        {chars, "back`tick", false},
        {chars, "curly{", false},          // above 'z'
        {chars, "caf\xe9", false},         // above 127
        {charsNoSpace, "Anne Marie", false},
        {charsNoSpace, "secret-1", true},
        {pattern, "Al", false},
        {pattern, "Eve", true},
        {pattern, "A-B", false},           // three characters, one a mark
        {pattern, ".Bob", false},
        {pattern, "-Bob", false},
        {pattern, "Aaaa", true},           // first three not equal (case counts)
        {pattern, "aaab", false},          // at most five, first three equal
        {pattern, "aaabcd", true},
        {pattern, "Annnna", false},        // four equal in a row
        {pattern, "Jo--hn", false},        // two equal marks in a row
        {pattern, "Jean-Luc Picard", true},
        {email, "nia@example.org", true},
        {email, "a/b!c@host.org", true},   // '/' and '!' are fine in an address
        {email, "a@b@c.org", false},
        {email, "first.last@host", false}, // the only '.' before the '@'
        {email, "noat.org", false},
        {email, "no dot@x.org", false},
        {email, "a:b@x.org", false},
        {email, "a[b@x.org", false},
    };
    // Each row is sent to its check through the switch, and the result is compared with the row's
    // expected answer.
    for (const row& r : rows) {
        bool result = false;
        switch (r.what) {
        case chars: result = checkNameChars(r.text, true); break;
        case charsNoSpace: result = checkNameChars(r.text, false); break;
        case pattern: result = checkNamePattern(r.text); break;
        case email: result = checkEmail(r.text); break;
        }
        // An unscoped enum streams as its integer, so a failure reports the check as 0 to 3 in
        // declaration order (chars is 0, email is 3).
        EXPECT_EQ(result, r.passes) << "check " << r.what << " of \"" << r.text << "\"";
    }

    // validateSignUp: one field changed from a good form, and the text it gets.
    const signUpForm good{"Nia Newbie", "nia@example.org", "nia@example.org", 55, "newbie1", "newpass1", "newpass1"};
    // One errors object is reused for every call below, so the loop also shows that validateSignUp
    // clears texts left by an earlier failing form.
    signUpErrors errors;
    // The good form must pass first, because every row below changes exactly one field of a copy
    // of it.
    EXPECT_TRUE(validateSignUp(good, errors));
    // A lambda without captures converts to a plain function pointer, so each row can hold its
    // change to the form as apply.
    struct change {
        void (*apply)(signUpForm&);
        signUpField field;
        const char* text;
    };
    const change changes[] = {
        {[](signUpForm& f) { f.name = ""; }, nameField, "Please enter a name!"},
        {[](signUpForm& f) { f.name = "Al"; }, nameField, "The name has to be at least 3 characters!"},
        {[](signUpForm& f) { f.name = "Bob!"; }, nameField, "The name contains characters that aren't allowed!"},
        {[](signUpForm& f) { f.name = "zzzz"; }, nameField, "Name is not valid!"},
        {[](signUpForm& f) { f.email = f.confirmEmail = "a@b"; }, emailField, "Please enter a VALID E-Mail address!"},
        {[](signUpForm& f) { f.confirmEmail = "NIA@example.org"; }, confirmEmailField, "E-Mail addresses don't match."},
        {[](signUpForm& f) { f.nationality = 0; }, nationalityField, "Please select nationality!"},
        {[](signUpForm& f) { f.password = f.confirmPassword = ""; }, passwordField, "Please enter a password!"},
        {[](signUpForm& f) { f.password = f.confirmPassword = "abc12"; }, passwordField,
         "The password has to be at least 6 characters!"},
        {[](signUpForm& f) { f.password = f.confirmPassword = "abc 123"; }, passwordField,
         "The password contains characters that aren't allowed!"},
        {[](signUpForm& f) { f.confirmPassword = ""; }, confirmPasswordField,
         "Passwords don't match. Please check your password!"},
        {[](signUpForm& f) { f.userName = ""; }, userNameField, "Please enter a username!"},
        {[](signUpForm& f) { f.userName = "abc"; }, userNameField, "The username has to be at least 4 characters!"},
        {[](signUpForm& f) { f.userName = "ab cd"; }, userNameField,
         "The username contains characters that aren't allowed!"},
    };
    // Each change is applied to a fresh copy of the good form, so no earlier change carries over.
    for (const change& c : changes) {
        signUpForm f = good;
        c.apply(f);
        EXPECT_FALSE(validateSignUp(f, errors)) << c.text;
        // The changed field must hold exactly its row's text, and every other field must be empty,
        // so one change gives one error.
        for (int field = 0; field < signUpFieldCount; ++field)
            EXPECT_EQ(errors[std::size_t(field)], field == c.field ? c.text : "") << c.text << ", field " << field;
    }

    // Every failing field gets its text at once.
    const signUpForm bad{"Al", "nia@examplecom", "x", 0, "", "secret1", "secret2"};
    // Several fields fail at once. The password "secret1" is seven characters with no space, so it
    // passes, and the mismatch is reported only on the confirmation field.
    EXPECT_FALSE(validateSignUp(bad, errors));
    EXPECT_EQ(errors[nameField], "The name has to be at least 3 characters!");
    EXPECT_EQ(errors[emailField], "Please enter a VALID E-Mail address!");
    EXPECT_EQ(errors[confirmEmailField], "E-Mail addresses don't match.");
    EXPECT_EQ(errors[nationalityField], "Please select nationality!");
    EXPECT_EQ(errors[userNameField], "Please enter a username!");
    EXPECT_EQ(errors[passwordField], "");
    EXPECT_EQ(errors[confirmPasswordField], "Passwords don't match. Please check your password!");
}

// ---- The wizard ----------------------------------------------------------------------------------

int deadPort()
{
    // Binds to port 0 on loopback, so the system picks a free port, reads that port back and
    // closes the socket without listening. A later connect there is refused. If binding or reading
    // the name fails, it returns 0.
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // Value-initialising the address leaves sin_port at 0, which makes the system choose the port.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // getsockname reads this length and overwrites it with the size of the address it stores.
    socklen_t length = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &length) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    // The port is reported only after the socket is closed, so nothing listens on it when it is
    // used.
    return port;
}

// One existing user, "taken1", holds club 8 of game 2, and there are no reservations. The form
// test's "TAKEN1" is refused against this account, so the name check ignores case.
const char* const takenAccount = R"({"users": [
 {"user": "taken1", "password": "takenpass", "name": "Tom Taken", "email": "taken@example.org", "nationality": 55,
  "games": [{"game": 2, "club": 8, "value": 3, "kind": "P", "code": "", "expires": 0}]}
], "reservations": []})";

// The other player of a test: a request of its own to the same server.
int otherPlayer(const std::function<int(dataTransfer&, std::string&)>& run)
{
    // Each call opens a separate connection to the account port, so the server sees a second
    // client beside the page.
    dataTransfer link;
    const int stage = link.connect(accountPort);
    std::string error;
    // The request runs only if the connection stage was reached; otherwise the answer is
    // exchangeFailed without any request being sent.
    const int answer = stage == stageConnected ? run(link, error) : exchangeFailed;
    // close is given the stage that connect reached.
    link.close(stage);
    // A failed exchange fails the test and shows the error text the request filled in. Other
    // answers, such as 'A' or 'B', are returned for the caller to check.
    EXPECT_NE(answer, exchangeFailed) << error;
    return answer;
}

class signUpWizard : public ::testing::Test {
protected:
    // Starts a local server with the given games and accounts JSON. By default that is two games
    // and the takenAccount user; an empty accounts string starts with no users.
    void start(const std::string& name, std::vector<std::string> games = {"1:1:tiny", "2:2:tiny"},
               const std::string& accounts = takenAccount)
    {
        mprTest::serverSettings settings;
        settings.games = std::move(games);
        settings.accountsJson = accounts;
        // The server is created before the page, so the page's first request finds it running.
        server = std::make_unique<mprTest::localGameServer>(name, settings);
        // The page first, so that a test going on after a failure here finds one.
        page = new gfkNewUser;
        harness::installPage(page, pageCode::signUp, true);
        // An ASSERT inside a helper returns only from the helper, so the test body goes on with
        // the page already installed.
        ASSERT_TRUE(server->isReady());
    }
    // Installs a null page with code -1, so no sign-up page stays shown after the test.
    void TearDown() override { harness::installPage(nullptr, -1, true); }

    // From a filled form to the confirmation of club 3 (Quinhol Albion) of game 1 in England.
    void upToTheConfirmation()
    {
        // Each step is checked with ASSERT before the next click, and the page error is printed if
        // the wizard stopped early. A failure only leaves this helper, not the calling test.
        EXPECT_TRUE(harness::clickText("Next"));
        ASSERT_EQ(page->getSignUpState(), gfkNewUser::gameChoice) << page->getPageError();
        EXPECT_TRUE(harness::clickText("Game Generated League 1"));
        ASSERT_EQ(page->getSignUpState(), gfkNewUser::countryChoice);
        EXPECT_TRUE(harness::clickText("England"));
        ASSERT_EQ(page->getSignUpState(), gfkNewUser::teamChoice);
        EXPECT_TRUE(harness::clickText("Quinhol Albion"));
        ASSERT_EQ(page->getSignUpState(), gfkNewUser::confirmation) << page->getPageError();
    }

    // Every file the wizard writes, such as QVAVT.RFC, QVGO.RFC and the game folders, lands in
    // this scope's folder.
    accountTest::workingFolderScope work{"signup/wizard"};
    std::unique_ptr<mprTest::localGameServer> server;
    // Updated whenever the router replaces the shown page, as the login and form tests do.
    gfkNewUser* page = nullptr;
};

TEST_F(signUpWizard, aNewcomerSignsUpActivatesAndLogsIn)
{
    // An empty accounts string means no user exists yet.
    start("signup-road", {"1:1:tiny", "2:2:tiny"}, "");
    // The login page is installed first, so the sign-up page is reached through its link and the
    // router, as a user would reach it.
    auto* login = new gfkLogin;
    harness::installPage(login, pageCode::loginPage, true);
    EXPECT_TRUE(harness::clickText("Click here to create your Quorvale account!"));
    // The router built the page itself, so the pointer is taken from the shown page.
    page = dynamic_cast<gfkNewUser*>(appState.page);
    ASSERT_NE(page, nullptr) << "the router opened the sign-up page";
    EXPECT_TRUE(harness::showsText("Please fill in the fields below to sign up for Quorvale"));
    accountTest::screenshot("shell_signup_form");

    accountTest::fillForm("Nia Newbie", "nia@example.org", "newbie1", "newpass1");
    accountTest::screenshot("shell_signup_form_filled");
    EXPECT_TRUE(harness::clickText("Next"));
    ASSERT_EQ(page->getSignUpState(), gfkNewUser::gameChoice) << page->getPageError();
    EXPECT_TRUE(harness::showsText("PLEASE SELECT A GAME"));
    EXPECT_TRUE(harness::showsText("Game Generated League 2"));
    EXPECT_TRUE(harness::showsText("2 Leagues"));
    EXPECT_TRUE(harness::showsText("8 teams available"));
    accountTest::screenshot("shell_signup_games");
    // Both files are non-empty after the first Next, so the game list was fetched from the server.
    EXPECT_FALSE(accountTest::fileBytes(work.folder + "QVAVT.RFC").empty());
    EXPECT_FALSE(accountTest::fileBytes(work.folder + "QVGO.RFC").empty());

    EXPECT_TRUE(harness::clickText("Game Generated League 1"));
    EXPECT_TRUE(harness::showsText("PLEASE SELECT A COUNTRY"));
    EXPECT_TRUE(harness::showsText("Italy"));
    // A one-division nation's count agrees with its noun.
    EXPECT_TRUE(harness::showsText("1 Division"));
    EXPECT_FALSE(harness::showsText("1 Divisions"));
    EXPECT_TRUE(harness::showsText("4 teams available "));
    // Leaves the mouse over the first country cell for the screenshot.
    harness::mouseMove(30, 140);   // over the first cell, which lights up
    accountTest::screenshot("shell_signup_countries");

    EXPECT_TRUE(harness::clickText("England"));
    EXPECT_TRUE(harness::showsText("PLEASE SELECT A TEAM"));
    EXPECT_TRUE(harness::showsText("Islor FC"));
    accountTest::screenshot("shell_signup_teams");

    EXPECT_TRUE(harness::clickText("Quinhol Albion"));
    ASSERT_EQ(page->getSignUpState(), gfkNewUser::confirmation) << page->getPageError();
    for (const char* shown : {"Please Confirm Your Details", "Nia Newbie", "nia@example.org", "English", "newbie1",
                              "Quinhol Albion", "Please ensure you enter a valid email address. You will need to ",
                              "confirm your email address to activate your account and start",
                              "your email address or any other personal data."})
        EXPECT_TRUE(harness::showsText(shown)) << shown;
    // The password was typed in the form but must not appear on the confirmation.
    EXPECT_FALSE(harness::showsText("newpass1")) << "the password is never shown";
    accountTest::screenshot("shell_signup_confirm");
    // Under the mouse the wide plain button keeps its caption readable.
    for (const formItemView& item : harness::itemsOfFrame())
        if (item.caption == "Create Account") harness::mouseMove(item.x + item.width - 10, item.top + item.height / 2);
    accountTest::screenshot("shell_signup_confirm_hover");
    // Moves the mouse away, so later frames are not drawn with the button lit.
    harness::mouseMove(0, 0);

    EXPECT_TRUE(harness::clickText("Create Account"));
    ASSERT_EQ(page->getSignUpState(), gfkNewUser::created) << page->getPageError();
    EXPECT_TRUE(harness::showsText("The activation code has been sent to nia@example.org"));
    EXPECT_TRUE(harness::showsText(
        "Notice: If you don't seem to receive the message, it might be worth checking your spam"));
    accountTest::screenshot("shell_signup_created");
    // The identity written for the new account is read back from its game folder. Its kind stays
    // awaiting activation until the code is entered.
    IDfil identity;
    ASSERT_TRUE(identity.read(work.folder + "M0013/"));
    EXPECT_EQ(identity.getUserName(), "newbie1");
    EXPECT_EQ(identity.getPassword(), "newpass1");
    EXPECT_EQ(identity.getManagerName(), "Nia Newbie");
    EXPECT_EQ(identity.getKind(), kindAwaitingActivation);

    // The login page goes on with the new credentials straight to the activation form.
    EXPECT_TRUE(harness::clickText("Enter activation code"));
    // Going on to the activation form shows the login page again, so the pointer is refreshed from
    // the router.
    login = dynamic_cast<gfkLogin*>(appState.page);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->getLoginState(), gfkLogin::activation);
    // The server's activation code for the new user is read directly and typed in place of the
    // e-mailed one.
    const std::string code = server->activationCode("newbie1");
    ASSERT_FALSE(code.empty());
    harness::type(code);
    // Activation leads on to logging in with the club the wizard reserved, club 3.
    EXPECT_EQ(accountTest::pressShown(login, "Activate"), pageCode::logIn);
    EXPECT_TRUE(login->isJustActivated());
    EXPECT_EQ(login->getSelectedClubId(), 3);
    // Read again, the identity now has the active kind.
    ASSERT_TRUE(identity.read(work.folder + "M0013/"));
    EXPECT_EQ(identity.getKind(), kindActive);
}

TEST_F(signUpWizard, formErrorsShowAtOnceAndATakenNameIsRefused)
{
    start("signup-form");
    // Clicking the label puts focus in the first field, and typeFields then fills name, e-mail and
    // confirmation.
    EXPECT_TRUE(harness::clickText("Name:"));
    accountTest::typeFields({"Al", "nia@examplecom", "x"});
    // The two Tabs leave nationality unselected and the user name empty, so both fail along with
    // the other fields.
    harness::key(platform::vkTab);   // past the nationality, its list closed again
    harness::key(platform::vkTab);   // past the user name
    harness::type("secret1");
    harness::key(platform::vkTab);
    harness::type("secret2");
    EXPECT_TRUE(harness::clickText("Next"));
    // A form with errors stays on the form state.
    EXPECT_EQ(page->getSignUpState(), gfkNewUser::form);
    for (const char* shown :
         {"The name has to be at least 3 characters!", "Please enter a VALID E-Mail address!",
          "E-Mail addresses don't match.", "Please select nationality!", "Please enter a username!",
          "Passwords don't match. Please check your password!"})
        EXPECT_TRUE(harness::showsText(shown)) << shown;
    accountTest::screenshot("shell_signup_form_errors");
    // QVGO.RFC is still empty, so the form was checked locally and no request reached the server.
    EXPECT_TRUE(accountTest::fileBytes(work.folder + "QVGO.RFC").empty()) << "the server was not asked";

    // A new page, so the error texts of the first attempt are not carried over.
    page = new gfkNewUser;
    harness::installPage(page, pageCode::signUp, true);
    // "TAKEN1" differs from the stored "taken1" only in case and is still refused.
    accountTest::fillForm("Tina Twice", "tina@example.org", "TAKEN1", "tinapass");
    EXPECT_TRUE(harness::clickText("Next"));
    EXPECT_EQ(page->getSignUpState(), gfkNewUser::form);
    EXPECT_TRUE(harness::showsText("This username is not available"));

    // The link leaves the wizard through the router for the login page.
    EXPECT_TRUE(harness::clickText("Click here to return to login page"));
    EXPECT_EQ(appState.pageCode, pageCode::loginPage);
    EXPECT_NE(dynamic_cast<gfkLogin*>(appState.page), nullptr);
}

TEST_F(signUpWizard, backFromTheConfirmationReleasesTheTeamAndATeamTakenMeanwhileIsChosenAgain)
{
    start("signup-team");
    accountTest::fillForm("Rita Reserve", "rita@example.org", "ritar", "ritapass");
    upToTheConfirmation();

    // The team is held for this sign-up: another cannot reserve it; after "Back" it can.
    EXPECT_EQ(otherPlayer([](dataTransfer& l, std::string& e) { return reserveTeam(l, 3, 1, 'C', e); }), 'B');
    EXPECT_TRUE(harness::clickText("Back"));
    EXPECT_EQ(page->getSignUpState(), gfkNewUser::teamChoice);
    EXPECT_TRUE(harness::showsText("Quinhol Albion")) << "the released team is listed again";
    // After Back the same request is answered 'A', and a request with 'U' instead of 'C' is
    // answered 'A' as well. The click below then needs the team to be free again.
    EXPECT_EQ(otherPlayer([](dataTransfer& l, std::string& e) { return reserveTeam(l, 3, 1, 'C', e); }), 'A');
    EXPECT_EQ(otherPlayer([](dataTransfer& l, std::string& e) { return reserveTeam(l, 3, 1, 'U', e); }), 'A');

    // Chosen again, then taken by another player before "Create Account".
    EXPECT_TRUE(harness::clickText("Quinhol Albion"));
    ASSERT_EQ(page->getSignUpState(), gfkNewUser::confirmation);
    // Another account takes club 3 of game 1 while the page is still on its confirmation.
    EXPECT_EQ(otherPlayer([](dataTransfer& l, std::string& e) {
                  return addUser(l, "Olga Other", "olga@example.org", "olgao", "olgapass", 84, 3, 1, e);
              }),
              'A');
    EXPECT_TRUE(harness::clickText("Create Account"));
    // Create Account then ends in teamTaken, and no game folder is written for the lost team.
    EXPECT_EQ(page->getSignUpState(), gfkNewUser::teamTaken);
    EXPECT_TRUE(harness::showsText("Quinhol Albion is no longer available. Please select another team."));
    accountTest::screenshot("shell_signup_team_taken");
    EXPECT_TRUE(accountTest::gameFolders(work.folder).empty());

    // "Select another team" goes back to the country choice rather than the team list, so the
    // teams are fetched again.
    EXPECT_TRUE(harness::clickText("Select another team"));
    EXPECT_EQ(page->getSignUpState(), gfkNewUser::countryChoice);
    EXPECT_TRUE(harness::clickText("England"));
    EXPECT_FALSE(harness::showsText("Quinhol Albion")) << "the refreshed list no longer has it";
    EXPECT_TRUE(harness::clickText("Islor FC"));
    EXPECT_TRUE(harness::clickText("Create Account"));
    EXPECT_EQ(page->getSignUpState(), gfkNewUser::created) << page->getPageError();
    // Only one game folder is written, the one for Islor FC.
    EXPECT_EQ(accountTest::gameFolders(work.folder), std::vector<std::string>{"M0011"});
}

TEST_F(signUpWizard, aNameTakenMeanwhileGoesBackToTheFormAndStraightOnToTheConfirmation)
{
    start("signup-name");
    accountTest::fillForm("Dora Dupe", "dora@example.org", "dupname", "dorapass");
    upToTheConfirmation();
    // The other player creates an account under the same user name "dupname" while this page waits
    // on its confirmation.
    EXPECT_EQ(otherPlayer([](dataTransfer& l, std::string& e) {
                  return addUser(l, "Dan Dupe", "dan@example.org", "dupname", "danpass1", 84, 4, 1, e);
              }),
              'A');
    EXPECT_TRUE(harness::clickText("Create Account"));
    EXPECT_EQ(page->getSignUpState(), gfkNewUser::nameTaken);
    EXPECT_TRUE(
        harness::showsText("The username you selected is no longer available. Please select another username."));
    accountTest::screenshot("shell_signup_name_taken");

    // The form returns with the server's refusal shown on the user-name field.
    EXPECT_TRUE(harness::clickText("Change username"));
    EXPECT_EQ(page->getSignUpState(), gfkNewUser::form);
    EXPECT_TRUE(harness::showsText("This username is not available"));
    EXPECT_TRUE(harness::clickText("Username:"));
    // Seven backspaces clear "dupname", which is seven characters long.
    for (int i = 0; i < 7; ++i) harness::key(platform::vkBackspace);
    harness::type("doradupe");
    EXPECT_TRUE(harness::clickText("Next"));
    // The reserved team is kept, so the wizard skips the game, country and team choices.
    EXPECT_EQ(page->getSignUpState(), gfkNewUser::confirmation) << "the team is still reserved";
    EXPECT_TRUE(harness::showsText("doradupe"));
    EXPECT_TRUE(harness::showsText("Quinhol Albion"));
    EXPECT_TRUE(harness::clickText("Create Account"));
    EXPECT_EQ(page->getSignUpState(), gfkNewUser::created) << page->getPageError();
}

TEST_F(signUpWizard, aSingleGameShowsItsCountriesAndBackLeadsToTheForm)
{
    // With a single game, Next skips the game choice and goes straight to the countries.
    start("signup-single", {"1:1:tiny"});
    accountTest::fillForm("Sid Single", "sid@example.org", "sidsingle", "sidpass1");
    EXPECT_TRUE(harness::clickText("Next"));
    EXPECT_EQ(page->getSignUpState(), gfkNewUser::countryChoice);
    // From the countries of a single game, Back returns to the form, since no game list was shown.
    EXPECT_TRUE(harness::clickText("Back"));
    EXPECT_EQ(page->getSignUpState(), gfkNewUser::form);
    EXPECT_TRUE(harness::showsText("New user"));
}

TEST_F(signUpWizard, manyCountriesAndTeamsScroll)
{
    // A large game: sixteen countries (four rows of cells, three shown) of sixty teams each.
    start("signup-large", {"3:3:large"});
    accountTest::fillForm("Lars Large", "lars@example.org", "larslarge", "larspass");
    EXPECT_TRUE(harness::clickText("Next"));
    ASSERT_EQ(page->getSignUpState(), gfkNewUser::countryChoice) << page->getPageError();
    const std::string lastCountry = nationText(179, 1);   // the sixteenth country of a large world
    EXPECT_FALSE(harness::showsText(lastCountry));
    // The country scroll bar's lower arrow: 15 pixels below its 369-pixel track at (575, 85).
    harness::click(582, 85 + 369 + 7);
    harness::frame();
    accountTest::screenshot("shell_signup_countries_scrolled");
    EXPECT_TRUE(harness::clickText(lastCountry));
    ASSERT_EQ(page->getSignUpState(), gfkNewUser::teamChoice) << page->getPageError();
    accountTest::screenshot("shell_signup_teams_scrolling");

    // Twenty of the sixty rows show; the team scroll bar's lower arrow (below its 370-pixel track at
    // (560, 85)) brings the last one.
    std::vector<std::string> shownTeams;
    // Team names stand at page x -35 (150 - 185). The y range 70 to 470 keeps only the list rows.
    for (const harness::shownText& t : harness::textsOfFrame())
        if (t.pageX == 150 - 185 && t.pageY > 70 && t.pageY < 470) shownTeams.push_back(t.text);
    // Twenty of the sixty teams are visible before scrolling.
    EXPECT_EQ(shownTeams.size(), 20u);
    // 45 presses are more than the 40 rows hidden below the twenty shown (60 - 20).
    for (int i = 0; i < 45; ++i) {
        harness::click(567, 85 + 370 + 7);
        harness::frame();
    }
    std::vector<std::string> lastTeams;
    for (const harness::shownText& t : harness::textsOfFrame())
        if (t.pageX == 150 - 185 && t.pageY > 70 && t.pageY < 470) lastTeams.push_back(t.text);
    ASSERT_EQ(lastTeams.size(), 20u);
    // A different first row shows that the list moved, and twenty rows are still shown.
    EXPECT_NE(lastTeams.front(), shownTeams.front());
    // The last visible row is picked, so the confirmation must name that scrolled-to team.
    EXPECT_TRUE(harness::clickText(lastTeams.back()));
    ASSERT_EQ(page->getSignUpState(), gfkNewUser::confirmation) << page->getPageError();
    EXPECT_TRUE(harness::showsText(lastTeams.back()));
}

// ---- Faults --------------------------------------------------------------------------------------

TEST(signUpWizardFaults, anUnreachableServerAtCreateAccountMakesNoFolder)
{
    accountTest::workingFolderScope work("signup/unreachable");
    mprTest::serverSettings settings;
    // Default settings; this server only carries the wizard up to the confirmation.
    auto server = std::make_unique<mprTest::localGameServer>("signup-unreachable", settings);
    ASSERT_TRUE(server->isReady());
    auto* page = new gfkNewUser;
    harness::installPage(page, pageCode::signUp, true);
    accountTest::fillForm("Una Reach", "una@example.org", "unareach", "unapass1");
    EXPECT_TRUE(harness::clickText("Next"));
    EXPECT_TRUE(harness::clickText("Game Generated League 1"));
    EXPECT_TRUE(harness::clickText("England"));
    EXPECT_TRUE(harness::clickText("Quinhol Albion"));
    ASSERT_EQ(page->getSignUpState(), gfkNewUser::confirmation);

    // Stopping the server and pointing the account port at a port with no listener makes the
    // connect of Create Account fail.
    server.reset();
    redirectServerPort(accountPort, deadPort());
    EXPECT_TRUE(harness::clickText("Create Account"));
    // The redirection is set back to 0 right after the click, before any check of the outcome.
    redirectServerPort(accountPort, 0);
    EXPECT_EQ(page->getSignUpState(), gfkNewUser::failed);
    // The page error ends with the errno value of a refused connection.
    EXPECT_EQ(page->getPageError(), "Connect(CU)(errno:" + std::to_string(ECONNREFUSED) + ")");
    EXPECT_TRUE(harness::showsText("An unexpected error occurred:"));
    EXPECT_TRUE(harness::showsText("Please check that you are connected to the Internet."));
    accountTest::screenshot("shell_signup_error");
    // A failed Create Account leaves no game folder.
    EXPECT_TRUE(accountTest::gameFolders(work.folder).empty());
    // The error state is final.
    harness::click(265, 490);
    EXPECT_EQ(page->getSignUpState(), gfkNewUser::failed);
    // Without a fixture, the page is removed here by hand.
    harness::installPage(nullptr, -1, true);
}

TEST(signUpWizardFaults, serverFaultsEndInTheErrorStateAndKeepTheFilesThere)
{
    struct faultCase {
        const char* fault;
        // Matched as a prefix, because the rest of the text can vary.
        std::string error;   // what the page error starts with
        // The exchange deadline for this case; the trickling server gets a shorter one, 1500 ms.
        int deadlineMs;
    };
    const faultCase cases[] = {
        {"close-mid-file", "getQVAVT(errno:0)", 3000},
        {"close-mid-reply", "ConnectionLost (RecvComp", 3000},
        {"silent", "RecvErr (RecvComp)", 3000},
        {"wrong-peer", "ServerCompFAILEDSubmit(errno:0)", 3000},
        {"trickle:slow", "RecvErr (RecvComp) (ErrNo:" + std::to_string(ETIMEDOUT) + ")", 1500},
    };
    for (const faultCase& c : cases) {
        SCOPED_TRACE(c.fault);
        accountTest::workingFolderScope work(std::string("signup/fault-") + c.fault);
        // The sign-up files of an earlier attempt stay as they were.
        for (const char* name : {"QVAVT.RFC", "QVGO.RFC"}) std::ofstream(work.folder + name) << "earlier " << name;
        mprTest::serverSettings settings;
        settings.faults = {c.fault};
        // A separate server for each case, started with that case's single fault.
        mprTest::localGameServer server(std::string("signup-fault-") + c.fault, settings);
        ASSERT_TRUE(server.isReady());
        // Short connection timeouts, together with the deadline below, keep each failing case well
        // within the five seconds checked later.
        setConnectionTimeouts(2000, 1000);
        setExchangeDeadline(c.deadlineMs);

        auto* page = new gfkNewUser;
        harness::installPage(page, pageCode::signUp, true);
        accountTest::fillForm("Fay Fault", "fay@example.org", "fayfault", "faypass1");
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_TRUE(harness::clickText("Next"));
        // The first Next must return within five seconds even when the server is silent or slow.
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5)) << "the window was held";
        EXPECT_EQ(page->getSignUpState(), gfkNewUser::failed);
        // rfind with position 0 can only match at the start, so this checks that the error begins
        // with the expected text.
        EXPECT_EQ(page->getPageError().rfind(c.error, 0), 0u) << page->getPageError();
        // The full error text must also appear on the page.
        EXPECT_TRUE(harness::showsText(page->getPageError()));
        // Both earlier files are unchanged, so a fetch that fails partway writes nothing over
        // them.
        EXPECT_EQ(accountTest::fileBytes(work.folder + "QVAVT.RFC"), "earlier QVAVT.RFC");
        EXPECT_EQ(accountTest::fileBytes(work.folder + "QVGO.RFC"), "earlier QVGO.RFC");
        EXPECT_TRUE(accountTest::gameFolders(work.folder).empty());
        // The page is removed before the server and folder scope of this case are destroyed at the
        // end of the iteration.
        harness::installPage(nullptr, -1, true);
    }
}

}  // namespace
