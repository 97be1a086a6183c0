#pragma once
// The game folders under the working folder ("M" + game number in at least three digits + club
// id), the identity file "QVIUP.RFC" that says whose folder it is, and the download marker that
// says whether the game's files arrived whole; and the names of the action files the store keeps
// in a game folder.
//
// The identity file keeps the user name and password packed with random keys into integer cells
// and the manager's name through the credential substitution, so that they cannot be read as
// plain text. That is a disguise, not encryption; the file is also readable by its owner only.
#include <cstdint>
#include <string>

constexpr const char* identityFileName = "QVIUP.RFC";
// The server's actions the client keeps between sessions, and its own actions not yet uploaded.
constexpr const char* pendingActionsFileName = "QVACTM.RFC";
constexpr const char* uploadActionsFileName = "QVACTU.RFC";
constexpr const char* downloadMarkerName = "DWNLDSTS.DAT";
constexpr int32_t downloadCompleteValue = 2009;

// Identity kinds.
enum identityKind : int32_t { kindOther = 0, kindActive = 1, kindAwaitingActivation = 2 };

class IDfil {
public:
    IDfil() = default;

    // Reads folderPath + "QVIUP.RFC" (folderPath ends with the separator); false, changing
    // nothing, when the file is missing, cut short or holds values its layout cannot have.
    bool read(const std::string& folderPath);
    // Writes "QVIUP.RFC" through a temporary name. With underWorkingFolder the folder is a game
    // folder's name under the working folder, else a path ending with the separator. False when
    // the file could not be written, or a credential is longer than 255 characters.
    bool write(const std::string& folder, bool underWorkingFolder);
    // Makes the game folder under the working folder and writes a new identity into it: 0 written,
    // 1 the folder could not be made, 2 the folder is there but the file could not be written.
    // Kind letter 'W' is awaiting activation, 'P' active, any other kindOther.
    int create(const std::string& userName, const std::string& password, const std::string& managerName,
               int32_t accountValue, char kindLetter, int32_t clubId, int32_t gameNumber);

    const std::string& getUserName() const { return userName; }
    const std::string& getPassword() const { return password; }
    const std::string& getManagerName() const { return managerName; }
    int32_t getAccountValue() const { return accountValue; }
    int32_t getKind() const { return kind; }
    int32_t getClubId() const { return clubId; }
    int32_t getGameNumber() const { return gameNumber; }
    void setActive() { kind = kindActive; }
    void setAccountValue(int32_t value) { accountValue = value; }

    static std::string buildPath(const std::string& folder, bool underWorkingFolder);

private:
    std::string userName;
    std::string password;
    std::string managerName;
    int32_t accountValue = 0;   // given by the server with each game; kept, not used
    int32_t kind = kindOther;
    int32_t clubId = 0;
    int32_t gameNumber = 0;
};

// "M%03d%d": game 5 and club 1234 give "M0051234".
std::string buildGameFolderName(int32_t gameNumber, int32_t clubId);
// Longer than four characters, 'M' first and digits in the second to fifth characters.
bool isGameFolderName(const std::string& name);

// The folder the game folders and the sign-up files live in, ending with the separator: the
// program's working folder, or the one a test set.
std::string workingFolder();
// Test seam; an empty folder returns to the program's working folder.
void setWorkingFolder(const std::string& folder);

// True when folder + "DWNLDSTS.DAT" holds the value 2009.
bool isDownloadComplete(const std::string& folder);
// Writes the marker 0 (a download is under way); false when it could not be written.
bool resetDownloadStatus(const std::string& folder);
