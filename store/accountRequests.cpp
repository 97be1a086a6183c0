// Sections: error texts - measures - login page exchanges - sign-up page exchanges
#include "store/accountRequests.h"

#include <cerrno>
#include <cstdio>

#include "store/IDfil.h"
#include "model/gameText.h"
#include "model/utility.h"

namespace {

// ---------------------------------------------------------------- error texts

// The login page's texts carry "%i" for an error number, some "%s" for a tag. The number is the
// one of the call that failed, taken right after it (0 when the reply itself was wrong), never
// whatever an earlier call left in errno.
std::string loginError(const char* format, int errorNumber, const char* tag = nullptr)
{
    // Text longer than 159 characters is cut short by snprintf. When a tag is given, the format
    // must take the %s before the %i.
    char line[160];
    if (tag)
        std::snprintf(line, sizeof line, format, tag, errorNumber);
    else
        std::snprintf(line, sizeof line, format, errorNumber);
    return line;
}

// The sign-up page's texts: the message, "(errno:", the error number and ")".
std::string signUpError(const char* message, int errorNumber)
{
    // For example, signUpError("getQVAVT", 2) gives "getQVAVT(errno:2)".
    return std::string(message) + "(errno:" + std::to_string(errorNumber) + ")";
}

// Sends a whole request: 0, or the send's error number (never 0 for a failed send).
int sendRequest(dataTransfer& link, const std::string& request)
{
    // errno is cleared first so that a value left by an earlier call is not reported. A failed
    // send that sets no errno gives EIO, so a failure never reads as 0.
    errno = 0;
    if (link.sendText(request) >= 0)
        return 0;
    return errno != 0 ? errno : EIO;
}

// Every account exchange runs on a fresh connection and ends by the exchange deadline.
void startExchange(dataTransfer& link)
{
    link.startDeadline(exchangeDeadlineMs());
}

// Scrambles a copy, so the caller's credentials stay as they were.
std::string scrambled(const std::string& text)
{
    std::string copy = text;
    scrambleText(copy);
    return copy;
}

// The login page's reply header: a failed receive leaves its own text.
bool readLoginReplyHeader(dataTransfer& link, const char* tag, std::string& errorText)
{
    // Drops whatever bytes are still buffered before the header is read. A malformed reply gets
    // the login text with number 0; any other negative status keeps the text the receive wrote.
    link.clearBuffer();
    int status = receiveReplyHeader(link, tag, &errorText);
    if (status == replyMalformed)
        errorText = loginError("ServerCompFAILED (%s) (ErrNo:%i)", 0, tag);
    return status >= 0;
}

bool readSignUpReplyHeader(dataTransfer& link, const char* tag, std::string& errorText)
{
    link.clearBuffer();
    int status = receiveReplyHeader(link, tag, &errorText);
    if (status == replyMalformed)
        errorText = signUpError("ServerCompFAILEDSubmit", 0);
    return status >= 0;
}

// Reads the file header first, then the file into folder under localName. errno is cleared just
// before the receive so the number reported is the receive's own.
bool receiveSignUpFile(dataTransfer& link, const char* localName, const char* failure,
                       const std::string& folder, std::string& errorText)
{
    if (!link.receiveFileHeader("RecvQVfiles", &errorText))
        return false;
    errno = 0;
    if (!link.receiveFile(folder, localName)) {
        errorText = signUpError(failure, errno);
        return false;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------- measures

int32_t measureLoginReply(const std::string& text)
{
    // Returns -1 while more bytes are needed, 0 when the reply cannot be valid, else its whole
    // length in bytes. Example: "000" is three count digits for zero games and measures 3. Each
    // game adds three counted numbers, one kind letter and one counted name.
    if (text.size() < 3)
        return -1;
    int64_t games = parseDigitRange(text, 0, 2);
    if (games < 0)
        return 0;
    std::size_t p = 3;
    for (int64_t g = 0; g < games; ++g) {
        int32_t numbers = measureCountedFields(text, 3, 2, p);
        if (numbers <= 0)
            return numbers;
        p += static_cast<std::size_t>(numbers);
        if (text.size() < p + 1)
            return -1;
        p += 1;   // the kind letter
        int32_t name = measureCountedFields(text, 1, 2, p);
        if (name <= 0)
            return name;
        p += static_cast<std::size_t>(name);
    }
    return static_cast<int32_t>(p);
}

// An empty buffer needs more data. A first letter other than 'A' is the whole reply (length 1).
// 'A' is followed by one counted field, so its length is the field's plus 1.
int32_t measureActivationReply(const std::string& text)
{
    if (text.empty())
        return -1;
    if (text[0] != 'A')
        return 1;
    int32_t field = measureCountedFields(text, 1, 2, 1);
    return field <= 0 ? field : field + 1;
}

// ---------------------------------------------------------------- login page exchanges

int checkLogin(dataTransfer& link, const std::string& userName, const std::string& password,
               std::vector<accountGame>& games, std::string& errorText)
{
    // The list is cleared first, so nothing from an earlier call is left in it.
    games.clear();
    startExchange(link);
    std::string request;
    buildRequestHeader(request, requestCheckLogin);
    // The credentials go out scrambled. An append that fails is reported with number 0, because no
    // system call failed.
    if (!appendCountedText(request, scrambled(userName)) || !appendCountedText(request, scrambled(password))) {
        errorText = loginError("SendComp(ChkLogin) (ErrNo:%i)", 0);
        return exchangeFailed;
    }
    if (int failure = sendRequest(link, request)) {
        errorText = loginError("SendComp(ChkLogin) (ErrNo:%i)", failure);
        return exchangeFailed;
    }
    if (!readLoginReplyHeader(link, "RecvChkLogin", errorText))
        return exchangeFailed;
    int letter = receiveStatusLetter(link, "RecvCompChkAct", &errorText);
    if (letter == replyLost)
        return exchangeFailed;
    // 'B' is returned with the letter left unconsumed.
    if (letter == 'B')
        return 'B';
    if (letter != 'A') {
        errorText = "External Server Error(ChkAct) ";
        return exchangeFailed;
    }
    link.consume(1);

    // The game list is measured whole before it is read, and a manager with many games has a
    // list longer than the usual buffer: 999 games of the longest fields stay below this.
    link.setReceiveLimit(maxLoginReplySize);
    int32_t measured;
    // Keeps receiving until the buffered bytes hold the whole list or are found malformed. The
    // exchange deadline bounds the wait.
    while ((measured = measureLoginReply(link.received())) < 0)
        if (!link.receive("RecvCompChkAct2", &errorText))
            return exchangeFailed;
    if (measured == 0) {
        errorText = loginError("Error MPRLIREPLY 1023117 (ErrNo:%i)", 0);
        return exchangeFailed;
    }

    std::string& reply = link.received();
    int64_t count = parseDigitRange(reply, 0, 2);
    // Drops the three count digits that were just parsed.
    link.consume(3);
    for (int64_t g = 0; g < count; ++g) {
        accountGame game;
        int32_t* numbers[3] = {&game.clubId, &game.gameNumber, &game.accountValue};
        for (int32_t* number : numbers) {
            // Checks that the first two characters are digits before readCountedInt takes them as
            // the count. The numbers come in the order club id, game number, account value.
            if (parseDigitRange(reply, 0, 1) < 0) {
                errorText = loginError("Internal Error 1123117 (ErrNo:%i)", 0);
                return exchangeFailed;
            }
            if (!readCountedInt(*number, reply, 2, "login", nullptr)) {
                errorText = loginError("Internal Error 1123117b (ErrNo:%i)", 0);
                return exchangeFailed;
            }
        }
        game.kindLetter = reply[0];
        link.consume(1);
        bool ok = false;
        game.managerName = readCountedText(ok, reply, 2);
        if (!ok) {
            errorText = loginError("Internal Error 1922017 (ErrNo:%i)", 0);
            return exchangeFailed;
        }
        games.push_back(game);
    }

    // The folders are made only after the whole list has parsed. The first failure stops the loop,
    // and folders already written for earlier games stay in place.
    for (const accountGame& game : games) {
        IDfil identity;
        errno = 0;
        int created = identity.create(userName, password, game.managerName, game.accountValue, game.kindLetter,
                                      game.clubId, game.gameNumber);
        // errno is captured right after create, before anything else can change it.
        const int failure = errno;
        if (created == 1) {
            errorText = loginError("Can't create game folder (ErrNo:%i)", failure);
            return exchangeFailed;
        }
        if (created == 2) {
            errorText = loginError("Can't write to game folder (ErrNo:%i)", failure);
            return exchangeFailed;
        }
    }
    return 'A';
}

// Sends the club id, the game number, the code and the scrambled user name. The code and the name
// use the short count form.
int checkActivation(dataTransfer& link, int32_t clubId, int32_t gameNumber, const std::string& code,
                    const std::string& userName, int32_t& accountValue, std::string& errorText)
{
    startExchange(link);
    std::string request;
    buildRequestHeader(request, requestCheckActivation);
    if (!appendCountedInt(request, clubId) || !appendCountedInt(request, gameNumber) ||
        !appendShortCountedText(request, code) || !appendShortCountedText(request, scrambled(userName))) {
        errorText = loginError("SendComp(ChkAct) (ErrNo:%i)", 0);
        return exchangeFailed;
    }
    if (int failure = sendRequest(link, request)) {
        errorText = loginError("SendComp(ChkAct) (ErrNo:%i)", failure);
        return exchangeFailed;
    }
    if (!readLoginReplyHeader(link, "RecvChkAct", errorText))
        return exchangeFailed;
    int32_t measured;
    while ((measured = measureActivationReply(link.received())) < 0)
        if (!link.receive("RecvCompChkAct", &errorText))
            return exchangeFailed;
    if (measured == 0) {
        errorText = "External Server Error(MPRACREPLY) ";
        return exchangeFailed;
    }
    // 'A' is followed by the counted account value, which is written into accountValue. 'B' and
    // 'C' are returned unconsumed, and accountValue is not touched.
    char letter = link.received()[0];
    if (letter == 'A') {
        link.consume(1);
        if (!readCountedInt(accountValue, link.received(), 2, "activation", nullptr)) {
            errorText = "External Server Error(1803127) ";
            return exchangeFailed;
        }
        return 'A';
    }
    if (letter == 'B' || letter == 'C')
        return letter;
    errorText = "External Server Error(ChkAct) ";
    return exchangeFailed;
}

int requestPasswordMail(dataTransfer& link, const std::string& userName, const std::string& email,
                        std::string& errorText)
{
    startExchange(link);
    std::string request;
    buildRequestHeader(request, requestRecoverPassword);
    // At least one of the two must be given. The user name wins when both are, marked 'U';
    // otherwise the e-mail is sent, marked 'E'. Neither is scrambled.
    if (userName.empty() && email.empty()) {
        errorText = loginError("Internal Error 1522117 (ErrNo:%i)", 0);
        return exchangeFailed;
    }
    request += userName.empty() ? 'E' : 'U';
    if (!appendCountedText(request, userName.empty() ? email : userName)) {
        errorText = loginError("SendComp(RcPwd) (ErrNo:%i)", 0);
        return exchangeFailed;
    }
    if (int failure = sendRequest(link, request)) {
        errorText = loginError("SendComp(RcPwd) (ErrNo:%i)", failure);
        return exchangeFailed;
    }
    if (!readLoginReplyHeader(link, "RecvCompPwd", errorText))
        return exchangeFailed;
    int letter = receiveStatusLetter(link, "RecvCompPwd", &errorText);
    if (letter == replyLost)
        return exchangeFailed;
    // Both 'A' and 'B' are consumed and returned to the caller; any other letter is a server
    // error.
    if (letter == 'A' || letter == 'B') {
        link.consume(1);
        return letter;
    }
    errorText = "External Server Error(RcPwd) ";
    return exchangeFailed;
}

// ---------------------------------------------------------------- sign-up page exchanges

int checkUsername(dataTransfer& link, const std::string& userName, const std::string& folder,
                  std::string& errorText)
{
    // The user name is sent unscrambled. On 'A' the reply carries two files, the available teams
    // and then the game overview, received in that order into folder.
    startExchange(link);
    std::string request;
    buildRequestHeader(request, requestCheckUsername);
    if (!appendCountedText(request, userName)) {
        errorText = signUpError("SendComp", 0);
        return exchangeFailed;
    }
    if (int failure = sendRequest(link, request)) {
        errorText = signUpError("SendComp", failure);
        return exchangeFailed;
    }
    if (!readSignUpReplyHeader(link, "RecvComp", errorText))
        return exchangeFailed;
    int letter = receiveStatusLetter(link, "RecvComp2", &errorText);
    if (letter == replyLost)
        return exchangeFailed;
    // A 'B' reply brings no files.
    if (letter == 'B')
        return 'B';
    if (letter != 'A') {
        errorText = signUpError("unCheck ReturnValue Error", 0);
        return exchangeFailed;
    }
    link.consume(1);
    if (!receiveSignUpFile(link, availableTeamsFileName, "getQVAVT", folder, errorText) ||
        !receiveSignUpFile(link, gameOverviewFileName, "getQVGO", folder, errorText))
        return exchangeFailed;
    return 'A';
}

// The request is the header alone, and the reply's single file replaces the available teams file
// in folder.
int refreshAvailableTeams(dataTransfer& link, const std::string& folder, std::string& errorText)
{
    startExchange(link);
    std::string request;
    buildRequestHeader(request, requestAvailableTeams);
    if (int failure = sendRequest(link, request)) {
        errorText = signUpError("SendComp(GetAvaTeams)", failure);
        return exchangeFailed;
    }
    if (!readSignUpReplyHeader(link, "RecvCompQVAVT", errorText))
        return exchangeFailed;
    // The letter carries nothing here; it only has to have arrived.
    if (receiveStatusLetter(link, "RecvCompQVAVT", &errorText) == replyLost)
        return exchangeFailed;
    link.consume(1);
    if (!receiveSignUpFile(link, availableTeamsFileName, "getQVAVT", folder, errorText))
        return exchangeFailed;
    return 'A';
}

int reserveTeam(dataTransfer& link, int32_t clubId, int32_t gameNumber, char reserveLetter,
                std::string& errorText)
{
    startExchange(link);
    std::string request;
    buildRequestHeader(request, requestReserveTeam);
    // The club id's digit count, the letter, then the club id's digits.
    bool ok = clubId >= 0;
    if (ok) {
        std::string club = std::to_string(clubId);
        appendTwoDigits(request, static_cast<int32_t>(club.size()));
        request += reserveLetter;
        request += club;
        ok = appendCountedInt(request, gameNumber);
    }
    if (!ok) {
        errorText = signUpError("SendComp(ReserveTeam)", 0);
        return exchangeFailed;
    }
    if (int failure = sendRequest(link, request)) {
        errorText = signUpError("SendComp(ReserveTeam)", failure);
        return exchangeFailed;
    }
    if (!readSignUpReplyHeader(link, "RecvCompResTeam", errorText))
        return exchangeFailed;
    int letter = receiveStatusLetter(link, "RecvComp2b", &errorText);
    if (letter == replyLost)
        return exchangeFailed;
    if (letter == 'A' || letter == 'B') {
        link.consume(1);
        return letter;
    }
    errorText = signUpError("ResTeam ReturnValue Error", 0);
    return exchangeFailed;
}

int addUser(dataTransfer& link, const std::string& name, const std::string& email,
            const std::string& userName, const std::string& password, int32_t nationality,
            int32_t clubId, int32_t gameNumber, std::string& errorText)
{
    startExchange(link);
    std::string request;
    buildRequestHeader(request, requestAddUser);
    // The nationality must fit in three digits (0-999). Name, e-mail, user name and password all
    // go out scrambled.
    bool ok = appendCountedText(request, scrambled(name)) && appendCountedText(request, scrambled(email)) &&
              appendCountedText(request, scrambled(userName)) && appendCountedText(request, scrambled(password)) &&
              nationality >= 0 && nationality <= 999;
    if (ok) {
        appendThreeDigits(request, nationality);
        ok = appendCountedInt(request, clubId) && appendCountedInt(request, gameNumber);
    }
    if (!ok) {
        errorText = signUpError("SendComp(addUser)", 0);
        return exchangeFailed;
    }
    if (int failure = sendRequest(link, request)) {
        errorText = signUpError("SendComp(addUser)", failure);
        return exchangeFailed;
    }
    if (!readSignUpReplyHeader(link, "RecvCompAddUser", errorText))
        return exchangeFailed;
    int letter = receiveStatusLetter(link, "RecvComp2c", &errorText);
    if (letter == replyLost)
        return exchangeFailed;
    // 'A', 'B' and 'C' are consumed and returned; any other letter becomes a sign-up error with
    // number 0.
    if (letter == 'A' || letter == 'B' || letter == 'C') {
        link.consume(1);
        return letter;
    }
    errorText = signUpError("addUser ReturnValue Error", 0);
    return exchangeFailed;
}
