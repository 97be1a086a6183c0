#pragma once
// The login page, the program's first page and the one the router returns to when the manager
// leaves a game. It asks for the user name and password, checks them with the server (which
// also refreshes one game folder with its identity file per game of the account), finds the
// account's games by reading the identity files under the working folder, lets the manager pick
// one and hands it to the router with page code 1. It also activates an account awaiting its
// activation code, has the login details mailed, and shows the errors that end a login attempt,
// those the router finds after login included (missing game files, an old program version).
//
// Every server exchange runs on port 3493 on a connection of its own, inside the click handler.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/pageForm.h"

class dataTransfer;

class gfkLogin : public pageForm {
public:
    // loginState
    enum state : int {
        loginForm = 1,
        gameChoice = 2,
        activation = 3,
        recovery = 4,
        refused = 6,
        failed = 7,              // final: no control of the page reacts any more
        activationRefused = 8,
        recoveryResult = 9,
    };
    // errorKind, shown in state failed
    enum errorKind : int {
        noError = 0,
        memberStatus = 7,
        connectionFailed = 8,
        unexpected = 9,
        oldVersion = 10,
    };

    // One game of the account, as the identity files under the working folder list them.
    struct gameEntry {
        int32_t clubId = 0;
        int32_t gameNumber = 0;
        int32_t kind = 0;            // identityKind (store/IDfil.h)
        bool dataMissing = false;
        std::string displayText;     // the club's name, "ACCOUNT NOT ACTIVATED" or "DATA NOT DOWNLOADED"
        std::string gameName;        // " " in the two status cases
        std::string folder;          // working folder, the folder's name and "/"
        std::string rowText;         // "Game " and the game's name, as the list shows it
    };

    gfkLogin();
    ~gfkLogin() override;

    void activate() override;

    // ---- What the router uses -------------------------------------------------------------
    // Puts both texts into the login fields and goes on as after an accepted login without asking
    // the server (right after a sign-up): a single game awaiting activation opens the activation
    // form, several the game list; a single active game is an error of member status.
    void loginWith(const std::string& userName, const std::string& password);
    // The error state with the text as its line (an error the router found after login).
    void setErrorText(const std::string& text);
    // The error state telling that this program is older than the game needs.
    void showOldVersion(int major, int minor, int release, int neededMajor, int neededMinor, int neededRelease);
    std::string getUserName();
    std::string getPassword();
    // The selected game, read by the router when the page answered page code 1.
    const std::string& getSelectedFolder() const { return selected.folder; }
    int32_t getSelectedClubId() const { return selected.clubId; }
    int32_t getSelectedGameNumber() const { return selected.gameNumber; }
    bool isJustActivated() const { return justActivated; }
    bool isSelectedDataMissing() const { return selected.dataMissing; }

    // ---- For tests ------------------------------------------------------------------------
    int getLoginState() const { return loginState; }
    int getErrorKind() const { return shownError; }
    const std::vector<gameEntry>& getGames() const { return games; }

    // Lists the account's games from the identity files under the working folder that match
    // the typed user name (any case) and password; true when at least one was listed.
    bool scanGameFolders();

protected:
    int pressed(int id, int value) override;
    int pressedElsewhere(int x, int y) override;
    int keyPressed(const keyEvent& key) override;
    void drawPage(int pass) override;
    void hoverPage(int which, int x, int y) override;

private:
    int logIn();
    // A stage code other than connected puts the page in the error state.
    int connect(dataTransfer& link);
    int runLoginCheck();
    int chooseGame();
    int openSelectedGame();
    void selectGame(std::size_t index);
    void resetForm();
    int runActivation();
    void recoverPassword();
    void retypeActivation();
    void leaveRecoveryResult();

    void setState(int newState);
    void setError(int kind);
    void applyState();
    std::string fieldText(int id);
    void clearField(int id);
    void focusOnly(int id);
    // The first game row shown, and how many rows are shown.
    int firstShownGame();
    int shownGameRows() const;
    int gameRowAt(int x, int y);

    int loginState = loginForm;
    int shownError = noError;
    std::vector<gameEntry> games;
    gameEntry selected;
    bool justActivated = false;
    int lastStage = 0;
    int connectErrorNumber = 0;
    std::string lines[3] = {"NULL", "NULL", "NULL"};
    bool mailSent = false;
    bool accountExpired = false;

    // What the state shows, made when it is entered so that no frame builds a text.
    std::string title;
    std::string instruction[2];
    std::string stateLine;       // the line beside the warning sign of states 6 and 8
    std::string errorLines[3];   // the lines of the error state
    int gameTextX = 205;         // where the list's second column starts
    int gameListWidth = 310;
};
