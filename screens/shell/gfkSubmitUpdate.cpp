// Sections: layout - modes and credentials - readiness - pressing - the exchange - submit -
// update request - download slices - drawing
#include "screens/shell/gfkSubmitUpdate.h"

#include <cerrno>
#include <cstdio>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/panels.h"
#include "gfx/textures.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/qvAction.h"
#include "model/turnSheet.h"
#include "platform/platform.h"
#include "store/actionSync.h"
#include "store/gameUpdate.h"
#include "store/minne.h"
#include "store/mprProtocol.h"

#if !defined(QV_SUPPORT_EMAIL) || !defined(QV_DOWNLOAD_LOCATION)
#error "QV_SUPPORT_EMAIL and QV_DOWNLOAD_LOCATION are set by the build"
#endif

// ---------------------------------------------------------------- layout

namespace {

// Controls: x from the page area's left, y below the top offset (80 forced, 20 otherwise); a
// round button's y is its lower edge.
enum item { mainButton, continueButton, laterBand };
// Each row is drawn at its y plus the mode's top offset, which layOut adds to a copy of the row.
// In forced mode the buttons' lower edge lands at 183 + 80 = 263. The main and continue buttons
// share one place; showItems decides which of them is visible. The main button's caption here is
// replaced in layOut according to the mode.
const formRow controlLayout[] = {
    {mainButton, formKind::roundButton, 160, 183, 200, 34, 1, "Submit", pageCode::noChange, 0},
    {continueButton, formKind::roundButton, 160, 183, 200, 34, 1, "Continue", pageCode::logInAgain, 0},
    {laterBand, formKind::link, 160, 210, 200, 50, 3, "Cancel", pageCode::leaveAndLogInAgain, 0},
};

// Texts: font, x, y below the top offset; x -1 centres the text in the 770-pixel band that starts
// at minus the x offset. The two small lines under the header bar stand at 103, clear of the bar
// and of the progress bar's top. Ids name the rows; which are drawn depends on the mode and state.
enum textId {
    // textCount sizes the shown, dynamic and centredX arrays, and drawTexts indexes them by each
    // row's id field rather than by the row's position. Rows are drawn in the order of textLayout.
    welcome, beforePlaying, pleaseUpdate, deadlineExpired, updateTitle, newDataCentred, newDataLeft,
    connected, nextDeadline, submitTitle, pleaseSubmit, deadlinePassedLine, sheetNotSubmitted,
    actionsNotSubmitted, sheetSubmitted, actionsSubmitted, actionsNotAllSubmitted, updateLater,
    updateLaterHint, statusTitle, errorLine, causes, accountExpired, passwordChanged, oldVersionLine,
    oldVersionUpdate, oldVersionWhere, updatingLine, tryAgainLine, notConnected, noConnection,
    errorCodeLine, contactSupport, textCount
};
// One fixed text of the page. A row with a null text takes its words from drawTexts' dynamic array
// when it is drawn.
struct textRow {
    textId id;
    int font;
    int x, y;
    const char* text;   // null: the page sets it
};
// A value of x that marks a row as centred. For such a row, setGeometry works out the real x and
// stores it in centredX.
constexpr int centred = -1;
// A row that has neither a fixed text nor a dynamic text, or whose text is empty, is skipped when
// drawing. errorLine is centred but has no fixed text, so setGeometry does not measure it, and
// drawTexts centres it over the progress bar instead.
const textRow textLayout[] = {
    {welcome, 1, centred, 45, "Welcome to Quorvale"},
    {beforePlaying, 8, centred, 65, "Before you can start playing, you need to download the latest data."},
    {pleaseUpdate, 8, centred, 85, "Please click on the 'update' button to download the data."},
    {deadlineExpired, 1, centred, 65, "Deadline expired!"},
    {updateTitle, 4, 60, 55, nullptr},
    {newDataCentred, 8, centred, 85,
     "New data is available on the server. Please click on 'Update' to download the latest data."},
    {newDataLeft, 8, 65, 103,
     "New data is available on the server. Please click on 'Update' to download the latest data."},
    {connected, 3, 100, 108, "Connected to Quorvale server!"},
    {nextDeadline, 8, 100, 128, "New updates will be available after the next deadline."},
    {submitTitle, 4, 60, 55, "Submit team selections and player actions"},
    {pleaseSubmit, 8, 60, 103,
     "Please click on the 'Submit' button to submit your team selections and player actions/commands"},
    {deadlinePassedLine, 3, 93, 180, "Deadline passed! "},
    {sheetNotSubmitted, 3, 93, 205, "Team selections and tactics could not be submitted"},
    {actionsNotSubmitted, 3, 93, 230, "Player actions could not be submitted"},
    {sheetSubmitted, 3, 90, 180, "Team selections and tactics submitted"},
    {actionsSubmitted, 3, 90, 205, "Player actions submitted"},
    {actionsNotAllSubmitted, 3, 90, 205, nullptr},
    {updateLater, 3, 170, 225, "Update later?"},
    {updateLaterHint, 8, 170, 245, "Click here if you don't want to update now"},
    {statusTitle, 1, 130, 170, nullptr},
    {errorLine, 3, centred, 195, nullptr},
    {causes, 3, 70, 230, "Possible causes:"},
    {accountExpired, 3, 70, 250, "Your account has expired."},
    {passwordChanged, 3, 70, 270, "Your password has changed since last login from this machine."},
    {oldVersionLine, 3, 70, 230, "You are currently running an old version of Quorvale. To continue "},
    {oldVersionUpdate, 3, 70, 250, "playing you will need to update your version of Quorvale."},
    {oldVersionWhere, 3, 70, 270, "The latest version can be downloaded from " QV_DOWNLOAD_LOCATION "."},
    {updatingLine, 3, 70, 200, "We are currently updating the server."},
    {tryAgainLine, 3, 70, 220, "Please try again in five minutes."},
    {notConnected, 1, 125, 108, "Not connected!"},
    {noConnection, 3, 125, 128, "Could not establish connection to Quorvale server."},
    {errorCodeLine, 3, 125, 148, nullptr},
    {contactSupport, 8, 125, 168, "If the problem persists, please contact support at " QV_SUPPORT_EMAIL "."},
};
// This checks only the count of rows. A missing id together with a duplicated id would still pass.
static_assert(sizeof textLayout / sizeof textLayout[0] == textCount, "one row per text id");

// Worked example: a 300-pixel text with an x offset of 100 gets centredX = -100 + (770 - 300) / 2
// = 135.
constexpr int centringBand = 770;
// The constructor places the bar at progressY + 20, which is the non-forced offset; layOut then
// moves it to the actual top offset.
constexpr int progressX = 60, progressY = 129, progressWidth = 400;
constexpr int headerX = 50, headerY = 21;
// Below the controls: the actions that could not be sent, one line each.
constexpr int unsentX = 90, unsentY = 230, unsentStep = 18, unsentLinesShown = 6;
// Checked after each file step in downloadSlice, so a slice may run past this limit by the length
// of one blocking step.
constexpr int sliceLimitMs = 500;
// A download error is hidden while retryCount < 3, and retryPhase gives up once retryCount exceeds
// 3. Traced: failures one to three are retried silently as retryCount climbs from 0 to 3. The
// fourth failure shows its text, and retryPhase then sets givenUp.
constexpr int maxRetries = 3;
// In the first phase the bar's total becomes the announced file count plus these steps; 10 files
// give a total of 33.
constexpr int progressStepsAfterPhaseOne = 23;
// Every error text that showError, setErrorWithCode or the phase-two request stores is cut to this
// many characters.
constexpr std::size_t errorTextLimit = 100;
// The sheet the server sends back after an 'R' reply is saved under this name in the game folder
// and read from there by mergeReturnedSheet.
constexpr const char* returnedSheetName = "TSTMP.RFC";

// Both contract kinds share one label, and so do both answers to offers; any type not listed falls
// back to "Action".
const char* describeType(int32_t type)
{
    switch (type) {
    case actionType::approachToBuy: return "Transfer offer";
    case actionType::approachToLoan: return "Loan offer";
    case actionType::setTransferStatus: return "Transfer listing";
    case actionType::releasePlayer: return "Player release";
    case actionType::offerOwnPlayerContract:
    case actionType::offerFreePlayerContract: return "Contract offer";
    case actionType::putUpForAuction: return "Auction listing";
    case actionType::auctionBid: return "Auction bid";
    case actionType::answerApproachToBuy:
    case actionType::answerApproachToLoan: return "Answer to an offer";
    case actionType::answerFriendlyRequest: return "Answer to a friendly request";
    case actionType::withdrawApproach: return "Withdrawn offer";
    case actionType::requestFriendly: return "Friendly request";
    case actionType::reportCheating: return "Cheating report";
    default: return "Action";
    }
}

// For example, "Not sent: Transfer offer (player 42)". The player part is added only for ids above
// zero.
std::string describeAction(const qvAction& a)
{
    std::string text = "Not sent: ";
    text += describeType(a.getType());
    if (a.getPlayerId() > 0) text += " (player " + std::to_string(a.getPlayerId()) + ")";
    return text;
}

// A receive's error text without its line end.
std::string oneLine(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // Only trailing CR and LF characters are removed, so "x\r\n" becomes "x"; line ends inside the
    // text stay.
    return text;
}

// A received file that would have replaced a file only the client writes is named, so the manager
// learns that the server sent it and that his work stayed. No call failed: no number follows.
std::string refusalOf(const fileTransferInfo& file) { return "Refused to overwrite " + file.displayName; }

// The error number of the call about to be made: errno is cleared before it, so that a call that
// sets none (a connection the peer closed, a refused file name) shows 0, never a number an earlier
// call left behind (the non-blocking connect's "in progress").
struct callErrorNumber {
    callErrorNumber() { errno = 0; }
    // errno is read at the moment take is called, so take must be called before any later call
    // that could set errno again.
    int take() const { return errno; }
};

}  // namespace

// The bar starts at the non-forced offset; layOut repositions it once the mode is known.
gfkSubmitUpdate::gfkSubmitUpdate() : progress(progressX, progressY + 20, progressWidth) {}

// Drops any half-received file and closes a still-open connection.
gfkSubmitUpdate::~gfkSubmitUpdate() { closeLink(); }

// active is set only after the first layout. Because of that, mode setters called before
// activation change only their flags, while the same setters called afterwards rebuild the form.
void gfkSubmitUpdate::activate()
{
    layOut();
    refreshSyncState();
    active = true;
}

// The controls and the progress bar at the mode's offsets; centred texts measured once.
void gfkSubmitUpdate::layOut()
{
    // In forced mode every control and text moves down by 80 pixels instead of 20.
    topOffset = forcedMode ? 80 : 20;
    // The form is rebuilt from copies of the rows, so the offset is added afresh each time and
    // controlLayout itself is never changed.
    clearForm();
    formRow rows[sizeof controlLayout / sizeof controlLayout[0]];
    for (std::size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) {
        rows[i] = controlLayout[i];
        rows[i].y += topOffset;
        if (rows[i].id == mainButton) rows[i].caption = updateMode ? "Update" : "Submit";
    }
    buildForm(rows);
    progress.setPosition(progressX, progressY + topOffset);
    // This runs after buildForm, because showItems does nothing while the main button does not yet
    // exist.
    showItems();
}

int gfkSubmitUpdate::setGeometry(int newHeight, int newWidth, int newLeft)
{
    const int result = pageForm::setGeometry(newHeight, newWidth, newLeft);
    // In non-forced mode only half the left edge is used: a newLeft of 200 gives an x offset of
    // 100, whereas forced mode would use 200.
    const int offset = forcedMode ? newLeft : newLeft / 2;
    // centredX[welcome] being 0 marks that nothing has been measured yet. In that case the texts
    // are measured even when the offset has not changed.
    if (offset != xOffset || centredX[welcome] == 0) {
        xOffset = offset;
        for (const textRow& row : textLayout)
            if (row.x == centred && row.text)
                centredX[row.id] = -xOffset + (centringBand - int(measureText(row.text, row.font))) / 2;
    }
    return result;
}

// ---------------------------------------------------------------- modes and credentials

void gfkSubmitUpdate::setUpdateMode()
{
    // If the page is already active, the form is rebuilt at once so the main button reads
    // "Update".
    updateMode = true;
    if (active) layOut();
}

void gfkSubmitUpdate::setForcedUpdate()
{
    // Forced mode always implies update mode; it also moves the layout down and offers the "Update
    // later?" link.
    updateMode = true;
    forcedMode = true;
    if (active) layOut();
}

void gfkSubmitUpdate::setFirstDownload()
{
    // The flag is set before setForcedUpdate so that the layout it may trigger already sees it. A
    // first download hides the later link and shows the welcome texts.
    firstDownloadMode = true;
    setForcedUpdate();
}

void gfkSubmitUpdate::setCredentials(const std::string& userName, const std::string& password)
{
    // From here on these values win over the store's, which lets the page keep working after the
    // game is dropped.
    ownUserName = userName;
    ownPassword = password;
    hasOwnCredentials = true;
}

void gfkSubmitUpdate::setGame(const std::string& folder, int32_t clubId, int32_t gameNumber)
{
    // An empty folder or a noValue id still falls back to the store's value in the getters.
    ownFolder = folder;
    ownClubId = clubId;
    ownGameNumber = gameNumber;
}

std::string gfkSubmitUpdate::getFolder() const
{
    // Each getter follows the same order: the page's own value first, then the loaded game's, then
    // empty or noValue when no game is loaded.
    if (!ownFolder.empty()) return ownFolder;
    return store && store->gameInfo ? store->gameInfo->getFolder() : std::string();
}

std::string gfkSubmitUpdate::getUserName() const
{
    if (hasOwnCredentials) return ownUserName;
    return store ? store->userName : std::string();
}

std::string gfkSubmitUpdate::getPassword() const
{
    if (hasOwnCredentials) return ownPassword;
    return store ? store->password : std::string();
}

int32_t gfkSubmitUpdate::getClubId() const
{
    if (ownClubId != noValue) return ownClubId;
    return store && store->ownClub ? store->ownClub->getId() : noValue;
}

int32_t gfkSubmitUpdate::getGameNumber() const
{
    if (ownGameNumber != noValue) return ownGameNumber;
    return store ? store->gameNumber : noValue;
}

// ---------------------------------------------------------------- readiness

void gfkSubmitUpdate::refreshSyncState()
{
    // With no store the result counts as ok, so the page is not held back by a sync it cannot see.
    const int32_t result = store ? store->syncResult.load() : syncCode::ok;
    syncOk = isSyncResultUsable(result);
    newDataOnServer = result == syncCode::newDataWaiting;
    // The line is rebuilt only when the result changes or the line is still empty; a result of -3,
    // for example, reads "Error code: -3".
    if (result != syncResultShown || syncErrorLine.empty()) {
        syncResultShown = result;
        syncErrorLine = "Error code: " + std::to_string(result);
    }
    showItems();
}

// Any setError, showError that is not suppressed, or 'U' reply moves statusCode away from
// statusReady, and that hides the main and later buttons.
bool gfkSubmitUpdate::isReady() const { return statusCode == statusReady && syncOk; }

// Only update mode can be up to date. When it is, the main button is hidden and the check sprite
// together with the "Connected" lines is shown.
bool gfkSubmitUpdate::isUpToDate() const
{
    const bool downloadAsked = store && store->gameInfo && store->gameInfo->isDownloadRequired();
    return updateMode && !newDataOnServer && receivedFiles == 0 && expectedFiles == 0 && !busy && !forcedMode &&
           !downloadAsked;
}

void gfkSubmitUpdate::showItems()
{
    // Before layOut has built the form there are no items to show or hide.
    if (!hasItem(mainButton)) return;
    show(mainButton, isReady() && !busy && !isUpToDate());
    show(continueButton, finished);
    show(laterBand, isReady() && !busy && forcedMode && !firstDownloadMode);
}

// ---------------------------------------------------------------- pressing

int gfkSubmitUpdate::pressed(int id, int)
{
    // The conditions repeat those of showItems, so a press on a hidden control does nothing.
    if (id == mainButton && isReady() && !busy && !isUpToDate()) {
        // busy is set before the exchange and stays set, which keeps the main button and the later
        // link hidden afterwards.
        busy = true;
        // A submit finishes inside this call. An update only sends its requests here, and idleTick
        // then receives the files.
        runExchange();
        showItems();
        // isReady is checked after the exchange, so the game is dropped only when the update
        // request met no error.
        if (updateMode && store && store->gameInfo && isReady()) {
            // The game is dropped while the page goes on downloading into its folder: the page
            // keeps what it needs, and what is not yet on the server is saved first.
            setCredentials(getUserName(), getPassword());
            setGame(getFolder(), getClubId(), getGameNumber());
            // Work not yet on the server is written out before the page asks for the game to be
            // left.
            store->saveUnsentWork();
            return pageCode::leaveGame;
        }
        return pageCode::noChange;
    }
    // The later link leaves without downloading, saving unsent work first when a game is loaded.
    if (id == laterBand && isReady() && !busy && forcedMode && !firstDownloadMode) {
        if (store && store->gameInfo) store->saveUnsentWork();
        return pageCode::leaveAndLogInAgain;
    }
    if (id == continueButton && finished) return pageCode::logInAgain;
    return pageCode::noChange;
}

// ---------------------------------------------------------------- the exchange

void gfkSubmitUpdate::setError(const std::string& message, int errorNumber, bool downloadError)
{
    // For example, setError("Socket", 10) stores "Socket(errno:10)", with no space before the
    // bracket.
    showError(message + "(errno:" + std::to_string(errorNumber) + ")", downloadError);
}

void gfkSubmitUpdate::showError(const std::string& text, bool downloadError)
{
    // While retries remain, a download error leaves the text and the status untouched, so the next
    // attempt runs silently.
    if (downloadError && retryCount < maxRetries) return;
    errorText = text;
    if (errorText.size() > errorTextLimit) errorText.resize(errorTextLimit);
    statusCode = statusError;
    showItems();
}

void gfkSubmitUpdate::setErrorWithCode(const std::string& message, int32_t code)
{
    // Unlike showError, this is never suppressed by retries. It writes " (error:0)" with a space,
    // for example.
    errorText = message + " (error:" + std::to_string(code) + ")";
    if (errorText.size() > errorTextLimit) errorText.resize(errorTextLimit);
    statusCode = statusError;
    showItems();
}

// Only 'A' and 'R' let the exchange go on. 'D' and 'U' stop it without an error text: 'D' shows
// the deadline lines, and 'U' shows the unavailable panel.
bool gfkSubmitUpdate::applyReplyLetter(int letter)
{
    switch (letter) {
    case 'A':
    case 'R': return true;
    case 'B':
        refusedLogin = true;
        setError("Login Failed");
        break;
    case 'D': deadlinePassed = true; break;
    case 'O':
        oldVersion = true;
        setError("Old Version");
        break;
    case 'U':
        serverUpdating = true;
        statusCode = statusUnavailable;
        break;
    default: setError("External Server Error(2012039)"); break;
    }
    showItems();
    return false;
}

std::string gfkSubmitUpdate::appendRetryDigit(std::string text) const
{
    // Counts 0 to 9 are sent as their own digit, and anything above 9 is sent as '1'. Because
    // retryPhase stops once the count exceeds 3, only 0 to 3 are sent in practice.
    text += static_cast<char>('0' + (retryCount > 9 ? 1 : retryCount));
    return text;
}

void gfkSubmitUpdate::closeLink()
{
    // A half-received file is dropped before the link is closed, so a later slice starts with a
    // new file header.
    currentFile.reset();
    if (link.isConnected()) link.close(stageConnected);
}

void gfkSubmitUpdate::connect(bool& connected)
{
    // errno is not cleared here. The connect is relied on to leave its own number, as the existing
    // note says.
    const int stage = link.connect(submitPort);
    const int number = errno;   // the connect leaves its own number here
    connected = stage == stageConnected;
    if (connected) return;
    // The stage reached is passed to close, and the failing stage picks the word shown: library
    // start-up, socket or connect.
    link.close(stage);
    setError(stage == stageLibraryFailed ? "WSAStartup" : stage == stageSocketFailed ? "Socket" : "Connect", number);
}

void gfkSubmitUpdate::runExchange()
{
    bool connected = false;
    connect(connected);
    // An error already set, or one set during the connect, stops the exchange before any request
    // is sent.
    if (!connected || !isReady()) return;
    // The submit path closes the link whatever its outcome.
    if (!updateMode) {
        submit();
        closeLink();
        return;
    }
    // In update mode the link stays open only while files are announced and awaited.
    requestUpdate();
    // An exchange error keeps no connection; announced files keep it for the idle ticks.
    if (downloadState != downloading) closeLink();
}

bool gfkSubmitUpdate::receiveReply(const char* headerTag, const char* letterTag, const char* badHeader,
                                   const char* badDigit, int& letter)
{
    // Bytes left over from an earlier exchange are dropped before the reply header is read.
    link.clearBuffer();
    std::string error;
    // Three outcomes are possible: a lost connection shows the receive's own text, a malformed
    // header shows badHeader, and any digit other than 3 shows badDigit.
    const int digit = receiveReplyHeader(link, headerTag, &error);
    if (digit == replyLost) {
        showError(oneLine(error));
        return false;
    }
    if (digit == replyMalformed || digit != 3) {
        setError(digit == replyMalformed ? badHeader : badDigit);
        return false;
    }
    // On success the letter stays in the buffer, and the caller consumes its byte after judging
    // it.
    letter = receiveStatusLetter(link, letterTag, &error);
    if (letter == replyLost) {
        showError(oneLine(error));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- submit

// The actions of the returned sheet join the turn sheet as sent ones, except where the manager
// has since made an unsent one that would replace: his newer choice stays. Each returned action
// is either queued or deleted once, here or by the queue.
bool gfkSubmitUpdate::mergeReturnedSheet()
{
    turnSheet returned;
    // A missing or unreadable sheet makes submit report its file error.
    if (!returned.load(getFolder() + returnedSheetName)) return false;
    qvAction* list = returned.getActions();
    // The list is taken out of returned before the loop. From then on each action belongs to this
    // loop until it is queued or deleted.
    returned.setKeepActions(true);
    returned.setActions(nullptr);
    while (list) {
        qvAction* a = list;
        // The action is cut from the rest of the list so that only it is queued or deleted.
        list = a->next;
        a->next = nullptr;
        // Returned actions count as already sent, so the conflict scan never matches one of them
        // against another.
        a->setSubmitted(true);
        bool newerLocal = false;
        // Only unsent local actions are compared, and the scan stops at the first conflict found.
        for (const qvAction* local = store->turnSheetActions; local && !newerLocal; local = local->next)
            newerLocal = !local->isSubmitted() && store->actionsConflict(a, local);
        if (newerLocal)
            delete a;
        else
            store->addAction(a, true);
    }
    return true;
}

// An action whose text the stream cannot carry never goes into the upload: it travels with the
// turn sheet, and the page names it.
void gfkSubmitUpdate::keepUnsendableForSheet()
{
    // A pointer to the link field lets an action be unhooked in place. On a keep the walk moves to
    // the next field; on a removal it stays on the same field, which now holds the successor.
    qvAction** link = &store->uploadActions;
    while (*link) {
        qvAction* a = *link;
        // An empty upload text marks an action the stream cannot carry.
        if (!uploadTextOf(*a).empty()) {
            link = &a->next;
            continue;
        }
        *link = a->next;
        a->next = nullptr;
        unsentActions.push_back(describeAction(*a));
        // Moved actions go to the end of the turn sheet's list, behind the existing ones.
        store->turnSheetActions = appendAction(store->turnSheetActions, a);
    }
    // The sheet is handed the list head again, since appending to an empty list yields a new head.
    if (store->turnSheet) store->turnSheet->setActions(store->turnSheetActions);
}

void gfkSubmitUpdate::submit()
{
    // Every later step reads the game info and the own club.
    if (!store || !store->gameInfo || !store->ownClub) {
        setError("No game loaded");
        return;
    }
    std::string request;
    buildRequestHeader(request, requestSubmit);
    request = appendRetryDigit(request);
    // Week and season are sent as three digits each: week 7 of season 12 becomes "007012". They
    // come after the login fields, as the last part of the request.
    char weekSeason[16];
    std::snprintf(weekSeason, sizeof weekSeason, "%03d%03d", store->gameInfo->getWeek() % 1000,
                  store->gameInfo->getSeason() % 1000);
    // Made before the login fields are appended, so the number reflects either that step or the
    // send.
    const callErrorNumber sendNumber;
    if (!dataTransfer::appendLoginFields(request, getClubId(), getGameNumber(), getUserName(), getPassword()) ||
        link.sendText(request + weekSeason) < 0) {
        setError("SendComp", sendNumber.take());
        return;
    }
    int letter = 0;
    if (!receiveReply("RecvComp", "RecvCompSubmit", "ServerCompFAILEDSubmit", "ServerComp2Submit FAILED", letter))
        return;
    // A 'D' reply ends the submit here, with the deadline lines shown instead of an error.
    if (!applyReplyLetter(letter)) return;
    // Removes the accepted letter so that what follows starts at the file header.
    link.consume(1);

    // 'R' means the server has a sheet to return. It is merged before the local sheet is saved and
    // sent.
    if (letter == 'R') {
        std::string error;
        if (!link.receiveFileHeader("Error 2118127B", &error)) {
            showError(oneLine(error));
            return;
        }
        const callErrorNumber fileNumber;
        if (!link.receiveFile(getFolder(), returnedSheetName) || !mergeReturnedSheet()) {
            setError("Error 19181207", fileNumber.take());
            return;
        }
    }
    // Unsendable actions move into the turn sheet before it is saved, so they travel inside the
    // file sent next.
    keepUnsendableForSheet();
    const callErrorNumber saveNumber;
    if (!store->saveTurnSheet()) {
        setError("Failed to save TS", saveNumber.take());
        return;
    }
    const callErrorNumber sheetSendNumber;
    // The sheet file name is built from the club id: club 42 sends "TS42.RFC" from the game
    // folder.
    if (link.sendFile("TS" + std::to_string(store->ownClub->getId()) + ".RFC", getFolder()) != fileSent) {
        setError("transferFile FAILED", sheetSendNumber.take());
        return;
    }
    // Receives until at least four bytes are buffered, which is the length of the confirmation.
    while (link.getFill() < 4) {
        std::string error;
        if (!link.receive("RecvSubmitRet", &error)) {
            showError(oneLine(error));
            return;
        }
    }
    if (link.received().compare(0, 4, "AAAA") != 0) {
        setError("External Server error(ConfSub)");
        return;
    }
    const callErrorNumber markNumber;
    // The sheet is marked as submitted only after the server confirms it. The game info is saved
    // after that.
    if (!store->markTurnSheetSubmitted()) {
        setError("Error saving TS(2)", markNumber.take());
        return;
    }
    const callErrorNumber infoNumber;
    if (!store->gameInfo->save()) {
        setError("Error saving QVGI", infoNumber.take());
        return;
    }
    // The upload's outcome goes into uploadResult rather than the status, so a failed upload
    // leaves the page ready and is told on the actions line.
    uploadAndSync();
    // A submit has a single step, so the bar is shown full.
    progress.total = 1;
    progress.advance(1);
    submitted = true;
    showItems();
}

// The waiting actions go up in batches; only those the server took are dropped, the others wait
// for the next submit. Then one sync on this thread, with no worker beside it.
void gfkSubmitUpdate::uploadAndSync()
{
    // Background syncing is switched off and stopped, so the sync below runs alone.
    store->syncEnabled = false;
    store->stopSync();
    // Actions received so far are merged before the upload texts are collected.
    mergeReceivedActions(*store);
    std::vector<std::string> texts;
    // The texts are gathered in list order, which is the order the head-drop loop below relies on.
    for (const qvAction* a = store->uploadActions; a; a = a->next) texts.push_back(uploadTextOf(*a));
    int32_t sent = 0;
    uploadResult = uploadActions(newSyncParameters(*store), texts, sent);
    // The first sent actions are deleted from the head of the list. With 5 texts and sent = 3, the
    // first three go and two wait for the next submit.
    for (int32_t i = 0; i < sent && store->uploadActions; ++i) {
        qvAction* a = store->uploadActions;
        store->uploadActions = a->next;
        a->next = nullptr;
        delete a;
    }
    // The remaining queue is written out, so actions not taken survive a restart.
    store->writeUploadActions();
    runSyncHere(*store);
    mergeReceivedActions(*store);
    if (const gameInfo* info = store->gameInfo) {
        // Both action lists are pruned against the current week, season and season length after
        // the sync.
        store->generalActions = pruneActions(store->generalActions, info->getWeek(), info->getSeason(),
                                             info->getWeeksPerSeason());
        store->auctionActions = pruneActions(store->auctionActions, info->getWeek(), info->getSeason(),
                                             info->getWeeksPerSeason());
    }
    // Background syncing resumes once the list edits are done.
    store->syncEnabled = true;
}

// ---------------------------------------------------------------- update request

void gfkSubmitUpdate::requestUpdate()
{
    // The counts are reset for every request, so a retry or phase two counts from zero.
    receivedFiles = 0;
    expectedFiles = 0;
    const std::string folder = getFolder();
    // Flags are captured only once, in phase one. Retries and phase two keep the values from
    // before any file was replaced, and downloadSlice writes them back into a newly received game
    // info file.
    if (!flagsKept && !secondPhase) {
        // A loaded game's flags may be newer than its file (work of this session).
        if (store && store->gameInfo && store->gameInfo->getFolder() == folder) {
            keptFlags = store->gameInfo->getClientFlags();
            flagsKept = true;
        } else {
            flagsKept = readClientFlags(folder, keptFlags);
        }
    }
    resetDownloadStatus(folder);

    std::string request;
    // The global request code, not this method.
    buildRequestHeader(request, ::requestUpdate);
    request = appendRetryDigit(request);
    const callErrorNumber sendNumber;
    if (!dataTransfer::appendLoginFields(request, getClubId(), getGameNumber(), getUserName(), getPassword()) ||
        link.sendText(request) < 0) {
        setError("SendComp(Upd)", sendNumber.take());
        return;
    }
    int letter = 0;
    if (!receiveReply("ClientComp", "RecvCompChkAct", "ServerCompFAILED", "ServerComp2 FAILED", letter)) return;
    // An 'R' is mapped to 0 because an update expects no returned sheet, so it ends up as the
    // external server error.
    if (letter != 'A') {
        applyReplyLetter(letter == 'R' ? 0 : letter);
        return;
    }
    link.consume(1);

    std::vector<std::string> names;
    std::string fileRequest;
    // Phase one asks with kind 1 and no names. Phase two asks with kind 2 and names each wanted
    // file, and a failure to build that list ends the exchange with its own text.
    if (!secondPhase) {
        buildFileRequest(fileRequest, 1);
    } else {
        phaseTwoRequest wanted = buildPhaseTwoRequest(folder, getClubId());
        if (!wanted.error.empty()) {
            errorText = wanted.error.size() > errorTextLimit ? wanted.error.substr(0, errorTextLimit) : wanted.error;
            statusCode = statusError;
            showItems();
            return;
        }
        names = std::move(wanted.names);
        buildFileRequest(fileRequest, 2);
        for (const std::string& name : names) appendFileName(fileRequest, name);
    }
    appendEndWord(fileRequest);
    const callErrorNumber requestNumber;
    if (link.sendText(fileRequest) < 0) {
        setError("Send REQ", requestNumber.take());
        return;
    }
    int32_t end;
    // Receives until the file count's end is buffered; a lost connection shows the receive's text.
    while ((end = findFileCountEnd(link.received())) < 0) {
        std::string error;
        if (!link.receive("FileCount", &error)) {
            showError(oneLine(error));
            return;
        }
    }
    const int32_t count = readFileCount(link.received(), end);
    if (count < 0) {
        setError("FileCount");
        return;
    }
    // Only the count is consumed, so any file data already buffered stays for the first slice.
    link.consume(static_cast<std::size_t>(end));
    // The server's count plus the named files. For example, a count of 2 with 4 names expects 6
    // files.
    expectedFiles = count + static_cast<int32_t>(names.size());
    if (!secondPhase) progress.total = expectedFiles + progressStepsAfterPhaseOne;
    if (expectedFiles > 0) {
        // The files are received later, in slices, by idleTick on the still-open link.
        downloadState = downloading;
    } else {
        // Nothing announced: no download can ever complete, so the page says so instead of
        // waiting for ever (the first download has no other way out).
        setErrorWithCode("The server has no data to download", 0);
    }
}

bool gfkSubmitUpdate::inflatePartFive()
{
    // An empty text means success. Any other text becomes the error shown, without the retry
    // suppression.
    const std::string error = inflatePart(getFolder(), 5);
    if (error.empty()) return true;
    errorText = error;
    statusCode = statusError;
    showItems();
    return false;
}

// ---------------------------------------------------------------- download slices

void gfkSubmitUpdate::idleTick()
{
    // Before activate nothing is received or drawn.
    if (!active) return;
    const uint32_t began = platform::milliseconds();
    const bool downloadingNow = downloadState == downloading && receivedFiles < expectedFiles;
    // The first tick of a download only moves the bar and returns.
    if (downloadingNow && progress.getProgress() == 0) {
        // The bar moves before the first blocking receive, on the next tick.
        progress.advance(1);
        return;
    }
    // The order matters: a slice that completes the last file lets finishPhase run on the same
    // tick, and a failure in the slice is retried on the same tick.
    if (downloadingNow) downloadSlice(began);
    if (downloadState == done && link.isConnected()) finishPhase();
    if (downloadState == failed) retryPhase();
    if (downloadState == givenUp && link.isConnected()) closeLink();
}

void gfkSubmitUpdate::failDownload(const std::string& text)
{
    // The partial file is dropped, so the retry asks for a fresh header. The error text stays
    // hidden while retries remain.
    currentFile.reset();
    showError(text, true);
    downloadState = failed;
}

void gfkSubmitUpdate::downloadSlice(uint32_t began)
{
    const std::string folder = getFolder();
    bool firstPass = true;
    while (downloadState == downloading && receivedFiles < expectedFiles) {
        // A new file starts with its header; the contents may then arrive over several slices.
        if (!currentFile) {
            currentFile.reset(new fileTransferInfo);
            std::string error;
            if (!link.receiveFileHeader("GetFiles2018127", &error)) {
                failDownload(oneLine(error));
                return;
            }
        }
        const callErrorNumber fileNumber;
        if (!link.continueFile(*currentFile, folder, nullptr)) {
            // A refused own file gets the refusal text rather than an errno, since no call failed.
            if (currentFile->ownFileRefused)
                failDownload(refusalOf(*currentFile));
            else
                failDownload("getFileMPRHEAD(errno:" + std::to_string(fileNumber.take()) + ")");
            return;
        }
        if (currentFile->isComplete()) {
            const callErrorNumber saveNumber;
            // Each complete file is saved before it is counted.
            if (!currentFile->save()) {
                failDownload("errorSave192889(errno:" + std::to_string(saveNumber.take()) + ")");
                return;
            }
            // A received game info file gets the flags from before the download written back into
            // it.
            if (flagsKept && isGameInfoFileName(currentFile->displayName)) {
                const callErrorNumber keepNumber;
                if (!keepClientFlags(folder, keptFlags)) {
                    failDownload("errorSave192889(errno:" + std::to_string(keepNumber.take()) + ")");
                    return;
                }
            }
            currentFile.reset();
            // Phase two keeps the bar's remaining steps equal to the files still to come. With a
            // total of 33, progress 26, 6 expected and 2 received, stillExpected is 3, so the bar
            // advances to 30.
            const int32_t stillExpected = expectedFiles - receivedFiles - 1;
            if (secondPhase) {
                while (progress.total - progress.getProgress() > stillExpected && progress.getProgress() < progress.total)
                    progress.advance(1);
            } else {
                progress.advance(1);
            }
            // Reaching the count ends the phase; finishPhase closes the link on this tick.
            if (++receivedFiles >= expectedFiles) downloadState = done;
        }
        if (firstPass) {
            firstPass = false;
            // The dot animation moves once per slice and cycles through 0 to 5.
            if (++animation > 5) animation = 0;
        }
        // Unsigned subtraction keeps the elapsed time correct even when the millisecond counter
        // wraps.
        if (platform::milliseconds() - began > static_cast<uint32_t>(sliceLimitMs)) return;
    }
}

void gfkSubmitUpdate::finishPhase()
{
    // Each phase uses its own connection, closed here before the check or before phase two
    // connects again.
    closeLink();
    // A phase whose files do not add up counts as a failed download and is retried like one.
    if (!isDownloadComplete(getFolder())) {
        setError("Wrong status (0914039)", 0, true);
        downloadState = failed;
        return;
    }
    if (!isReady()) return;
    // After phase one the bar position is kept as the point retries return to, and phase two
    // starts at once on a new connection.
    if (!secondPhase) {
        phaseOneProgress = progress.getProgress();
        secondPhase = true;
        downloadState = idle;
        runExchange();
        return;
    }
    // The page is finished only after part five is inflated, which is what shows the continue
    // button.
    if (inflatePartFive()) finished = true;
    showItems();
}

void gfkSubmitUpdate::retryPhase()
{
    closeLink();
    ++retryCount;
    // The bar goes back to where the failed phase started: 0 in phase one, phaseOneProgress in
    // phase two.
    progress.setCount(secondPhase ? phaseOneProgress : 0);
    // Past the limit the page stops trying. The last error is already shown, because showError no
    // longer suppresses it at that count.
    if (retryCount > maxRetries) {
        downloadState = givenUp;
        showItems();
        return;
    }
    downloadState = idle;
    runExchange();
}

// ---------------------------------------------------------------- drawing

void gfkSubmitUpdate::drawPage(int pass)
{
    const bool ready = isReady();
    const bool upToDate = isUpToDate();
    // Forced mode draws no panel header.
    if (!forcedMode)
        drawPanelHeader(pass, headerX, getClampedWidth() - left - headerX - 20, height - (topOffset + headerY), false,
                        neutralColourIndex, "", 0);
    // The bar is hidden once the page is up to date or the sync result is unusable.
    if (!upToDate && syncOk) progress.draw(pass, height, 0);
    // The flat box behind the refusal's explanation.
    if (pass == drawPass::fill && !ready && syncOk && (refusedLogin || oldVersion))
        drawQuad(65.0f, float(height - (topOffset + 276)), 400.0f, 60.0f, false);
    if (pass == drawPass::sprites) drawSprites();
    if (pass == drawPass::text) drawTexts();
}

void gfkSubmitUpdate::drawSprites() const
{
    const bool ready = isReady();
    // Sprites are placed by their distance down from the top offset.
    const float y0 = float(height - topOffset);
    // With animation at 3, the first three dots use sprite 30 and the last two use sprite 31.
    if (updateMode && ready && busy && !finished)
        for (int i = 0; i < 5; ++i) drawSprite(1, i < animation ? 30 : 31, float(200 + 20 * i), y0 - 162, 16);
    if (isUpToDate() && ready) drawSprite(6, 3, 62, y0 - 100, 32);
    // One tick sits next to the sheet line. A second tick is drawn only when every action was
    // sent.
    if (submitted) {
        drawSprite(1, 24, 68, y0 - 169, 16);
        if (uploadResult == 0 && unsentActions.empty()) drawSprite(1, 24, 68, y0 - 194, 16);
    }
    // The error icon stands lower when the sync itself failed before a submit.
    if (!ready && syncOk)
        drawSprite(11, 1, 62, y0 - 138, 64);
    else if (!ready && !submitted)
        drawSprite(11, 1, 55, y0 - 88, 64);
}

void gfkSubmitUpdate::drawTexts() const
{
    const bool ready = isReady();
    const bool upToDate = isUpToDate();
    // Each flag decides whether its row is drawn; dynamic holds the text of rows that have no
    // fixed one.
    bool shown[textCount] = {};
    const char* dynamic[textCount] = {};
    // Declared at function scope because dynamic keeps pointers into these strings until the draw
    // loop below.
    std::string notAll, title;
    if (updateMode) {
        if (firstDownloadMode) {
            shown[welcome] = shown[beforePlaying] = shown[pleaseUpdate] = true;
        } else {
            if (forcedMode) {
                shown[deadlineExpired] = true;
            } else {
                shown[updateTitle] = true;
                dynamic[updateTitle] = newDataOnServer || receivedFiles > 0 ? "Update data" : "Connection status";
            }
            // The forced layout uses the centred line under the title; the normal layout uses the
            // line under the header bar.
            if (!upToDate) shown[forcedMode ? newDataCentred : newDataLeft] = true;
            if (upToDate && ready) shown[connected] = shown[nextDeadline] = true;
        }
    } else {
        shown[submitTitle] = true;
        shown[pleaseSubmit] = syncOk && !busy;
    }
    // Set by a 'D' reply, so all three lines appear together.
    if (deadlinePassed) shown[deadlinePassedLine] = shown[sheetNotSubmitted] = shown[actionsNotSubmitted] = true;
    if (submitted) {
        shown[sheetSubmitted] = true;
        // Full success needs both an upload result of 0 and no unsent actions. Otherwise one line
        // tells which part failed.
        if (uploadResult == 0 && unsentActions.empty()) {
            shown[actionsSubmitted] = true;
        } else {
            shown[actionsNotAllSubmitted] = true;
            notAll = uploadResult == 0 ? "Player actions submitted, except those below"
                                       : "Player actions could not be submitted (error:" + std::to_string(uploadResult) + ")";
            dynamic[actionsNotAllSubmitted] = notAll.c_str();
        }
    }
    if (ready && !busy && forcedMode && !firstDownloadMode) shown[updateLater] = shown[updateLaterHint] = true;
    // The status panel appears only when the sync works, so it never overlaps the not-connected
    // lines.
    if (!ready && syncOk) {
        shown[statusTitle] = shown[errorLine] = true;
        dynamic[statusTitle] = serverUpdating ? "Game unavailable" : "Error";
        dynamic[errorLine] = errorText.c_str();
        if (refusedLogin) shown[causes] = shown[accountExpired] = shown[passwordChanged] = true;
        if (oldVersion) shown[oldVersionLine] = shown[oldVersionUpdate] = shown[oldVersionWhere] = true;
        if (serverUpdating) shown[updatingLine] = shown[tryAgainLine] = true;
    }
    // Once the week went up, its outcome stands where the panel would: a sync that failed with
    // the upload is told by the actions' line.
    if (!syncOk && !submitted) {
        // The error code line shows syncErrorLine, which refreshSyncState built.
        shown[notConnected] = shown[noConnection] = shown[errorCodeLine] = shown[contactSupport] = true;
        dynamic[errorCodeLine] = syncErrorLine.c_str();
    }

    for (const textRow& row : textLayout) {
        if (!shown[row.id]) continue;
        const char* text = row.text ? row.text : dynamic[row.id];
        // A row whose text is null or empty is skipped even when it is shown.
        if (!text || !*text) continue;
        // Rows give their distance below the top, so with a height of 600 and an offset of 20 the
        // welcome line's y becomes 600 - (20 + 45) = 535.
        const int y = height - (topOffset + row.y);
        // The error text varies, so it is centred over the progress bar's width instead of using a
        // measured centredX.
        if (row.id == errorLine)
            drawTextCentered(text, progressWidth, y, row.font, progressX);
        else if (row.x == centred)
            drawText(text, centredX[row.id], y, row.font);
        else
            drawText(text, row.x, y, row.font);
    }
    // At most six unsent actions are listed, 18 pixels apart, starting at 230 below the top
    // offset.
    if (submitted)
        for (std::size_t i = 0; i < unsentActions.size() && i < unsentLinesShown; ++i)
            drawText(unsentActions[i].c_str(), unsentX, height - (topOffset + unsentY + unsentStep * int(i)), 8);
}
