#pragma once
// The sign-up wizard (page code 970): the manager fills in a form, the client checks every field
// and asks the server whether the user name is free (the answer brings the lists of games and of
// available teams, "QVGO.RFC" and "QVAVT.RFC", saved in the working folder under those names),
// the manager picks a game, a country and a team, the team is reserved, and on confirmation the
// server adds the user and the client makes the new game's folder awaiting activation. A link
// goes back to the login page (971); the last step hands the new credentials to it (972).
//
// Every server exchange runs on port 3493 on a connection of its own, inside the click handler.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/pageForm.h"

class availableTeams;
class dataTransfer;
class flagg;
class gameOverview;

// ---- Field checks -----------------------------------------------------------------------------

// The form's fields, in the order their error texts are kept.
enum signUpField : int {
    nameField,
    emailField,
    confirmEmailField,
    nationalityField,
    userNameField,
    passwordField,
    confirmPasswordField,
    signUpFieldCount,
};

struct signUpForm {
    std::string name, email, confirmEmail;
    int32_t nationality = 0;   // nation id; 0 none chosen
    std::string userName, password, confirmPassword;
};
using signUpErrors = std::array<std::string, signUpFieldCount>;

// Letters, digits, '-', '.', '@', '_' and, when allowed, single spaces.
bool checkNameChars(const std::string& text, bool spacesAllowed);
// At least three characters, no leading space, '-', '.' or '_', no runs of equal characters that
// make a name a mere pattern.
bool checkNamePattern(const std::string& text);
// One '@', a '.' after it, no spaces, control characters or ':' to '?' and '[' to '^'.
bool checkEmail(const std::string& text);
// Checks every field without the server and gives each failing field its text (the others ""):
// true when every field passed.
bool validateSignUp(const signUpForm& form, signUpErrors& errors);

// ---- The page ---------------------------------------------------------------------------------

class gfkNewUser : public pageForm {
public:
    // signUpState
    enum state : int {
        form = 1,
        gameChoice = 2,
        countryChoice = 3,
        teamChoice = 4,
        confirmation = 5,
        nameTaken = 6,
        teamTaken = 7,
        created = 8,
        failed = 99,   // final
    };

    gfkNewUser();
    ~gfkNewUser() override;

    void activate() override;

    // What the router reads when the page answered 972.
    std::string getUserName();
    std::string getPassword();

    // For tests.
    int getSignUpState() const { return signUpState; }
    const std::string& getPageError() const { return pageError; }
    const signUpErrors& getFieldErrors() const { return fieldErrors; }

protected:
    int pressed(int id, int value) override;
    int pressedElsewhere(int x, int y) override;
    int keyPressed(const keyEvent& key) override;
    void drawPage(int pass) override;
    void drawPageLayer(int pass) override;
    void hoverPage(int which, int x, int y) override;

private:
    struct gameRow {
        gameOverview* game = nullptr;
        std::string texts[6];
        int teams = 0;
    };
    struct countryCell {
        int32_t nation = 0;
        int32_t divisions = 0;
        int32_t teams = 0;
        std::string name, divisionsText, teamsText;
        int nameX = 0, divisionsX = 0, teamsX = 0;   // centred in the cell
    };
    struct teamRow {
        std::string name, division;
        int32_t clubId = 0, gameNumber = 0;
    };

    void buildNationalityList();
    int next();
    signUpForm typedForm();
    void loadGames();
    void chooseGame(gameOverview* game);
    void setSignUpState(int newState);
    void showState();
    void layOutGameRows();
    void layOutTeamRows();
    void chooseTeam(std::size_t index);
    void confirmBack();
    void createAccount();
    void changeUsername();
    bool createGameFolder();
    void fail(const std::string& text);
    void blockFieldsWhileListOpen();
    void moveFocusAlongFields();

    // The exchanges; each returns the server's letter or exchangeFailed (the page in state 99).
    // onOwnConnection runs one on a connection of its own.
    int connect(dataTransfer& link);
    template <class Run>
    int onOwnConnection(Run run);
    int checkUsername();
    int refreshAvailableTeams();
    int reserveTeam(char letter);
    int addUser();

    std::string fieldText(int id);
    std::string workingPath(const char* name) const;
    int firstShownRow(int scrollId);
    int gameAt(int x, int y) const;
    int countryAt(int x, int y);
    int teamAt(int x, int y);

    int signUpState = form;
    gameOverview* games = nullptr;
    int gameCount = 0;
    gameOverview* chosenGame = nullptr;
    std::vector<gameRow> gameRows;
    std::vector<countryCell> countries;
    std::vector<std::unique_ptr<flagg>> flags;   // one per country of the chosen game, in list order
    int chosenCountry = -1;
    availableTeams* teams = nullptr;
    std::vector<teamRow> teamRows;
    teamRow chosenTeam;
    signUpErrors fieldErrors;
    std::string pageError;
    int lastStage = 0;
    bool cameBackFromNameTaken = false;

    // Texts of the state, made when it is entered.
    std::string panelTitle;
    std::string stateLines[5];
    int gameColumnX[6] = {};
    int teamColumnX[2] = {};
};
