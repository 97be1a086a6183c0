// Sections: layout - field checks - building and the router's getters - the form - games,
// countries and teams - confirmation and the new account - exchanges - presses and keys -
// drawing
#include "screens/shell/gfkNewUser.h"

#include <GL/gl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>

#include "gfx/comboBox.h"
#include "gfx/drawPass.h"
#include "gfx/flagg.h"
#include "gfx/fonts.h"
#include "gfx/geometry.h"
#include "gfx/inputEditor.h"
#include "gfx/panels.h"
#include "gfx/scrollBar.h"
#include "gfx/textures.h"
#include "model/gameText.h"
#include "model/nationTable.h"
#include "model/signUpFiles.h"
#include "model/smallRecords.h"
#include "platform/platform.h"
#include "store/IDfil.h"
#include "store/accountRequests.h"
#include "store/dataTransfer.h"

#ifndef QV_SUPPORT_EMAIL
#error "QV_SUPPORT_EMAIL is set by the build"
#endif

namespace {

// ---- Layout ----------------------------------------------------------------------------------

constexpr int formX = 150;

// Ids of the page's rows; the layout table below lists its rows in this same order, and the
// switches in pressed and the state table name rows by these ids.
enum item {
    nationalityList,   // first: while its list is open, a press belongs to it
    nameEntry,
    emailEntry,
    confirmEmailEntry,
    userNameEntry,
    passwordEntry,
    confirmPasswordEntry,
    nextButton,
    backButton,
    changeUsernameButton,
    selectTeamButton,
    activationCodeButton,
    confirmBackButton,
    createAccountButton,
    returnLink,
    countryScroll,
    teamScroll,
};

// The list panel starts left of the form: listX = 150 - 195 = -45, so the panel spans x from -45
// to 575, and its 400-pixel height holds 20 rows of 20.
constexpr int listX = formX - 195, listWidth = 620, listTop = 70, listHeight = 400, rowHeight = 20;
// Each step is 2 pixels wider than its cell, so cells sit 2 pixels apart; countryAt treats a press
// in that gap as no cell.
constexpr int cellWidth = 153, cellHeight = 131, cellStepX = 155, cellStepY = 133, cellTop = 72, cellsPerRow = 4;
// The country grid shows 3 rows of 4 cells, and the team list shows up to 20 rows before its
// scroll bar takes over.
constexpr int visibleCellRows = 3, visibleTeamRows = 20;
// A cell's flag: its lower left corner in the first cell, and its size (flag units scaled by 0.2).
constexpr int flagX = formX - 164, flagY = 150;
// Scaled sizes are 428 * 0.2 = 85.6 by 257 * 0.2 = 51.4, which hoverPage uses to leave the flag
// uncovered.
constexpr float flagScale = 0.2f, flagWidth = 428 * flagScale, flagHeight = 257 * flagScale;
// teamAt and hoverPage narrow the team list by this width when the team scroll bar is shown.
constexpr int scrollWidth = 15;

// clang-format off
const formRow signUpLayout[] = {
    // id                    kind                      x              y    w    h   font caption                               press                         option
    {nationalityList,      formKind::chooser,        formX - 2,     250, 210, 20, 3, "Nationality:",                       pageCode::noChange,           0},
    {nameEntry,            formKind::textField,      formX - 2,     100, 210, 20, 3, "Name:",                              pageCode::noChange,           28},
    {emailEntry,           formKind::textField,      formX - 2,     150, 210, 20, 3, "E-Mail:",                            pageCode::noChange,           50},
    {confirmEmailEntry,    formKind::textField,      formX - 2,     200, 210, 20, 3, "Confirm E-Mail",                     pageCode::noChange,           50},
    {userNameEntry,        formKind::textField,      formX - 2,     320, 210, 20, 3, "Username:",                          pageCode::noChange,           20},
    {passwordEntry,        formKind::passwordField,  formX - 2,     370, 210, 20, 3, "Password:",                          pageCode::noChange,           20},
    {confirmPasswordEntry, formKind::passwordField,  formX - 2,     420, 210, 20, 3, "Confirm Password:",                  pageCode::noChange,           20},
    {nextButton,           formKind::roundButton,    formX + 36,    510, 128, 34, 1, "Next",                               pageCode::noChange,           0},
    {backButton,           formKind::plainButton,    listX,        510, 620, 34, 1, "Back",                               pageCode::noChange,           0},
    {changeUsernameButton, formKind::plainButton,    listX,        510, 620, 34, 1, "Change username",                    pageCode::noChange,           0},
    {selectTeamButton,     formKind::plainButton,    listX,        510, 620, 34, 1, "Select another team",                pageCode::noChange,           0},
    {activationCodeButton, formKind::plainButton,    listX,        510, 620, 34, 1, "Enter activation code",              pageCode::loginAfterSignUp,   0},
    {confirmBackButton,    formKind::plainButton,    listX,        510, 217, 34, 1, "Back",                               pageCode::noChange,           0},
    {createAccountButton,  formKind::plainButton,    formX + 25,    510, 400, 34, 1, "Create Account",                     pageCode::noChange,           0},
    {returnLink,           formKind::link,           formX + 27,    532, 144, 30, 8, "Click here to return to login page", pageCode::loginPage,          0},
    {countryScroll,        formKind::scroller,       formX + 425,    85, scrollWidth, cellStepY, 0, nullptr,               pageCode::noChange,           listHeight},
    {teamScroll,           formKind::scroller,       formX + 410,    85, scrollWidth, rowHeight, 0, nullptr,               pageCode::noChange,           listHeight},
};
// clang-format on

const int formEntries[] = {nameEntry, emailEntry, confirmEmailEntry, nationalityList, userNameEntry, passwordEntry,
                           confirmPasswordEntry};
// The same fields as formEntries without the nationality chooser, for steps that touch only text
// fields.
const int textEntries[] = {nameEntry, emailEntry, confirmEmailEntry, userNameEntry, passwordEntry, confirmPasswordEntry};

// One sign-up state and the rows visible in it; showState shows exactly the rows of the entry that
// matches the current state.
struct stateItems {
    int state;
    std::initializer_list<int> items;
};
// The failed state shows no rows, so its page offers no button.
const stateItems shownByState[] = {
    {gfkNewUser::form, {nationalityList, nameEntry, emailEntry, confirmEmailEntry, userNameEntry, passwordEntry,
                        confirmPasswordEntry, nextButton, returnLink}},
    {gfkNewUser::gameChoice, {backButton}},
    {gfkNewUser::countryChoice, {backButton, countryScroll}},
    {gfkNewUser::teamChoice, {backButton, teamScroll}},
    {gfkNewUser::confirmation, {confirmBackButton, createAccountButton}},
    {gfkNewUser::nameTaken, {changeUsernameButton}},
    {gfkNewUser::teamTaken, {selectTeamButton}},
    {gfkNewUser::created, {activationCodeButton}},
    {gfkNewUser::failed, {}},
};

// The form's texts.
const int formTitleY = 45, formLineY = 50, formIntroY = 65, returnTextX = formX + 32, returnTextY = 550;
// Field error texts: baseline 14 below each field's top, in signUpField order.
const int errorTextY[signUpFieldCount] = {114, 164, 214, 264, 334, 384, 434};
// Error texts start at x = 395, and their warning icon sits 20 pixels to the left at x = 375.
const int errorTextX = formX + 245, errorIconX = formX + 225;
// Icons of sheet 1, 16 pixels.
const int iconSheet = 1, iconSize = 16, warningCell = 18, buttonIconCell = 32, createdIconCell = 33, okIconCell = 24;
// The icon row sits 485 below the top, just above the buttons, which start at 510.
const int buttonIconY = 485;
// Table rows' first baseline.
const int rowBaseline = 85;
// The column starts of the game and team lists.
const int gameColumns[6] = {formX - 185, formX - 70, formX, formX + 80, formX + 150, formX + 220};
const int teamColumns[2] = {formX - 185, formX - 30};
// Pixels kept free between the widest text of one column and the start of the next.
const int columnGap = 8;
// The message of states 6 to 8 and the error state.
const int messageX = formX - 45, messageY = 165;
// Confirmation labels start at x = 135 and their values at x = 215, one column shared by all five
// lines.
const int confirmLabelX = formX - 15, confirmValueX = formX + 65;

// Builds the team count line, for example 0 gives "No teams available", 1 gives "1 team
// available", and 5 gives "5 teams available"; country cells ask for the trailing space, game rows
// do not.
std::string teamsText(int count, bool trailingSpace)
{
    if (count == 0) return "No teams available";
    if (count == 1) return "1 team available";
    return std::to_string(count) + (trailingSpace ? " teams available " : " teams available");
}

// Strips only trailing line breaks, so a message ending in "\r\n" fits the single error line;
// breaks inside the text stay.
std::string withoutLineBreaks(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// Column starts no earlier than given, and each behind the widest text of the one before it.
template <std::size_t N>
void layOutColumns(const int (&wanted)[N], const float (&widest)[N], int (&out)[N])
{
    // Example: wanted starts {-35, 80} with a first column 130 wide give out[1] = max(80, -35 +
    // 130 + 8) = 103.
    for (std::size_t c = 0; c < N; ++c) {
        out[c] = wanted[c];
        // Each column is placed from the already placed column before it, so one wide column
        // pushes every later column right.
        if (c > 0) out[c] = std::max(out[c], out[c - 1] + int(widest[c - 1]) + columnGap);
    }
}

}  // namespace

// ---- Field checks ------------------------------------------------------------------------------

bool checkNameChars(const std::string& text, bool spacesAllowed)
{
    // An empty text passes; the length rules live in validateSignUp.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ') {
            // A space is rejected when spaces are not allowed, or when it follows another space,
            // so "Ann  Lee" fails but "Ann Lee" passes.
            if (!spacesAllowed || (i > 0 && text[i - 1] == ' ')) return false;
            continue;
        }
        // Besides the space case, this leaves '-', '.', digits, '@', capital letters, '_' and
        // small letters; every other printable sign, every control byte and every byte above 'z'
        // fails.
        if (c < '-' || c == '/' || (c >= ':' && c <= '?') || (c >= '[' && c <= '^') || c == '`' || c > 'z')
            return false;
    }
    return true;
}

// Rejects name shapes that checkNameChars lets through, using the marks ' ', '-', '.' and '_'.
bool checkNamePattern(const std::string& text)
{
    auto isMark = [](char c) { return c == ' ' || c == '-' || c == '.' || c == '_'; };
    const std::size_t n = text.size();
    // Fewer than 3 characters, or a mark in front, fails, so "_Bo" is rejected.
    if (n < 3 || isMark(text[0])) return false;
    // A 3-character name may not hold any mark, so "A.B" fails while "Abe" passes.
    if (n == 3 && std::any_of(text.begin(), text.end(), isMark)) return false;
    // n is at least 3 here, so text[2] exists; names up to 5 characters may not begin with three
    // equal characters, for example "aaab".
    if (n <= 5 && text[0] == text[1] && text[1] == text[2]) return false;
    // Anywhere in the name, four equal characters in a row fail, as in "Joooohn"; the comparison
    // is case sensitive.
    for (std::size_t i = 0; i + 3 < n; ++i)
        if (text[i] == text[i + 1] && text[i] == text[i + 2] && text[i] == text[i + 3]) return false;
    // Two equal marks side by side fail, as in "A..B"; two different marks such as ".-" pass.
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (text[i] == text[i + 1] && isMark(text[i])) return false;
    return true;
}

bool checkEmail(const std::string& text)
{
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < '!' || c > 127 || (c >= ':' && c <= '?') || (c >= '[' && c <= '^')) return false;
    }
    const std::size_t at = text.find('@');
    // The second search starts past the first '@', so any further '@' fails the address.
    if (at == std::string::npos || text.find('@', at + 1) != std::string::npos) return false;
    const std::size_t dot = text.rfind('.');
    return dot != std::string::npos && dot > at;
}

// Fills one message per field in errors and returns true only when every field passed; all fields
// are checked, so every problem shows at once.
bool validateSignUp(const signUpForm& f, signUpErrors& errors)
{
    // Old messages are cleared first, so a corrected field loses its message on the next press of
    // Next.
    for (std::string& e : errors) e.clear();

    // For each field only the first failing check sets its message, in the order empty, length,
    // characters, pattern.
    if (f.name.empty())
        errors[nameField] = "Please enter a name!";
    else if (f.name.size() <= 2)
        errors[nameField] = "The name has to be at least 3 characters!";
    else if (!checkNameChars(f.name, true))
        errors[nameField] = "The name contains characters that aren't allowed!";
    else if (!checkNamePattern(f.name))
        errors[nameField] = "Name is not valid!";

    // A short address and a malformed one get the same message.
    if (f.email.size() < 4 || !checkEmail(f.email)) errors[emailField] = "Please enter a VALID E-Mail address!";
    // Confirmation is compared only once an address is typed, so an empty form shows just the
    // e-mail message.
    if (!f.email.empty() && f.confirmEmail != f.email) errors[confirmEmailField] = "E-Mail addresses don't match.";

    // Zero is the blank first entry of the chooser, which typedForm also uses for no or a negative
    // selection.
    if (f.nationality == 0) errors[nationalityField] = "Please select nationality!";

    // The password uses the character check with spaces refused, but not the name pattern check.
    if (f.password.empty())
        errors[passwordField] = "Please enter a password!";
    else if (f.password.size() < 6)
        errors[passwordField] = "The password has to be at least 6 characters!";
    else if (!checkNameChars(f.password, false))
        errors[passwordField] = "The password contains characters that aren't allowed!";
    // Confirmation is checked even when the password itself already has an error.
    if (!f.password.empty() && f.confirmPassword != f.password)
        errors[confirmPasswordField] = "Passwords don't match. Please check your password!";

    // The username needs at least 4 characters and no spaces; it also skips the pattern check.
    if (f.userName.empty())
        errors[userNameField] = "Please enter a username!";
    else if (f.userName.size() <= 3)
        errors[userNameField] = "The username has to be at least 4 characters!";
    else if (!checkNameChars(f.userName, false))
        errors[userNameField] = "The username contains characters that aren't allowed!";

    // True only when every message slot stayed empty.
    return std::all_of(errors.begin(), errors.end(), [](const std::string& e) { return e.empty(); });
}

// ---- Building and the router's getters ---------------------------------------------------------

gfkNewUser::gfkNewUser() = default;

// Releases the game and team lists this page loaded; flags and row vectors clean up on their own.
gfkNewUser::~gfkNewUser()
{
    freeGameOverviewList(games);
    freeAvailableTeams(teams);
}

// Steps run in order: clear the old form, build rows from the layout, set field rules, fill the
// chooser, focus the name field, then enter the form state, which hides the rows of every other
// state.
void gfkNewUser::activate()
{
    clearForm();
    buildForm(signUpLayout);
    // The name field gets its own allowed-character setting; the two e-mail fields get the account
    // character set.
    field(nameEntry).setAllowedChars(false, true, true, false);
    field(emailEntry).allowAccountChars();
    field(confirmEmailEntry).allowAccountChars();
    // Needs the rows built above, since it fills the chooser row made by buildForm.
    buildNationalityList();
    field(nameEntry).setFocus();
    setSignUpState(form);
}

// Fills the nationality chooser with a blank entry of value 0 followed by each nation that has an
// adjective.
void gfkNewUser::buildNationalityList()
{
    comboBox& box = chooser(nationalityList);
    box.useDefaultColours();
    box.addItem(" ", 0);
    // Nations are numbered from 1 up to and including nationCount().
    for (int32_t nation = 1; nation <= nationCount(); ++nation) {
        const char* adjective = nationText(nation, 3);
        // A nation whose adjective is empty or a single character is left out of the list.
        if (std::strlen(adjective) > 1) box.queueItem(adjective, nation);
    }
    box.addQueuedItems(true);
    box.addScrollBar(0);
    // Caps the dropped list's scroll bar at 280 pixels so the list stays within the page.
    box.getScrollBar()->setFixedHeight(280);
}

// The router reads the new account's username and password through these two getters after
// sign-up.
std::string gfkNewUser::getUserName() { return fieldText(userNameEntry); }

std::string gfkNewUser::getPassword() { return fieldText(passwordEntry); }

// A field with no text gives an empty string, so callers can compare and concatenate without a
// null check.
std::string gfkNewUser::fieldText(int id)
{
    const char* text = field(id).getText();
    return text ? text : "";
}

// The name is appended to workingFolder() as is, with no separator added.
std::string gfkNewUser::workingPath(const char* name) const { return workingFolder() + name; }

// ---- The form ----------------------------------------------------------------------------------

signUpForm gfkNewUser::typedForm()
{
    // Takes a snapshot of the typed values; both validation and addUser read the form through
    // this.
    signUpForm f;
    f.name = fieldText(nameEntry);
    f.email = fieldText(emailEntry);
    f.confirmEmail = fieldText(confirmEmailEntry);
    const int nation = chooser(nationalityList).getSelectedValue();
    // Any selected value that is not positive counts as no nationality.
    f.nationality = nation > 0 ? nation : 0;
    f.userName = fieldText(userNameEntry);
    f.password = fieldText(passwordEntry);
    f.confirmPassword = fieldText(confirmPasswordEntry);
    return f;
}

// Runs the Next press: check the fields locally, ask the server about the username, then move on
// to game choice or, after a taken name, straight back to confirmation.
int gfkNewUser::next()
{
    // Failed checks leave their messages in fieldErrors, which drawPage shows beside each field.
    if (!validateSignUp(typedForm(), fieldErrors)) return pageCode::noChange;
    const int answer = checkUsername();
    // A failed exchange has already moved the page to the failed state through fail.
    if (answer == exchangeFailed) return pageCode::noChange;
    // An answer of 'B' marks the username as taken; the form stays open with that message.
    if (answer == 'B') {
        fieldErrors[userNameField] = "This username is not available";
        return pageCode::noChange;
    }
    // Set by changeUsername; the team was chosen and reserved before the name was refused, so game
    // and team choice are skipped.
    if (cameBackFromNameTaken) {
        // The team chosen before is still reserved.
        cameBackFromNameTaken = false;
        setSignUpState(confirmation);
        return pageCode::noChange;
    }
    // loadGames itself picks the next state: game choice, or country choice when there is only one
    // game.
    loadGames();
    return pageCode::noChange;
}

// Handles the button of the name-taken state: every field message is cleared except the username
// one, and the flag lets next return straight to confirmation.
void gfkNewUser::changeUsername()
{
    for (std::string& e : fieldErrors) e.clear();
    fieldErrors[userNameField] = "This username is not available";
    cameBackFromNameTaken = true;
    setSignUpState(form);
}

// While the nationality list is open on the form, the text fields under it are disabled so they
// take no input; in every other state they are enabled again.
void gfkNewUser::blockFieldsWhileListOpen()
{
    const bool open = signUpState == form && chooser(nationalityList).isListOpen();
    for (int id : textEntries) field(id).disabled = open;
}

// Moves focus to the entry after the focused one in formEntries order, wrapping from the last back
// to the first; entering the chooser also opens its list.
void gfkNewUser::moveFocusAlongFields()
{
    comboBox& nationality = chooser(nationalityList);
    // Stays -1 when nothing has focus, so (−1 + 1) % count starts at index 0, the name field.
    int current = -1;
    for (int i = 0; i < signUpFieldCount; ++i) {
        const int id = formEntries[i];
        // The chooser counts as focused while its list is open, so Tab from an open list moves on
        // to the username field.
        const bool focused = id == nationalityList ? nationality.isFocused() || nationality.isListOpen()
                                                   : field(id).isFocused();
        if (focused) current = i;
    }
    // All focus is cleared before any is set, so at most one entry ends up focused.
    for (int id : textEntries) field(id).clearFocus();
    nationality.clearFocus();
    // Example: focus on the confirm e-mail field, index 2, moves to index 3, the chooser; from the
    // confirm password field, index 6, it wraps to index 0.
    const int nextId = formEntries[(current + 1) % signUpFieldCount];
    if (nextId == nationalityList) {
        nationality.setFocus();
        nationality.openList();
    } else {
        field(nextId).setFocus();
    }
}

// ---- Games, countries and teams ----------------------------------------------------------------

void gfkNewUser::loadGames()
{
    // The old list is freed here, so the chosen game pointer is reset first to avoid keeping a
    // pointer into it.
    chosenGame = nullptr;
    games = freeGameOverviewList(games);
    // errno is cleared so the number reported below comes from this load only.
    errno = 0;
    games = loadGameOverviews(workingPath(gameOverviewFileName));
    const int failure = errno;
    if (!games) {
        // The text keeps the file tag and errno, and fail switches the page to the failed state.
        fail("Error open QVGO(errno:" + std::to_string(failure) + ")");
        return;
    }
    // Each game builds its country list now, before chooseGame and the team lookups read it.
    for (gameOverview* g = games; g; g = g->next) g->buildCountryList();
    gameCount = countGameOverviews(games);
    // With a single game the game list is skipped; the back button then also skips it on the way
    // back.
    if (gameCount == 1)
        chooseGame(games);
    else
        setSignUpState(gameChoice);
}

// Stores the game and rebuilds the country cells and their flags side by side, so index i names
// the same country in both vectors; drawPageLayer relies on this.
void gfkNewUser::chooseGame(gameOverview* game)
{
    chosenGame = game;
    flags.clear();
    countries.clear();
    for (const rfc_liste* c = game->getCountries(); c; c = c->next) {
        // Number 1 of a country entry is its nation, number 2 its division count.
        flags.push_back(std::make_unique<flagg>(c->getNumber(1)));
        countryCell cell;
        cell.nation = c->getNumber(1);
        cell.divisions = c->getNumber(2);
        cell.name = nationText(cell.nation, 1);
        cell.divisionsText = countedText(cell.divisions, "Division", "Divisions");
        countries.push_back(std::move(cell));
    }
    setSignUpState(countryChoice);
}

// Switches the sign-up state, first loading the team data the new state shows and laying out its
// rows, then showing the state's rows and texts.
void gfkNewUser::setSignUpState(int newState)
{
    if (newState == gameChoice || newState == countryChoice) {
        // Game and country lists read the whole available teams file again, so their counts follow
        // the latest data.
        teams = freeAvailableTeams(teams);
        teams = loadAvailableTeams(workingPath(availableTeamsFileName), true);
    }
    if (newState == teamChoice) {
        // The team list first asks the server for fresh data; on failure fail has already shown
        // the failed state, so nothing else changes here.
        if (refreshAvailableTeams() == exchangeFailed) return;
        teams = freeAvailableTeams(teams);
        // Only teams of the chosen game and country are loaded; chosenCountry indexes countries
        // and was set by pressedElsewhere.
        teams = loadAvailableTeamsOfCountry(workingPath(availableTeamsFileName), chosenGame->getGameNumber(),
                                            countries[std::size_t(chosenCountry)].nation, true);
    }
    if (newState == gameChoice) layOutGameRows();
    if (newState == countryChoice) {
        scrollBar& bar = *scrollBarOf(item(countryScroll));
        // Rows round up: 9 countries give (9 + 3) / 4 = 3 rows.
        bar.setRowCount((int(countries.size()) + cellsPerRow - 1) / cellsPerRow);
        // Each new country list starts scrolled to the top.
        bar.setOffset(0.0f);
        for (countryCell& c : countries) {
            c.teams = countAvailableTeamsInCountry(teams, chosenGame->getGameNumber(), c.nation);
            c.teamsText = teamsText(c.teams, true);
            // Each text is centred in its cell, for example a name 100 pixels wide in a 153-pixel
            // cell starts at (153 - 100) / 2 = 26.
            c.nameX = (cellWidth - int(measureText(c.name.c_str(), 2))) / 2;
            c.divisionsX = (cellWidth - int(measureText(c.divisionsText.c_str(), 3))) / 2;
            c.teamsX = (cellWidth - int(measureText(c.teamsText.c_str(), 3))) / 2;
        }
    }
    if (newState == teamChoice) {
        layOutTeamRows();
        scrollBar& bar = *scrollBarOf(item(teamScroll));
        bar.setRowCount(int(teamRows.size()));
        bar.setOffset(0.0f);
    }
    // Set only after the loads above, so showState and drawing see the new state together with its
    // data.
    signUpState = newState;
    showState();
}

// Builds one row of six texts per game and places the columns so the widest text of each fits
// before the next.
void gfkNewUser::layOutGameRows()
{
    gameRows.clear();
    float widest[6] = {};
    for (gameOverview* g = games; g; g = g->next) {
        gameRow row;
        row.game = g;
        row.teams = countAvailableTeamsInGame(teams, g->getGameNumber());
        // The count is also stored on the game itself.
        g->setAvailableTeamCount(row.teams);
        row.texts[0] = "Game " + g->getName();
        row.texts[1] = countedText(g->countCountries(), "League", "Leagues");
        row.texts[2] = countedText(g->countDivisions(), "Division", "Divisions");
        row.texts[3] = "Season " + std::to_string(g->getSeason());
        row.texts[4] = "Week " + std::to_string(g->getWeek());
        row.texts[5] = teamsText(row.teams, false);
        // Widths are measured in font 3, the font drawPage uses for these rows.
        for (int c = 0; c < 6; ++c) widest[c] = std::max(widest[c], measureText(row.texts[c].c_str(), 3));
        gameRows.push_back(std::move(row));
    }
    layOutColumns(gameColumns, widest, gameColumnX);
}

// Builds one row per available team, with its name and the first text of the league that matches
// its nation and division.
void gfkNewUser::layOutTeamRows()
{
    teamRows.clear();
    float widest[2] = {};
    for (const availableTeams* t = teams; t; t = t->next) {
        teamRow row;
        row.name = t->getName();
        const rfc_liste* league = chosenGame->findLeague(t->getNationId(), t->getDivision());
        // A team without a matching league, or a league without text, gets an empty division
        // column.
        row.division = league && league->getFirstText() ? league->getFirstText() : "";
        row.clubId = t->getClubId();
        row.gameNumber = t->getGameNumber();
        widest[0] = std::max(widest[0], measureText(row.name.c_str(), 3));
        widest[1] = std::max(widest[1], measureText(row.division.c_str(), 3));
        teamRows.push_back(std::move(row));
    }
    layOutColumns(teamColumns, widest, teamColumnX);
}

// Copies the chosen row, asks the server to reserve it, and goes to confirmation, or to the
// team-taken message on an answer of 'B'.
void gfkNewUser::chooseTeam(std::size_t index)
{
    chosenTeam = teamRows[index];
    const int answer = reserveTeam('C');
    // On a failed exchange fail has already shown the failed state.
    if (answer == exchangeFailed) return;
    setSignUpState(answer == 'B' ? teamTaken : confirmation);
}

// ---- Confirmation and the new account ----------------------------------------------------------

void gfkNewUser::confirmBack()
{
    // Sends 'U' for the reserved team before going back; if that exchange fails the page stays in
    // the failed state.
    if (reserveTeam('U') == exchangeFailed) return;
    setSignUpState(teamChoice);
}

// Sends the account to the server, then builds the local game folder; 'B' means the team was taken
// and 'C' the username.
void gfkNewUser::createAccount()
{
    const int answer = addUser();
    if (answer == exchangeFailed) return;
    if (answer == 'B') {
        setSignUpState(teamTaken);
        return;
    }
    if (answer == 'C') {
        // From the name-taken message, changeUsername leads back to the form and then straight to
        // confirmation, keeping the chosen team.
        setSignUpState(nameTaken);
        return;
    }
    // created is shown only when the local folder was written too; otherwise createGameFolder has
    // already shown the failed state.
    if (createGameFolder()) setSignUpState(created);
}

// Writes the local identity for the new account with its username, password, name, club and game;
// returns false after showing the failure.
bool gfkNewUser::createGameFolder()
{
    IDfil identity;
    errno = 0;
    const int result = identity.create(fieldText(userNameEntry), fieldText(passwordEntry), fieldText(nameEntry), 1, 'W',
                                       chosenTeam.clubId, chosenTeam.gameNumber);
    // errno is read straight after the call, before the message building below can change it.
    const int failure = errno;
    if (result == 0) return true;
    // A result of 1 means the folder could not be made; any other non-zero result is reported as a
    // failed write.
    fail(std::string(result == 1 ? "Can't create game folder" : "Can't write to game folder") + "(errno:" +
         std::to_string(failure) + ")");
    return false;
}

// Every failure path ends here, which also switches to the failed state.
void gfkNewUser::fail(const std::string& text)
{
    pageError = withoutLineBreaks(text);
    setSignUpState(failed);
}

// Hides every row, shows those listed for the current state, and rebuilds the title and text lines
// drawPage reads.
void gfkNewUser::showState()
{
    for (const formRow& row : signUpLayout) show(row.id, false);
    for (const stateItems& s : shownByState)
        if (s.state == signUpState)
            for (int id : s.items) show(id, true);
    // Showing the form rows again needs the fields' disabled flags brought back in line with the
    // chooser.
    blockFieldsWhileListOpen();

    // The form and failed states keep an empty title, which is what makes drawPage skip the list
    // panel for them.
    panelTitle.clear();
    for (std::string& line : stateLines) line.clear();
    switch (signUpState) {
    case gameChoice: panelTitle = "PLEASE SELECT A GAME"; break;
    case countryChoice: panelTitle = "PLEASE SELECT A COUNTRY"; break;
    case teamChoice: panelTitle = "PLEASE SELECT A TEAM"; break;
    case confirmation: {
        panelTitle = "CONFIRM DETAILS";
        const char* nationality = chooser(nationalityList).getSelectedText();
        stateLines[0] = fieldText(nameEntry);
        stateLines[1] = fieldText(emailEntry);
        stateLines[2] = nationality ? nationality : "";
        stateLines[3] = fieldText(userNameEntry);
        stateLines[4] = chosenTeam.name;
        break;
    }
    case nameTaken:
        panelTitle = "CONFIRM DETAILS";
        stateLines[0] = "The username you selected is no longer available. Please select another username.";
        break;
    case teamTaken:
        panelTitle = "CONFIRM DETAILS";
        stateLines[0] = chosenTeam.name + " is no longer available. Please select another team.";
        break;
    case created:
        panelTitle = "NEW ACCOUNT CREATED";
        stateLines[0] = "The activation code has been sent to " + fieldText(emailEntry);
        break;
    case failed:
        // The support address comes from the build, which refuses to compile without it.
        stateLines[0] = std::string("If the problem persists, please contact support at ") + QV_SUPPORT_EMAIL + ".";
        break;
    default:
        break;
    }
}

// ---- Exchanges ---------------------------------------------------------------------------------

int gfkNewUser::connect(dataTransfer& link)
{
    // Returns the stage the connect reached and, on any stage but connected, shows the failed
    // state with a message naming that stage.
    const int stage = link.connect(accountPort);
    // errno is read before anything else can change it.
    const int failure = errno;   // connectToServer leaves the connect's own number here
    lastStage = stage;
    if (stage != stageConnected) {
        // Library start-up and socket stages have their own tags; any other failed stage is
        // reported as a failed connect.
        const char* text = stage == stageLibraryFailed ? "WSAStartup(CU)"
                           : stage == stageSocketFailed ? "Socket(CU)"
                                                        : "Connect(CU)";
        fail(std::string(text) + "(errno:" + std::to_string(failure) + ")");
    }
    return stage;
}

// Opens a fresh connection for one exchange, runs it, closes it, and shows the failed state when
// the exchange fails; callers then only test for exchangeFailed.
template <class Run>
int gfkNewUser::onOwnConnection(Run run)
{
    dataTransfer link;
    const int stage = connect(link);
    // connect has already shown the failure, so this path closes the link and returns without a
    // second message.
    if (stage != stageConnected) {
        link.close(stage);
        return exchangeFailed;
    }
    std::string errorText;
    const int answer = run(link, errorText);
    // The link is closed with the stage the connect reached, on success and on failure alike.
    link.close(stage);
    if (answer == exchangeFailed) fail(errorText);
    return answer;
}

// The username and folder are copied before the exchange, which runs the free function of the same
// name.
int gfkNewUser::checkUsername()
{
    const std::string user = fieldText(userNameEntry), folder = workingFolder();
    return onOwnConnection([&](dataTransfer& link, std::string& errorText) {
        return ::checkUsername(link, user, folder, errorText);
    });
}

int gfkNewUser::refreshAvailableTeams()
{
    const std::string folder = workingFolder();
    return onOwnConnection([&](dataTransfer& link, std::string& errorText) {
        return ::refreshAvailableTeams(link, folder, errorText);
    });
}

// chooseTeam sends 'C' to reserve the chosen team and confirmBack sends 'U' for it.
int gfkNewUser::reserveTeam(char letter)
{
    return onOwnConnection([&](dataTransfer& link, std::string& errorText) {
        return ::reserveTeam(link, chosenTeam.clubId, chosenTeam.gameNumber, letter, errorText);
    });
}

// Sends the form snapshot together with the chosen team's club and game numbers.
int gfkNewUser::addUser()
{
    const signUpForm f = typedForm();
    return onOwnConnection([&](dataTransfer& link, std::string& errorText) {
        return ::addUser(link, f.name, f.email, f.userName, f.password, f.nationality, chosenTeam.clubId,
                         chosenTeam.gameNumber, errorText);
    });
}

// ---- Presses and keys --------------------------------------------------------------------------

int gfkNewUser::pressed(int id, int value)
{
    // Most buttons run a step of the sign-up and keep the page; any other row goes to
    // pageForm::pressed, whose code is returned to the router.
    int code = pageCode::noChange;
    switch (id) {
    case nextButton: code = next(); break;
    // Back returns one list; from countries it returns to the form when loadGames skipped the
    // single game.
    case backButton:
        if (signUpState == gameChoice)
            setSignUpState(form);
        else if (signUpState == countryChoice)
            setSignUpState(gameCount == 1 ? form : gameChoice);
        else if (signUpState == teamChoice)
            setSignUpState(countryChoice);
        break;
    case confirmBackButton: confirmBack(); break;
    case createAccountButton: createAccount(); break;
    case changeUsernameButton: changeUsername(); break;
    // Returns to the country list, which reloads team counts so the taken team no longer counts.
    case selectTeamButton: setSignUpState(countryChoice); break;
    case countryScroll:
    // Presses on the scroll bars change no state here.
    case teamScroll: break;
    default: code = pageForm::pressed(id, value); break;
    }
    // Any press may open or close the nationality list, so the field lock is refreshed after each.
    blockFieldsWhileListOpen();
    return code;
}

// Presses outside every row pick an entry from the list of the current state; a press outside any
// entry does nothing.
int gfkNewUser::pressedElsewhere(int x, int y)
{
    if (signUpState == gameChoice) {
        const int index = gameAt(x, y);
        if (index >= 0) chooseGame(gameRows[std::size_t(index)].game);
    } else if (signUpState == countryChoice) {
        const int index = countryAt(x, y);
        if (index >= 0) {
            // The chosen country is stored before the switch, since setSignUpState loads that
            // country's teams.
            chosenCountry = index;
            setSignUpState(teamChoice);
        }
    } else if (signUpState == teamChoice) {
        const int index = teamAt(x, y);
        if (index >= 0) chooseTeam(std::size_t(index));
    }
    blockFieldsWhileListOpen();
    return pageCode::noChange;
}

// Only the form takes keys; Enter or Tab that does not come from navigation moves focus along the
// fields, and every other key goes on to the focused entry.
int gfkNewUser::keyPressed(const keyEvent& key)
{
    if (signUpState != form) return pageCode::noChange;
    comboBox& nationality = chooser(nationalityList);
    if ((key.code == platform::vkEnter || key.code == platform::vkTab) && !key.navigation) {
        // An open list gets the key first, then focus moves on as usual.
        if (nationality.isListOpen()) nationality.keyPressed(key);
        moveFocusAlongFields();
    } else {
        forwardKey(key);
    }
    blockFieldsWhileListOpen();
    return pageCode::noChange;
}

// Both scroll bars report their first visible row, which the hit tests and drawing add to their
// visible row index.
int gfkNewUser::firstShownRow(int scrollId) { return scrollBarOf(item(scrollId))->getFirstVisibleRow(); }

// Maps a press to a game row; y is measured from the bottom, so it is turned into a distance from
// the top first.
int gfkNewUser::gameAt(int x, int y) const
{
    const int fromTop = height - y;
    if (x <= listX || x >= listX + listWidth || fromTop <= listTop) return -1;
    // Example: height 600 and y = 470 give fromTop = 130 and row (130 - 70) / 20 = 3.
    const int row = (fromTop - listTop) / rowHeight;
    return row < int(gameRows.size()) ? row : -1;
}

// Maps a press to a country index, or -1 for the panel edge, the gap between cells, an empty cell
// or a country with no teams.
int gfkNewUser::countryAt(int x, int y)
{
    const int fromTop = height - y;
    if (x <= listX || fromTop <= cellTop) return -1;
    // Example: x = 200 gives (200 + 45) / 155 = column 1, 90 pixels into that cell.
    const int column = (x - listX) / cellStepX, row = (fromTop - cellTop) / cellStepY;
    if (column >= cellsPerRow || row >= visibleCellRows) return -1;
    // The last 2 pixels of each step are the gap between cells and count as no cell.
    if (x - listX - column * cellStepX >= cellWidth || fromTop - cellTop - row * cellStepY >= cellHeight) return -1;
    // The scroll bar counts rows of cells, so the first visible row is turned into a cell index by
    // multiplying by 4.
    const int index = (firstShownRow(countryScroll) + row) * cellsPerRow + column;
    // Countries without teams cannot be chosen, which keeps the team list from opening empty.
    if (index >= int(countries.size()) || countries[std::size_t(index)].teams < 1) return -1;
    return index;
}

// Maps a press to a team index, leaving out the scroll bar's strip when it is shown.
int gfkNewUser::teamAt(int x, int y)
{
    const int fromTop = height - y;
    scrollBar& bar = *scrollBarOf(item(teamScroll));
    const int width = bar.isShown() ? listWidth - scrollWidth : listWidth;
    if (x <= listX || x >= listX + width || fromTop <= listTop) return -1;
    const int row = (fromTop - listTop) / rowHeight;
    // Rows below the 20 visible ones belong to no team.
    if (row >= visibleTeamRows) return -1;
    const int index = bar.getFirstVisibleRow() + row;
    return index < int(teamRows.size()) ? index : -1;
}

// ---- Drawing -----------------------------------------------------------------------------------

void gfkNewUser::drawPage(int pass)
{
    // Draws one pass at a time: the list panel, then lines, sprites or texts according to the pass
    // and the state.
    const int H = height;
    if (!panelTitle.empty()) {
        int lines = 0;
        if (signUpState == gameChoice) lines = int(gameRows.size());
        if (signUpState == teamChoice) lines = std::min(int(teamRows.size()), visibleTeamRows);
        // lines gives the panel's row count: every game row, or up to 20 team rows.
        drawPanel(pass, listX, listWidth, H - listTop, listHeight, lines, panelTitle.c_str(), rowHeight, 10, true,
                  -1, true);
    }

    if (pass == drawPass::lines) {
        if (signUpState == form)
            drawRowLines(1, float(formX - 2), 212.0f, float(H - formLineY + 1), 1.0f, false);
        // All twelve cell outlines are drawn even when fewer countries fill them.
        if (signUpState == countryChoice)
            for (int r = 0; r < visibleCellRows; ++r)
                for (int c = 0; c < cellsPerRow; ++c)
                    addRectOutline(float(listX + cellStepX * c), float(H - cellTop - cellStepY * r - cellHeight),
                                   float(cellWidth), float(cellHeight));
    }

    if (pass == drawPass::sprites) {
        if (signUpState == form)
            for (int f = 0; f < signUpFieldCount; ++f)
                if (!fieldErrors[std::size_t(f)].empty())
                    drawSprite(iconSheet, warningCell, float(errorIconX), float(H - errorTextY[f] + 13), float(iconSize));
        // -1 means no button icon in this state.
        int iconX = -1;
        switch (signUpState) {
        case gameChoice:
        case countryChoice:
        case teamChoice: iconX = formX + 70; break;
        case confirmation: iconX = formX - 135; break;
        case nameTaken: iconX = formX; break;
        case teamTaken:
        case created: iconX = formX - 10; break;
        default: break;
        }
        // The created state uses its own icon cell in the same place.
        if (iconX != -1)
            drawSprite(iconSheet, signUpState == created ? createdIconCell : buttonIconCell, float(iconX),
                       float(H - buttonIconY), float(iconSize));
        if (signUpState == confirmation)
            drawSprite(iconSheet, okIconCell, float(formX + 132), float(H - buttonIconY), float(iconSize));
        if (signUpState == nameTaken || signUpState == teamTaken)
            drawSprite(iconSheet, warningCell, float(messageX - 20), float(H - messageY + 13), float(iconSize));
        if (signUpState == failed)
            drawSprite(iconSheet, warningCell, float(formX - 5), float(H - 190 + 13), float(iconSize));
    }

    // Everything below draws in the text pass only.
    if (pass != drawPass::text) return;
    switch (signUpState) {
    case form:
        drawText("New user", formX, H - formTitleY, 4);
        drawText("Please fill in the fields below to sign up for Quorvale", formX, H - formIntroY, 8);
        drawText(item(returnLink).row.caption, returnTextX, H - returnTextY, 8);
        for (int f = 0; f < signUpFieldCount; ++f)
            if (!fieldErrors[std::size_t(f)].empty())
                drawText(fieldErrors[std::size_t(f)].c_str(), errorTextX, H - errorTextY[f], 8);
        break;
    case gameChoice:
        for (std::size_t i = 0; i < gameRows.size(); ++i)
            for (int c = 0; c < 6; ++c)
                drawText(gameRows[i].texts[c].c_str(), gameColumnX[c], H - (rowBaseline + rowHeight * int(i)), 3);
        break;
    case countryChoice: {
        const int first = firstShownRow(countryScroll);
        for (int r = 0; r < visibleCellRows; ++r)
            for (int c = 0; c < cellsPerRow; ++c) {
                // The same index sum as countryAt, so a drawn cell and a pressed cell always name
                // the same country.
                const std::size_t index = std::size_t((first + r) * cellsPerRow + c);
                if (index >= countries.size()) continue;
                const countryCell& cell = countries[index];
                const int left = listX + cellStepX * c;
                drawText(cell.name.c_str(), left + cell.nameX, H - (cellTop + 16 + cellStepY * r), 2);
                drawText(cell.divisionsText.c_str(), left + cell.divisionsX, H - (168 + cellStepY * r), 3);
                drawText(cell.teamsText.c_str(), left + cell.teamsX, H - (188 + cellStepY * r), 3);
            }
        break;
    }
    case teamChoice: {
        // An empty team list shows this line where the first row would be.
        if (teamRows.empty()) drawText("No teams available", teamColumns[0], H - rowBaseline, 3);
        const int first = firstShownRow(teamScroll);
        // Stops at 20 visible rows or at the last team, whichever comes first.
        for (int g = 0; g < visibleTeamRows && first + g < int(teamRows.size()); ++g) {
            const teamRow& row = teamRows[std::size_t(first + g)];
            const int y = H - (rowBaseline + rowHeight * g);
            drawText(row.name.c_str(), teamColumnX[0], y, 3);
            drawText(row.division.c_str(), teamColumnX[1], y, 3);
        }
        break;
    }
    case confirmation: {
        drawText("Please Confirm Your Details", formX - 15, H - 105, 8);
        const char* labels[5] = {"Name:", "E-Mail:", "Nationality:", "Username:", "Team:"};
        for (int i = 0; i < 5; ++i) {
            drawText(labels[i], confirmLabelX, H - (145 + 20 * i), 3);
            // Values come from stateLines, which showState filled when confirmation began.
            drawText(stateLines[i].c_str(), confirmValueX, H - (145 + 20 * i), 3);
        }
        drawText("Please ensure you enter a valid email address. You will need to ", confirmLabelX, H - 265, 8);
        drawText("confirm your email address to activate your account and start", confirmLabelX, H - 285, 8);
        drawText("playing. We will not send you spam or allow any third party to use ", confirmLabelX, H - 305, 8);
        drawText("your email address or any other personal data.", confirmLabelX, H - 325, 8);
        break;
    }
    case nameTaken:
    case teamTaken: drawText(stateLines[0].c_str(), messageX, H - messageY, 8); break;
    case created:
        drawText("Your account has been successfully created!", messageX, H - 165, 3);
        drawText("To start playing, you will need to activate your account using an Activation Code.", messageX, H - 205,
                 3);
        drawText(stateLines[0].c_str(), messageX, H - 225, 3);
        drawText("Notice: If you don't seem to receive the message, it might be worth checking your spam", messageX,
                 H - 265, 8);
        drawText("or bulk mail folder. Some email service providers will automatically file it in there.", messageX,
                 H - 285, 8);
        break;
    case failed:
        drawText("An unexpected error occurred:", formX + 15, H - 190, 3);
        drawText(pageError.c_str(), formX + 15, H - 205, 3);
        drawText("Please check that you are connected to the Internet.", formX - 20, H - 225, 8);
        drawText(stateLines[0].c_str(), formX - 20, H - 240, 8);
        break;
    default: break;
    }
}

// Draws the country flags in the two flag passes, one per visible cell, using the same index sum
// as the cells.
void gfkNewUser::drawPageLayer(int pass)
{
    if (signUpState != countryChoice || (pass != drawPass::flag && pass != drawPass::smoothFlag)) return;
    const int first = firstShownRow(countryScroll);
    for (int r = 0; r < visibleCellRows; ++r)
        for (int c = 0; c < cellsPerRow; ++c) {
            const std::size_t index = std::size_t((first + r) * cellsPerRow + c);
            // flags has one entry per country, so cells past the last country draw no flag.
            if (index >= flags.size()) continue;
            // Each flag's transform is pushed and popped, so one cell's move and scale never reach
            // the next.
            glPushMatrix();
            // Moves to the flag's lower left corner in this cell, then scales flag units by 0.2.
            glTranslatef(float(flagX + cellStepX * c), float(height - (flagY + cellStepY * r)), 0.0f);
            glScalef(flagScale, flagScale, 1.0f);
            // The flag pass draws the flag's first part and the smooth pass its smoothed part.
            flags[index]->draw(pass == drawPass::flag ? flagg::firstPart : flagg::smoothedPart);
            glPopMatrix();
        }
}

// Draws the hover light only in the neutral pass, over the game row, country cell or team row
// under the pointer.
void gfkNewUser::hoverPage(int which, int x, int y)
{
    if (which != hoverPass::neutral) return;
    const int H = height;
    if (signUpState == gameChoice) {
        const int row = gameAt(x, y);
        // The light covers the row's full width, counted down from the panel top.
        if (row >= 0) drawHoverHighlight(x, y, listX, H - listTop - rowHeight * (row + 1), listWidth, rowHeight);
    } else if (signUpState == countryChoice) {
        if (countryAt(x, y) < 0) return;
        // The cell lights up around its flag, which the light would otherwise cover.
        const int column = (x - listX) / cellStepX, row = (H - y - cellTop) / cellStepY;
        // The light sits 1 pixel inside the cell's outline on every side.
        const float left = float(listX + cellStepX * column + 1), top = float(H - cellTop - cellStepY * row - 1);
        const float right = left + cellWidth - 2, bottom = top - cellHeight + 2;
        const float flagLeft = float(flagX + cellStepX * column), flagBottom = float(H - flagY - cellStepY * row);
        const float flagRight = flagLeft + flagWidth, flagTop = flagBottom + flagHeight;
        // Four quads around the flag: for column 0 the cell spans x -44 to 107 and the flag -14 to
        // 71.6, so the left and right strips fill those gaps.
        drawQuad(left, flagTop, right - left, top - flagTop, true);
        drawQuad(left, bottom, right - left, flagBottom - bottom, true);
        drawQuad(left, flagBottom, flagLeft - left, flagTop - flagBottom, true);
        drawQuad(flagRight, flagBottom, right - flagRight, flagTop - flagBottom, true);
    } else if (signUpState == teamChoice) {
        const int index = teamAt(x, y);
        if (index < 0) return;
        // The index is turned back into a visible row so the light lands on the drawn row.
        const int row = index - firstShownRow(teamScroll);
        // The light narrows with the list when the scroll bar is shown, matching teamAt.
        const int width = scrollBarOf(item(teamScroll))->isShown() ? listWidth - scrollWidth : listWidth;
        drawHoverHighlight(x, y, listX, H - listTop - rowHeight * (row + 1), width, rowHeight);
    }
}
