#pragma once
// The submit and update page: sends the manager's week to the server (submit mode, page 950) or
// downloads the game's new files (update mode, page 951, and the login road's forced update and
// first download). Submit is one blocking exchange on a press (request 1 on port 3492, then the
// upload of the waiting actions and one sync); the update's request runs on the press, and its
// files arrive in slices of at most 500 ms in the idle ticks, in two phases, with retries.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gfx/charts.h"
#include "model/gameInfo.h"
#include "store/dataTransfer.h"
#include "ui/pageForm.h"

class gfkSubmitUpdate : public pageForm {
public:
    // statusCode values.
    static constexpr int32_t statusReady = 99999;
    static constexpr int32_t statusError = 4;
    static constexpr int32_t statusUnavailable = 5;
    // downloadState values.
    enum download : int32_t { idle = 1, downloading = 2, done = 3, failed = 4, givenUp = 5 };
    static constexpr int32_t noValue = -9999;

    gfkSubmitUpdate();
    ~gfkSubmitUpdate() override;

    // Router operations.
    void setUpdateMode();
    void setForcedUpdate();
    void setFirstDownload();
    void setCredentials(const std::string& userName, const std::string& password);
    void setGame(const std::string& folder, int32_t clubId, int32_t gameNumber);
    // The page's own value when one was set, else the bound store's.
    std::string getFolder() const;
    std::string getUserName() const;
    std::string getPassword() const;
    int32_t getClubId() const;
    int32_t getGameNumber() const;

    void activate() override;
    int setGeometry(int height, int width, int left) override;
    void preDraw() override { refreshSyncState(); }
    void idleTick() override;

    // The sync flags from the bound store's last sync (no store: ok, nothing new).
    void refreshSyncState();
    bool isReady() const;
    bool isUpToDate() const;

    // Connects on the submit port and runs the mode's exchange.
    void runExchange();
    void submit();
    void requestUpdate();
    bool inflatePartFive();
    // Applies a refusing reply letter; true for 'A' and 'R' (go on).
    bool applyReplyLetter(int letter);
    // The message, "(errno:", the error number of the call that failed (0 when none failed, as for
    // a wrong reply) and ")" become the error text. A download error is held back while fewer than
    // three retries have been made.
    void setError(const std::string& message, int errorNumber = 0, bool downloadError = false);
    void setErrorWithCode(const std::string& message, int32_t code);

    // State, for tests and the frame benchmark.
    bool isUpdateMode() const { return updateMode; }
    bool isForced() const { return forcedMode; }
    bool isFirstDownload() const { return firstDownloadMode; }
    int32_t getStatusCode() const { return statusCode; }
    const std::string& getErrorText() const { return errorText; }
    int32_t getDownloadState() const { return downloadState; }
    bool isBusy() const { return busy; }
    bool isFinished() const { return finished; }
    bool isSubmitted() const { return submitted; }
    bool isSecondPhase() const { return secondPhase; }
    int32_t getRetryCount() const { return retryCount; }
    int32_t getExpectedFiles() const { return expectedFiles; }
    int32_t getReceivedFiles() const { return receivedFiles; }
    bool isConnected() const { return link.isConnected(); }
    const progressBar& getProgressBar() const { return progress; }
    // What could not go to the server as an action, one description each.
    const std::vector<std::string>& getUnsentActions() const { return unsentActions; }
    int32_t getUploadResult() const { return uploadResult; }

protected:
    int pressed(int id, int value) override;
    void drawPage(int pass) override;

private:
    void layOut();
    void showItems();
    void connect(bool& connected);
    bool receiveReply(const char* headerTag, const char* letterTag, const char* badHeader, const char* badDigit,
                      int& letter);
    bool mergeReturnedSheet();
    void keepUnsendableForSheet();
    void uploadAndSync();
    void downloadSlice(uint32_t began);
    // A whole error text (a failed receive's carries the receive's own number).
    void showError(const std::string& text, bool downloadError = false);
    void failDownload(const std::string& text);
    void finishPhase();
    void retryPhase();
    void closeLink();
    void drawTexts() const;
    void drawSprites() const;
    std::string appendRetryDigit(std::string text) const;

    bool updateMode = false;
    bool forcedMode = false;
    bool firstDownloadMode = false;
    bool syncOk = true;
    bool newDataOnServer = false;
    int32_t syncResultShown = 0;
    int32_t statusCode = statusReady;
    std::string errorText;
    int32_t downloadState = idle;
    bool busy = false;
    bool finished = false;
    bool submitted = false;
    bool refusedLogin = false;
    bool oldVersion = false;
    bool serverUpdating = false;
    bool deadlinePassed = false;
    bool secondPhase = false;
    int32_t expectedFiles = 0;
    int32_t receivedFiles = 0;
    int32_t retryCount = 0;
    int32_t phaseOneProgress = 0;
    // The client's own flags of the game as they stood before the first request: the server's
    // game-info file replaces the folder's, and for the same week they go back into it.
    gameInfo::clientFlags keptFlags;
    bool flagsKept = false;
    int32_t animation = 0;
    int32_t topOffset = 20;
    int32_t xOffset = 0;
    std::string ownUserName, ownPassword, ownFolder;
    bool hasOwnCredentials = false;
    int32_t ownClubId = noValue;
    int32_t ownGameNumber = noValue;
    dataTransfer link;
    std::unique_ptr<fileTransferInfo> currentFile;
    bool active = false;
    progressBar progress;
    std::vector<std::string> unsentActions;
    int32_t uploadResult = 0;
    std::string syncErrorLine;
    int32_t centredX[32] = {};
};
