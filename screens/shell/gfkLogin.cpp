// Sections: layout - router operations - states - log in and the game list - activation -
// password recovery - presses and keys - drawing
#include "screens/shell/gfkLogin.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <memory>

#include "gfx/button.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/geometry.h"
#include "gfx/inputEditor.h"
#include "gfx/scrollBar.h"
#include "gfx/textures.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/utility.h"
#include "platform/platform.h"
#include "store/IDfil.h"
#include "store/accountRequests.h"
#include "store/dataTransfer.h"

#ifndef QV_DOWNLOAD_LOCATION
#error "QV_DOWNLOAD_LOCATION is set by the build"
#endif

namespace {

// ---- Layout ----------------------------------------------------------------------------------

enum item {
    // Item ids. Each one is an id in loginLayout and may appear in shownByState, where the visible
    // items of each state are listed.
    userNameField,
    passwordField,
    activationField,
    recoveryUserField,
    recoveryEmailField,
    logInButton,
    retypeLoginButton,
    retypeActivationButton,
    backGamesButton,
    backRecoveryButton,
    backResultButton,
    activateButton,
    submitButton,
    signUpLink,
    recoveryLink,
    returnLink,
    gameScroll,
};

// The game list shows this many rows at most and scrolls the rest, so that the rows and their
// "Back" stay inside the window for a manager with many games.
constexpr int maxGameRows = 18;
// Pitch of the game rows. It is also the scroller's row height and the step by which applyState
// moves the games "Back" button down per shown row.
constexpr int gameRowHeight = 25;
constexpr int gameListTop = 170;    // the first row's band starts here below the window top
// Left edge of the game list. The scroller's layout x of gameListLeft + 312 is replaced in
// applyState by gameListLeft + gameListWidth + 2.
constexpr int gameListLeft = 100;

// clang-format off
const formRow loginLayout[] = {
    // id                      kind                      x    y    w    h   font caption                                              press                  option
    {userNameField,          formKind::textField,      148, 200, 210, 20, 3, "Username:",                                          pageCode::noChange,   20},
    {passwordField,          formKind::passwordField,  148, 250, 210, 20, 3, "Password:",                                          pageCode::noChange,   20},
    {activationField,        formKind::textField,      148, 200, 210, 20, 3, "Activation Code:",                                   pageCode::noChange,   20},
    {recoveryUserField,      formKind::textField,      148, 220, 210, 20, 3, "Username:",                                          pageCode::noChange,   20},
    {recoveryEmailField,     formKind::textField,      148, 270, 210, 20, 3, "E-Mail:",                                            pageCode::noChange,   50},
    {logInButton,            formKind::roundButton,    190, 330, 120, 34, 1, "Log in",                                             pageCode::noChange,   1},
    {retypeLoginButton,      formKind::roundButton,    230, 270, 100, 34, 1, "Retype",                                             pageCode::noChange,   0},
    {retypeActivationButton, formKind::roundButton,    195, 270, 100, 34, 1, "Retype",                                             pageCode::noChange,   0},
    {backGamesButton,        formKind::roundButton,    200, 240, 100, 34, 1, "Back",                                               pageCode::noChange,   0},
    {backRecoveryButton,     formKind::roundButton,    280, 342,  60, 34, 1, "Back",                                               pageCode::noChange,   0},
    {backResultButton,       formKind::roundButton,    200, 250, 100, 34, 1, "Back",                                               pageCode::noChange,   0},
    {activateButton,         formKind::roundButton,    195, 270, 100, 34, 1, "Activate",                                           pageCode::noChange,   0},
    {submitButton,           formKind::roundButton,    170, 342,  70, 34, 1, "Submit",                                             pageCode::noChange,   0},
    {signUpLink,             formKind::link,           147, 360, 211, 45, 8, "Click here to create your Quorvale account!",        pageCode::signUp,     0},
    {recoveryLink,           formKind::link,           147, 425, 211, 45, 8, "Click here to have your password emailed to you",    pageCode::noChange,   0},
    {returnLink,             formKind::link,           177, 276, 144, 30, 8, "Click here to return to login page",                 pageCode::noChange,   0},
    {gameScroll,             formKind::scroller,       gameListLeft + 312, gameListTop, 15, gameRowHeight, 0, nullptr,             pageCode::noChange,   maxGameRows * gameRowHeight},  // x follows the list
};
// clang-format on

// What each state shows besides what it draws itself.
struct stateItems {
    // One of gfkLogin's state values, compared with loginState in applyState.
    int state;
    std::initializer_list<int> items;
};
// applyState hides every layout item and then shows only the entry for the current state. A state
// without an entry shows no item, and failed shows none on purpose.
const stateItems shownByState[] = {
    {gfkLogin::loginForm, {userNameField, passwordField, logInButton, signUpLink, recoveryLink}},
    {gfkLogin::gameChoice, {backGamesButton, gameScroll}},
    {gfkLogin::activation, {activationField, activateButton, returnLink}},
    {gfkLogin::recovery, {recoveryUserField, recoveryEmailField, submitButton, backRecoveryButton, signUpLink}},
    {gfkLogin::refused, {retypeLoginButton, signUpLink, recoveryLink}},
    {gfkLogin::failed, {}},
    {gfkLogin::activationRefused, {retypeActivationButton, returnLink}},
    {gfkLogin::recoveryResult, {backResultButton, signUpLink}},
};

// Texts drawn with the links (y below the window top).
const int linkTextX = 150;
// The "Not a member?" line and the sign-up link caption beneath it.
const int signUpLinkY[2] = {375, 395};
// The "Forgot Password?" line and the recovery link caption.
const int recoveryLinkY[2] = {440, 460};
const int returnLinkX = 182, returnLinkY = 295;

const int titleX = 150, titleY = 145;
const int instructionY[2] = {165, 185};
// The title underline runs from x 148 to 360, or to 430 in the refused state, whose state line is
// longer.
const int titleLineY = 150, titleLineLeft = 148, titleLineRight = 360, refusedLineRight = 430;
// Cell 1 of sprite sheet 11, drawn 64 pixels large beside the error texts.
const int warningSheet = 11, warningCell = 1, warningSize = 64;
const int warningX = 148, warningY = 172;
// Placement of the warning for the old-version message, which starts further left.
const int oldVersionWarningX = 38, oldVersionWarningY = 197;
const int stateLineX = 198, stateLineY = 201;
// The two error lines of every failure except the old version.
const int errorLineX = 198, errorLineY[2] = {190, 205};
// The three old-version lines, drawn from x 102.
const int oldVersionX = 102, oldVersionY[3] = {205, 225, 245};
const int listTitleX = 110, listTitleY = 161;
// The header band is 311 wide at the minimum list width of 310 and grows with the list in
// drawPage.
const int listHeaderY = 169, listHeaderHeight = 25, listHeaderWidth = 311;
// Gap between the game name column and the text column, and after the widest text.
const int rowTextX = 110, rowTextY = 186, rowTextGap = 15;

const char* const notActivatedText = "ACCOUNT NOT ACTIVATED";
const char* const noDataText = "DATA NOT DOWNLOADED";

bool shows(int state, std::initializer_list<int> states)
{
    // True when state is one of states; an empty list gives false.
    return std::find(states.begin(), states.end(), state) != states.end();
}

// The stored error texts end with a line break the page does not draw.
std::string withoutLineBreaks(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // For example, "Bad login\r\n" comes back as "Bad login".
    return text;
}

}  // namespace

// ---- Router operations -------------------------------------------------------------------------

gfkLogin::gfkLogin() = default;
gfkLogin::~gfkLogin() = default;

// The form is rebuilt from loginLayout on every activation. allowAccountChars can only be applied
// after buildForm has created the e-mail field. resetForm then empties the login fields and enters
// loginForm.
void gfkLogin::activate()
{
    clearForm();
    buildForm(loginLayout);
    fieldOf(item(recoveryEmailField))->allowAccountChars();
    resetForm();
}

// Fills both login fields with the given values, then looks for matching local game folders
// without asking the server. If no folder matches, the page stays as it is.
void gfkLogin::loginWith(const std::string& userName, const std::string& password)
{
    field(userNameField).setText(userName.c_str());
    field(passwordField).setText(password.c_str());
    if (!scanGameFolders()) return;
    // One game that is not awaiting activation gives the member-status error. Otherwise chooseGame
    // handles it: a single game awaiting activation opens the activation form, and several games
    // open the list.
    if (games.size() == 1 && games.front().kind != kindAwaitingActivation) {
        // Right after a sign-up the new game cannot be active yet.
        setError(memberStatus);
        return;
    }
    chooseGame();
}

// The cleaned text goes to lines[0], and setError(unexpected) copies it into errorLines[1] before
// switching to failed.
void gfkLogin::setErrorText(const std::string& text)
{
    lines[0] = withoutLineBreaks(text);
    setError(unexpected);
}

void gfkLogin::showOldVersion(int major, int minor, int release, int neededMajor, int neededMinor, int neededRelease)
{
    char line[160];
    // snprintf cuts each line to 159 characters plus the terminator, so an overlong version triple
    // cannot overrun line.
    std::snprintf(line, sizeof line,
                  "You are currently running an old version (%i.%i.%i) of Quorvale. To continue playing", major, minor,
                  release);
    lines[0] = line;
    std::snprintf(line, sizeof line, "you will need to update your version of Quorvale to version %i.%i.%i or later. ",
                  neededMajor, neededMinor, neededRelease);
    lines[1] = line;
    // QV_DOWNLOAD_LOCATION is required at build time by the #error above.
    lines[2] = std::string("The latest version can be downloaded from ") + QV_DOWNLOAD_LOCATION + ".";
    // setError copies all three lines into errorLines and enters failed with no title, which makes
    // drawPage use the old-version layout.
    setError(oldVersion);
}

std::string gfkLogin::getUserName() { return fieldText(userNameField); }

std::string gfkLogin::getPassword() { return fieldText(passwordField); }

// ---- States ------------------------------------------------------------------------------------

void gfkLogin::setState(int newState)
{
    // Every state starts from empty title, instruction and state line texts. The switch fills only
    // what that state needs, and applyState then shows the state's items.
    loginState = newState;
    title.clear();
    instruction[0].clear();
    instruction[1].clear();
    stateLine.clear();
    switch (newState) {
    case loginForm:
        title = "Log in";
        instruction[0] = "Please enter your username and password below.";
        break;
    case activation:
        title = "Activate Account";
        instruction[0] = "Please enter your activation code below.";
        break;
    case activationRefused:
        title = "Activate Account";
        // accountExpired is set by runActivation when the server answers 'C'.
        stateLine = accountExpired ? "Your account has expired!" : "Wrong activation code";
        break;
    case recovery:
        title = "Recover password";
        instruction[0] = "Please enter your email address or username in the";
        instruction[1] = "form below to receive your login information by email.";
        break;
    case recoveryResult: {
        title = "Recover password";
        // mailSent wins first, then a filled username over the e-mail. For example, if
        // recoverPassword rejects the short username "ab", this branch shows "There is no user
        // registered with username ab".
        const std::string user = fieldText(recoveryUserField), email = fieldText(recoveryEmailField);
        if (mailSent) {
            instruction[0] = "Your login details have been sent to your registered ";
            instruction[1] = "email address!";
        } else if (!user.empty()) {
            instruction[0] = "There is no user registered with username " + user;
            instruction[1] = "No mail was sent.";
        } else if (!email.empty()) {
            instruction[0] = "There is no user registered with email " + email;
            instruction[1] = "No mail was sent.";
        } else {
            instruction[0] = "No username/email entered!";
            instruction[1] = "Please try again.";
        }
        break;
    }
    case refused:
        title = "Log in";
        stateLine = "Login failed: Wrong username or password!";
        break;
    case failed:
        // With the old-version error the title stays empty, so neither the title nor its underline
        // is drawn.
        if (shownError != oldVersion) title = "Log in";
        break;
    // gameChoice and unknown states get no texts here; the game list draws its own heading.
    default:
        break;
    }
    // Must follow the assignment to loginState, because applyState chooses items by it.
    applyState();
}

// Every error kind ends in the failed state, where pressed ignores all presses.
void gfkLogin::setError(int kind)
{
    shownError = kind;
    errorLines[0].clear();
    errorLines[1].clear();
    errorLines[2].clear();
    switch (kind) {
    case memberStatus:
        errorLines[0] = "Failed to login!";
        errorLines[1] = "Error in member status";
        break;
    // Relies on connect() having stored lastStage and connectErrorNumber just before. For example,
    // a socket stage failure with number 10 reads "Socket(L) Err:10".
    case connectionFailed: {
        errorLines[0] = "Internet connection failed!";
        const char* stage = lastStage == stageLibraryFailed  ? "WSAStartup(L) Err:"
                            : lastStage == stageSocketFailed ? "Socket(L) Err:"
                                                             : "Connect(L) Err:";
        errorLines[1] = stage + std::to_string(connectErrorNumber);
        break;
    }
    case unexpected:
        errorLines[0] = "Unexpected error!";
        // lines[0] was filled by setErrorText.
        errorLines[1] = lines[0];
        break;
    case oldVersion:
        for (int i = 0; i < 3; ++i) errorLines[i] = lines[i];
        break;
    // Unknown kinds, noError among them, leave all three lines empty but still enter failed.
    default:
        break;
    }
    setState(failed);
}

void gfkLogin::applyState()
{
    for (const formRow& row : loginLayout) show(row.id, false);
    for (const stateItems& s : shownByState)
        if (s.state == loginState)
            for (int id : s.items) show(id, true);
    // The scroller gets one row per game and scrolls back to the top. It moves to the right of the
    // width chosen by chooseGame, and Back moves below the shown rows. For example, 3 games put
    // Back at 240 + 75 = 315, while 30 games are capped at 18 rows, giving 240 + 450 = 690.
    if (loginState == gameChoice) {
        scrollBar& bar = *scrollBarOf(item(gameScroll));
        bar.setRowCount(int(games.size()));
        bar.setOffset(0.0f);
        bar.setPosition(gameListLeft + gameListWidth + 2, gameListTop);
        roundButton(backGamesButton).moveTo(200, 240 + gameRowHeight * shownGameRows());
    }
}

std::string gfkLogin::fieldText(int id)
{
    const char* text = field(id).getText();
    // An empty editor may give no text; the empty string stands in for it.
    return text ? text : "";
}

void gfkLogin::clearField(int id) { field(id).setText(nullptr); }

// Clears focus on all five fields so that only id holds it.
void gfkLogin::focusOnly(int id)
{
    for (int f : {userNameField, passwordField, activationField, recoveryUserField, recoveryEmailField})
        field(f).clearFocus();
    field(id).setFocus();
}

// Also drops the scanned games and the shown error kind before returning to loginForm.
void gfkLogin::resetForm()
{
    clearField(userNameField);
    clearField(passwordField);
    focusOnly(userNameField);
    games.clear();
    shownError = noError;
    setState(loginForm);
}

// ---- Log in and the game list ------------------------------------------------------------------

int gfkLogin::logIn()
{
    const std::string user = fieldText(userNameField), secret = fieldText(passwordField);
    // Both texts need at least 4 characters. "abc" is refused without a connection.
    if (user.size() > 3 && secret.size() > 3) {
        const int answer = runLoginCheck();
        // Only the answer 'A' goes on to the local folder scan.
        if (answer == 'A') {
            if (scanGameFolders()) return chooseGame();
            // When no local folder matches, the page keeps its current state rather than turning
            // to refused.
            return pageCode::noChange;
        }
    }
    // A failed state set during the check, for a connection or exchange error, is kept so that its
    // message stays shown.
    if (loginState != failed) setState(refused);
    return pageCode::noChange;
}

// Opens the account port. On failure it records the stage and error number for setError and enters
// failed. The stage is returned so that the caller can pass it to close.
int gfkLogin::connect(dataTransfer& link)
{
    const int stage = link.connect(accountPort);
    connectErrorNumber = errno;   // connectToServer leaves the connect's own number here
    lastStage = stage;
    if (stage != stageConnected) setError(connectionFailed);
    return stage;
}

int gfkLogin::runLoginCheck()
{
    dataTransfer link;
    const int stage = connect(link);
    if (stage != stageConnected) {
        link.close(stage);
        // The page is already failed here through connect().
        return exchangeFailed;
    }
    std::vector<accountGame> accountGames;
    std::string errorText;
    const int answer = checkLogin(link, fieldText(userNameField), fieldText(passwordField), accountGames, errorText);
    link.close(stage);
    // Any other answer is passed back to logIn, which treats everything but 'A' as refused.
    if (answer == exchangeFailed) setErrorText(errorText);
    return answer;
}

bool gfkLogin::scanGameFolders()
{
    // The list is emptied first, so a false return always leaves games empty.
    games.clear();
    const std::string user = fieldText(userNameField), secret = fieldText(passwordField);
    if (user.empty() || secret.empty()) return false;

    // A folder listing comes in no particular order; by name it is the same at every login.
    std::vector<std::string> names;
    std::error_code failure;
    const std::string root = workingFolder();
    // Iteration stops at the first error, and an unreadable working folder yields no games.
    for (std::filesystem::directory_iterator entry(root, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        const std::string name = entry->path().filename().string();
        std::error_code notADirectory;
        // Only directories whose name passes isGameFolderName are kept.
        if (isGameFolderName(name) && entry->is_directory(notADirectory)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());

    for (const std::string& name : names) {
        const std::string folder = root + name + "/";
        IDfil identity;
        // Folders whose identity file cannot be read are skipped.
        if (!identity.read(folder)) continue;
        // The user name is checked with compareTextNoCase, and the password must equal the typed
        // one exactly.
        if (!compareTextNoCase(identity.getUserName().c_str(), user.c_str(), -1) || identity.getPassword() != secret)
            continue;
        gameEntry entry;
        entry.clubId = identity.getClubId();
        entry.gameNumber = identity.getGameNumber();
        entry.kind = identity.getKind();
        entry.folder = folder;
        // A game awaiting activation loads no game data. Its name is a single space, so its row
        // reads "Game  ".
        if (entry.kind == kindAwaitingActivation) {
            entry.displayText = notActivatedText;
            entry.gameName = " ";
        } else {
            gameInfo info;
            info.setFolder(folder, true);
            std::unique_ptr<lag> club;
            // The club is read only when the game info loads. If either step fails, the row shows
            // noDataText and dataMissing is set.
            if (info.load()) club.reset(readClubById(info, entry.clubId));
            entry.dataMissing = !club;
            entry.displayText = club ? club->getName() : noDataText;
            entry.gameName = club ? info.getName() : " ";
        }
        entry.rowText = "Game " + entry.gameName;
        // Entries are collected only while the page is not failed, and the result is false in the
        // failed state.
        if (loginState != failed) games.push_back(std::move(entry));
    }
    return !games.empty() && loginState != failed;
}

// One game opens at once, several fill the list, and none leaves the page unchanged.
int gfkLogin::chooseGame()
{
    if (games.size() == 1) {
        selectGame(0);
        return openSelectedGame();
    }
    if (games.size() > 1) {
        // The second column starts behind the widest game name, and the list is as wide as its
        // widest row.
        float widestName = 0, widestText = 0;
        for (const gameEntry& g : games) {
            widestName = std::max(widestName, measureText(g.rowText.c_str(), 3));
            widestText = std::max(widestText, measureText(g.displayText.c_str(), 3));
        }
        // For example, a widest row text of 60 gives max(205, 110 + 60 + 15) = 205, and one of 120
        // gives 245.
        gameTextX = std::max(205, rowTextX + int(widestName) + rowTextGap);
        // For example, gameTextX 245 and a widest text of 200 give 245 + 200 + 15 - 100 = 360, and
        // the list is never narrower than 310.
        gameListWidth = std::max(310, gameTextX + int(widestText) + rowTextGap - gameListLeft);
        setState(gameChoice);
    }
    return pageCode::noChange;
}

// The index must be below games.size(). Callers pass 0 for a single game or a row from gameRowAt.
void gfkLogin::selectGame(std::size_t index)
{
    selected = games[index];
}

// A game awaiting activation opens the activation form with an empty code field; any other kind
// returns logIn.
int gfkLogin::openSelectedGame()
{
    if (selected.kind == kindAwaitingActivation) {
        clearField(activationField);
        setState(activation);
        focusOnly(activationField);
        return pageCode::noChange;
    }
    return pageCode::logIn;
}

// The scroller is consulted only while the list is shown; any other state starts at game 0.
int gfkLogin::firstShownGame()
{
    return loginState == gameChoice ? scrollBarOf(item(gameScroll))->getFirstVisibleRow() : 0;
}

int gfkLogin::shownGameRows() const { return std::min(int(games.size()), maxGameRows); }

// Returns the game index under a y-up window point, or -1. For example, with height 600 and y 400,
// fromTop is 200, the row is (200 - 170) / 25 = 1, and the scroll offset is added to it.
int gfkLogin::gameRowAt(int x, int y)
{
    if (loginState != gameChoice || x <= gameListLeft || x >= gameListLeft + gameListWidth) return -1;
    const int fromTop = height - y;
    // Points on or above the list's top edge do not hit a row.
    if (fromTop <= gameListTop) return -1;
    const int row = (fromTop - gameListTop) / gameRowHeight;
    if (row >= shownGameRows()) return -1;
    const int index = firstShownGame() + row;
    return index < int(games.size()) ? index : -1;
}

// ---- Activation --------------------------------------------------------------------------------

int gfkLogin::runActivation()
{
    // Reset on each attempt, so only the latest answer decides the expired text.
    accountExpired = false;
    const std::string code = fieldText(activationField);
    int answer = exchangeFailed;
    int32_t accountValue = 0;
    // A code of 3 characters or fewer is not sent. It ends in activationRefused with "Wrong
    // activation code".
    if (code.size() > 3) {
        dataTransfer link;
        const int stage = connect(link);
        if (stage != stageConnected) {
            link.close(stage);
            // The page is already failed through connect().
            return pageCode::noChange;
        }
        std::string errorText;
        answer = checkActivation(link, selected.clubId, selected.gameNumber, code, fieldText(userNameField),
                                 accountValue, errorText);
        link.close(stage);
        if (answer == exchangeFailed) setErrorText(errorText);
        // An expired account makes Retype return to the login form rather than to the code field.
        if (answer == 'C') accountExpired = true;
    }
    if (answer == 'A') {
        // Set before the identity file is touched, so it stays set even if the write below fails.
        justActivated = true;
        IDfil identity;
        // errno is cleared so that the reported number comes from the read alone; the same is done
        // before the write.
        errno = 0;
        if (!identity.read(selected.folder)) {
            setErrorText("Error reading ID file (ErrNo:" + std::to_string(errno) + ")");
            return pageCode::noChange;
        }
        identity.setActive();
        identity.setAccountValue(accountValue);
        errno = 0;
        if (!identity.write(selected.folder, false)) {
            setErrorText("Error saving ID file (ErrNo:" + std::to_string(errno) + ")");
            return pageCode::noChange;
        }
        // The in-memory selection now matches the identity file written just above.
        selected.kind = kindActive;
        return pageCode::logIn;
    }
    if (loginState != failed) setState(activationRefused);
    return pageCode::noChange;
}

void gfkLogin::retypeActivation()
{
    clearField(activationField);
    // An expired account cannot be retried with another code, so the whole form resets.
    if (accountExpired) {
        resetForm();
        return;
    }
    setState(activation);
    focusOnly(activationField);
}

// ---- Password recovery -------------------------------------------------------------------------

void gfkLogin::recoverPassword()
{
    // Cleared first, so any early return leaves the unsent result.
    mailSent = false;
    const std::string user = fieldText(recoveryUserField), email = fieldText(recoveryEmailField);
    const bool nothing = user.empty() && email.empty();
    // A filled username decides the length check; otherwise the e-mail does. Either needs 4
    // characters, and a failing entry goes straight to the result texts without a connection.
    const bool tooShort = user.empty() ? email.size() < 4 : user.size() < 4;
    if (nothing || tooShort) {
        setState(recoveryResult);
        return;
    }
    dataTransfer link;
    const int stage = connect(link);
    if (stage != stageConnected) {
        link.close(stage);
        // A connection failure has already switched the page to failed.
        return;
    }
    std::string errorText;
    const int answer = requestPasswordMail(link, user, email, errorText);
    link.close(stage);
    if (answer == exchangeFailed) {
        setErrorText(errorText);
        return;
    }
    mailSent = answer == 'A';
    setState(recoveryResult);
}

void gfkLogin::leaveRecoveryResult()
{
    // After a sent mail the user goes back to logging in; otherwise both recovery fields are
    // emptied for another try.
    if (mailSent) {
        resetForm();
        return;
    }
    clearField(recoveryUserField);
    clearField(recoveryEmailField);
    setState(recovery);
    focusOnly(recoveryUserField);
}

// ---- Presses and keys --------------------------------------------------------------------------

int gfkLogin::pressed(int id, int value)
{
    // While an error is shown, every press is ignored, including those that would reach
    // pageForm::pressed.
    if (loginState == failed) return pageCode::noChange;
    switch (id) {
    case logInButton: return logIn();
    case retypeLoginButton: resetForm(); return pageCode::noChange;
    case retypeActivationButton: retypeActivation(); return pageCode::noChange;
    case backGamesButton: resetForm(); return pageCode::noChange;
    case backRecoveryButton: resetForm(); return pageCode::noChange;
    case backResultButton: leaveRecoveryResult(); return pageCode::noChange;
    case activateButton: return runActivation();
    case submitButton: recoverPassword(); return pageCode::noChange;
    // The recovery link is handled here, since its layout press is noChange.
    case recoveryLink:
        clearField(recoveryUserField);
        clearField(recoveryEmailField);
        setState(recovery);
        focusOnly(recoveryUserField);
        return pageCode::noChange;
    case returnLink: resetForm(); return pageCode::noChange;
    // Other ids, signUpLink among them, go to pageForm::pressed.
    default: return pageForm::pressed(id, value);
    }
}

// A press outside the items opens the game row under it, if any.
int gfkLogin::pressedElsewhere(int x, int y)
{
    const int row = gameRowAt(x, y);
    if (row < 0) return pageCode::noChange;
    selectGame(std::size_t(row));
    return openSelectedGame();
}

int gfkLogin::keyPressed(const keyEvent& key)
{
    auto toField = [&](int id) { field(id).keyPressed(key); };
    switch (loginState) {
    case activation:
        // In activation, keys reach only the code field.
        toField(activationField);
        return pageCode::noChange;
    case recovery:
        toField(recoveryUserField);
        // Each key goes to both recovery fields.
        toField(recoveryEmailField);
        return pageCode::noChange;
    // These three states also route keys to the login fields.
    case loginForm:
    case activationRefused:
    case recoveryResult:
        break;
    default:
        return pageCode::noChange;
    }
    textEditor& user = field(userNameField);
    textEditor& secret = field(passwordField);
    if (key.code == platform::vkEnter && !key.navigation) {
        // Enter logs in when both fields give text. Otherwise it moves focus from the username to
        // the password.
        if (user.getText() && secret.getText()) return logIn();
        if (user.isFocused()) {
            user.clearFocus();
            secret.setFocus();
        }
        return pageCode::noChange;
    }
    // Tab swaps focus between the two login fields and does nothing when neither has focus.
    if (key.code == platform::vkTab && !key.navigation) {
        if (user.isFocused()) {
            user.clearFocus();
            secret.setFocus();
        } else if (secret.isFocused()) {
            secret.clearFocus();
            user.setFocus();
        }
        return pageCode::noChange;
    }
    // All other keys go to both login fields.
    toField(userNameField);
    toField(passwordField);
    return pageCode::noChange;
}

// ---- Drawing -----------------------------------------------------------------------------------

void gfkLogin::drawPage(int pass)
{
    // Texts and the layout count y from the window top, while drawing is y-up, so every y is drawn
    // at H minus the layout value.
    const int H = height;
    const bool oldVersionShown = loginState == failed && shownError == oldVersion;

    // The header band grows with the list: a 360-wide list gives 311 + 50 = 361.
    if (pass == drawPass::fill && loginState == gameChoice)
        drawQuad(float(gameListLeft), float(H - listHeaderY), float(listHeaderWidth + gameListWidth - 310),
                 float(listHeaderHeight), false);

    if (pass == drawPass::lines) {
        if (!title.empty() && !oldVersionShown) {
            const int right = loginState == refused ? refusedLineRight : titleLineRight;
            // The underline is drawn one pixel below the title's layout y.
            drawRowLines(1, float(titleLineLeft), float(right - titleLineLeft), float(H - titleLineY + 1), 1.0f, false);
        }
        if (loginState == gameChoice) {
            const int rows = shownGameRows();
            // Draws rows - 1 dividers between the shown rows, then an outline around all of them.
            // For example, 3 rows give 2 dividers and a 75-high outline.
            drawRowLines(rows - 1, float(gameListLeft), float(gameListWidth), float(H - gameListTop), float(gameRowHeight),
                         false);
            addRectOutline(float(gameListLeft), float(H - gameListTop - rows * gameRowHeight), float(gameListWidth),
                           float(rows * gameRowHeight));
        }
    }

    // The warning sprite appears in the three error states and moves left for the old-version
    // message.
    if (pass == drawPass::sprites && shows(loginState, {refused, failed, activationRefused})) {
        const int x = oldVersionShown ? oldVersionWarningX : warningX;
        const int y = oldVersionShown ? oldVersionWarningY : warningY;
        drawSprite(warningSheet, warningCell, float(x), float(H - y), float(warningSize));
    }

    // Everything below is text.
    if (pass != drawPass::text) return;
    if (!title.empty()) drawText(title.c_str(), titleX, H - titleY, 4);
    for (int i = 0; i < 2; ++i)
        if (!instruction[i].empty()) drawText(instruction[i].c_str(), titleX, H - instructionY[i], 8);
    if (!stateLine.empty()) drawText(stateLine.c_str(), stateLineX, H - stateLineY, 3);

    if (loginState == failed) {
        if (oldVersionShown) {
            // The old-version message has three lines, while other errors draw two.
            for (int i = 0; i < 3; ++i) drawText(errorLines[i].c_str(), oldVersionX, H - oldVersionY[i], 3);
        } else {
            for (int i = 0; i < 2; ++i) drawText(errorLines[i].c_str(), errorLineX, H - errorLineY[i], 3);
        }
    }

    // These states and the two link checks below match the states whose shownByState entry holds
    // the corresponding link.
    if (shows(loginState, {loginForm, recovery, refused, recoveryResult})) {
        drawText("Not a member?", linkTextX, H - signUpLinkY[0], 3);
        drawText(item(signUpLink).row.caption, linkTextX, H - signUpLinkY[1], 8);
    }
    if (shows(loginState, {loginForm, refused})) {
        drawText("Forgot Password?", linkTextX, H - recoveryLinkY[0], 3);
        drawText(item(recoveryLink).row.caption, linkTextX, H - recoveryLinkY[1], 8);
    }
    if (shows(loginState, {activation, activationRefused}))
        drawText(item(returnLink).row.caption, returnLinkX, H - returnLinkY, 8);

    if (loginState == gameChoice) {
        drawText("Please select a game", listTitleX, H - listTitleY, 8);
        const int first = firstShownGame(), rows = shownGameRows();
        // The loop also stops at the last game, so a scrolled list never reads past games.
        for (int r = 0; r < rows && first + r < int(games.size()); ++r) {
            const gameEntry& g = games[std::size_t(first + r)];
            // Row r's text sits at 186 + 25 * r below the top, inside its band of 170 + 25 * r to
            // 195 + 25 * r.
            const int y = H - (rowTextY + gameRowHeight * r);
            drawText(g.rowText.c_str(), rowTextX, y, 3);
            drawText(g.displayText.c_str(), gameTextX, y, 3);
        }
    }
}

void gfkLogin::hoverPage(int which, int x, int y)
{
    // The highlight appears only in the neutral hover pass and only on the game list.
    if (which != hoverPass::neutral || loginState != gameChoice) return;
    const int row = gameRowAt(x, y);
    if (row < 0) return;
    const int shownRow = row - firstShownGame();
    // The rectangle's y is the bottom edge of the hovered row. Shown row 0 spans H - 195 to H -
    // 170.
    drawHoverHighlight(x, y, gameListLeft, height - gameListTop - gameRowHeight * (shownRow + 1), gameListWidth,
                       gameRowHeight);
}
