// The identity file "QVIUP.RFC", the game folders and the download marker.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "store/IDfil.h"
#include "harness/harness.h"

namespace {

// The whole file is read as raw bytes. A missing file yields an empty string, because the failed
// stream makes the two iterators meet at once.
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Any existing file is replaced, and every byte of the string is written, '\0' included. The
// temporary stream closes at the end of the statement, so the file is complete before the next
// read.
void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Each test gets a scratch working folder before it starts, and TearDown sets the working folder
// back to empty so the setting does not carry into later tests.
class identityTest : public testing::Test {
protected:
    void SetUp() override
    {
        work = harness::scratchDir("identity/work");
        setWorkingFolder(work);
    }
    void TearDown() override { setWorkingFolder(""); }
    std::string work;
};

}  // namespace

// The kind character maps to the kind read back: 'W' to kindAwaitingActivation, 'P' to kindActive,
// any other to kindOther. Create is never given a folder. Each record is read from
// buildGameFolderName(game, club), so create must file it there. The cases cover an empty password
// and manager, punctuation and doubled spaces, INT32_MAX as club and a negative value.
TEST_F(identityTest, recordsRoundTripWhateverTheKeys)
{
    struct {
        std::string user, password, manager;
        int32_t value, club, game;
        char kind;
        int32_t kindRead;
    } cases[] = {
        {"manager", "secret77", "Jon O'Hara-Smith, Jr.", 1, 1234, 5, 'W', kindAwaitingActivation},
        {"averyveryverylongname", "pwd", "Ann", 987654, 3, 12, 'P', kindActive},   // user name longer
        {"abc", "a much longer password!", "Ole  Bull", 0, 2147483647, 99999, 'X', kindOther},
        {"ab", "", "", -5, 0, 1, 'P', kindActive},                                // shorter than three
    };
    for (const auto& c : cases) {
        IDfil written;
        ASSERT_EQ(written.create(c.user, c.password, c.manager, c.value, c.kind, c.club, c.game), 0) << c.user;
        IDfil read;
        ASSERT_TRUE(read.read(work + "/" + buildGameFolderName(c.game, c.club) + "/")) << c.user;
        EXPECT_EQ(read.getUserName(), c.user);
        EXPECT_EQ(read.getPassword(), c.password);
        EXPECT_EQ(read.getManagerName(), c.manager);
        EXPECT_EQ(read.getAccountValue(), c.value);
        EXPECT_EQ(read.getKind(), c.kindRead);
        EXPECT_EQ(read.getClubId(), c.club);
        EXPECT_EQ(read.getGameNumber(), c.game);
    }
}

TEST_F(identityTest, fileHidesTheCredentialsAndIsTheOwnersOnly)
{
    IDfil id;
    ASSERT_EQ(id.create("plainuser", "plainpass", "Manager Name", 1, 'W', 7, 3), 0);
    // buildGameFolderName(3, 7) gives M0037: the game padded to three digits, then the club.
    const std::string folder = work + "/M0037/";
    const std::string first = fileBytes(folder + identityFileName);
    EXPECT_EQ(first.find("plainuser"), std::string::npos);
    EXPECT_EQ(first.find("plainpass"), std::string::npos);
    struct stat st;
    ASSERT_EQ(::stat((folder + identityFileName).c_str(), &st), 0);
    // Only the permission bits are compared, and 0600 means read and write for the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Fresh keys every write; an existing folder simply gets the new file.
    ASSERT_EQ(id.create("plainuser", "plainpass", "Manager Name", 1, 'W', 7, 3), 0);
    // Writing identical content twice must still give different bytes.
    EXPECT_NE(fileBytes(folder + identityFileName), first);

    // Activation: read, mark active, store the value, write back to the same folder.
    IDfil back;
    ASSERT_TRUE(back.read(folder));
    back.setActive();
    back.setAccountValue(4711);
    ASSERT_TRUE(back.write(folder, false));
    IDfil again;
    ASSERT_TRUE(again.read(folder));
    EXPECT_EQ(again.getKind(), kindActive);
    EXPECT_EQ(again.getAccountValue(), 4711);
    EXPECT_EQ(again.getUserName(), "plainuser");
    // Only the identity file is there: no temporary file was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(identityTest, damagedOrMissingFilesAreNotLoaded)
{
    IDfil id;
    // M0010 was never created, so the read fails. The create below (game 1, club 10) makes M00110.
    EXPECT_FALSE(id.read(work + "/M0010/"));
    ASSERT_EQ(id.create("someuser", "somepass", "Some Manager", 2, 'P', 10, 1), 0);
    const std::string folder = work + "/M00110/";
    const std::string whole = fileBytes(folder + identityFileName);
    // Cuts at 0, 7 and 12 bytes, at half the file and one byte short must all fail, and each
    // failed read leaves the user name empty.
    for (std::size_t cut : {std::size_t(0), std::size_t(7), std::size_t(12), whole.size() / 2, whole.size() - 1}) {
        writeBytes(folder + identityFileName, whole.substr(0, cut));
        IDfil damaged;
        EXPECT_FALSE(damaged.read(folder)) << "cut at " << cut;
        EXPECT_EQ(damaged.getUserName(), "");
    }
    // One cell more than the lengths call for, with the cell there: every byte the count asks for
    // is present, so only the count's agreement with the lengths rejects it.
    const std::size_t cells = 9 + 8;  // "someuser" and "somepass": eight characters each
    std::string garbled = whole;
    garbled[0] = static_cast<char>(garbled[0] + 1);
    // cells is 17, so the four zero bytes go in at 12 + 4 * 17 = 80, straight after the cells the
    // two lengths call for. Byte 0 has been raised by one to match.
    garbled.insert(12 + 4 * cells, std::string(4, '\0'));
    writeBytes(folder + identityFileName, garbled);
    EXPECT_FALSE(id.read(folder));
    garbled = whole;
    // Byte 14 falls inside cell 0, which spans bytes 12 to 15.
    garbled[14] = static_cast<char>(garbled[14] ^ 0x55);   // cell 0: characters out of range
    writeBytes(folder + identityFileName, garbled);
    IDfil fresh;
    EXPECT_FALSE(fresh.read(folder));
    // id still holds the user name from its create; its failed read at the garbled count above did
    // not clear it.
    EXPECT_EQ(id.getUserName(), "someuser");   // a failed read changes nothing
}

TEST_F(identityTest, createReportsAFolderThatCannotBeMade)
{
    // A plain file at M0059 (game 5, club 9) blocks the folder, so create reports 1. A folder in
    // the identity file's place inside M00510 stops the write, so create reports 2.
    writeBytes(work + "/M0059", "a file where the folder should be");
    IDfil id;
    EXPECT_EQ(id.create("someuser", "somepass", "Name", 1, 'W', 9, 5), 1);
    std::filesystem::create_directories(work + "/M00510/" + identityFileName);   // the file's name taken
    EXPECT_EQ(id.create("someuser", "somepass", "Name", 1, 'W', 10, 5), 2);
}

TEST(gameFolders, namingAndRecognition)
{
    // The game is zero-padded to three digits and the club follows unpadded, so 1234 as game takes
    // four digits. The recognition cases agree with an uppercase M followed by four digits, with
    // whatever comes after left unchecked.
    EXPECT_EQ(buildGameFolderName(5, 1234), "M0051234");
    EXPECT_EQ(buildGameFolderName(12, 3), "M0123");
    EXPECT_EQ(buildGameFolderName(1234, 5), "M12345");
    for (const char* name : {"M0051234", "M0123", "M12345", "M0000x"})
        EXPECT_TRUE(isGameFolderName(name)) << name;
    for (const char* name : {"M012", "M01a3", "X0123", "m0123", "", "Maaaa1"})
        EXPECT_FALSE(isGameFolderName(name)) << name;
}

TEST(gameFolders, downloadMarker)
{
    std::string folder = harness::scratchDir("identity/marker") + "/";
    // Only a complete four-byte marker holding a nonzero value counts. Reset writes four zero
    // bytes, a two-byte file is not complete, and reset in a missing folder returns false.
    EXPECT_FALSE(isDownloadComplete(folder));
    writeBytes(folder + downloadMarkerName, std::string("\xd9\x07\x00\x00", 4));   // 2009
    EXPECT_TRUE(isDownloadComplete(folder));
    ASSERT_TRUE(resetDownloadStatus(folder));
    EXPECT_EQ(fileBytes(folder + downloadMarkerName), std::string(4, '\0'));
    EXPECT_FALSE(isDownloadComplete(folder));
    writeBytes(folder + downloadMarkerName, std::string("\xd9\x07", 2));   // cut short
    EXPECT_FALSE(isDownloadComplete(folder));
    EXPECT_FALSE(resetDownloadStatus(folder + "missing/"));
}
