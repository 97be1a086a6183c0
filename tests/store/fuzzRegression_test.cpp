// Inputs the fuzz harnesses (fuzz/) found faults with, kept so the faults stay mended: each is the
// minimised input as the harness received it, read through the same code. The sanitizer build of
// the tests turns a relapse into a failure, the checks below into a wrong value.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "store/minne.h"
#include "harness/harness.h"
#include "model/gameInfo.h"
#include "model/smallRecords.h"

namespace {

std::vector<uint8_t> fromHex(const std::string& hex)
{
    std::vector<uint8_t> out;
    // The loop needs i + 1 inside the string, so only whole pairs are read: "0aff" gives {10,
    // 255}, "abc" reads only "ab", and an empty string gives an empty vector. std::stoi throws on
    // a pair that is not hex, which fails the test.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// Reads the bytes as the game folder's pending-actions file into the store.
void readPendingActionsFile(minne& store, const std::string& name, const std::string& hex)
{
    // Each input gets its own scratch folder under its name, so the three tests never read one
    // another's file; the trailing slash is needed because the file name is appended straight
    // after it.
    const std::string folder = harness::scratchDir("fuzzRegression/" + name) + "/";
    const std::vector<uint8_t> data = fromHex(hex);
    // A failed assertion in this void helper returns only from the helper. The calling test is
    // marked failed but goes on with the store as it was.
    std::FILE* f = std::fopen((folder + "QVACTM.RFC").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(data.data(), 1, data.size(), f), data.size());
    ASSERT_EQ(std::fclose(f), 0);
    // A new game info, set to the scratch folder, is put in the store before readPendingActions,
    // so the read is aimed at the file just written.
    store.gameInfo.reset(new gameInfo);
    store.gameInfo->setFolder(folder, true);
    store.readPendingActions();
}

// fuzz_pendingActions: two purchase approaches whose fees (2054847098 and 892692480, thousands)
// overflowed the committed fees.
const char* const twoHugeFees =
    "01000000120000000154026700000008000000a4ee0000000000000000000000f50a00001d013c040000ffffffff019d00"
    "00000407000000003f0007000b46696e617a7a7a0068038814000000083030303030303030303030303030303535353535"
    "3535353535000028634b4c4cffff000d040000fdffff4c01ffffffffffffffffffffffff00ea03007a7a7a7a7e7a7a7a7a"
    "7a7a7a0068038800fd0193f10002003060000003000100000000040000fdffff0000000700000064634bb4ff0d040000fd"
    "019300000000000000bc030000bc0300000d0007fd019a000032f5e34c01ffffffffffffffffffffffff00ea03007a7a7a"
    "7a7a7a7a00683535000028634b4c4cffff000d040000fdffff0000fdffff35ff000d040000fdffff4cffff000d040000fd"
    "ffff";

// fuzz_pendingActions: an auction bid of 39746048 with a late-bid fee byte of -110 %: the late fee
// was multiplied in int32.
const char* const hugeLateFee =
    "0100000014000000650100fd0100000000000000010000002b000000015e02000700000064634bb4ff0d040000fd019300"
    "000000000000bc030000bc9300000000000000bc32030000fd01a00000fa010000008000000000000000654b4c00ed0300"
    "00013838383838383838383838383838383838383838383838383838382338383838858585858585858585858585858585"
    "8585858585858585858585858585858585858585853838383838383838000000f50000696e616c206f6666657201000000"
    "0a000000075e0200fe030000fd019a000000000000005702000057020000040008fdffffffffffffffffffffffffffff00"
    "0000000000000000009a0300009a000003007a5e02920000000401000002970d0400004e0193000000000000009c000000"
    "0154020030600000000000000000000000000000000000000100000b000000000001";

// fuzz_pendingActions: contract offers whose signing-on fees (1632632833 and 875836468) overflowed
// the committed signing-on fees.
const char* const twoHugeSigningFees =
    "010000002b00000001540267000000080000000000e34c00ed03000001000000f50a00001d013c040000ff03000000ffff"
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffe0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0"
    "e04e31305f5f637878616269763131375f5f636c6173735f747970655f696e666f45e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0"
    "e0e0e0e0e0e0e0e0e0e0e00005005d0002840100000070f5f34c01f0030000dc0600001b00000061500003ddf900000900"
    "045d02870000000100000024f6ed5301f0030000065d028affffffffffffffffffffffffffffffffffff5e026700000008"
    "000000a4eee34c00ed030100ee00003434828282828282828282828282828282826c6c6c6c6c6c6c6c6c6c6c6c6c6c6c6c"
    "6c66326c6c6c6c6c6c6c6c6c6c6c6c6c6c6c6c6c6c6c6c6c6c6c6c6cffffffffff6c6c6c6c6c6c6c6c6c6c000000696e61"
    "6c206f66666572010000000a000000075e020000008e00010000c8f7e34c000100ffffffffffffffffffffffffffffffff"
    "ffffffffffff00001400000001fd0165320000a9f001005061000000f60300000d80000000850300009c009d000000fb00"
    "0000040700003f0000007c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c0007000b46696e616c206f666665720a5e026a"
    "0000000100000058efe346010000001400000001fd016500000000000000000000696e616c206f01000000140000000061"
    "9000023cd70000000000000000f60300000d80000000850300009c0000000900000046040000080000000c0b46696e616c"
    "206f6666f4e34cffff000061900005bb87ffffffffffffffffffff34343434343434343434343434343434343434343402"
    "6a0000000100000058efe34c000000000000000000000000000000000032f5e34c012a0400000005343434343434343400"
    "f50a00001d010001005e";

}  // namespace

// The two fees sum to 2054847098 + 892692480 = 2947539578, above INT32_MAX (2147483647).
// updateCommitments must therefore leave committedFees at INT32_MAX rather than a wrapped negative
// value.
TEST(fuzzRegression, commitmentsOfHugeFeesStayInRange)
{
    minne store;
    readPendingActionsFile(store, "fees", twoHugeFees);
    store.updateCommitments();
    EXPECT_EQ(store.committedFees, INT32_MAX);
    // Each list entry keeps its own fee unchanged in number 2, with the first approach's fee first
    // and the second's in next. The caller owns the returned list and frees it with freeRfcListe.
    rfc_liste* fees = store.computeCommitments(true, 1);
    ASSERT_EQ(countRfcListe(fees), 2);
    EXPECT_EQ(fees->getNumber(2), 2054847098);
    EXPECT_EQ(fees->next->getNumber(2), 892692480);
    freeRfcListe(fees);
}

// 39746048 * -110 is -4372065280, outside int32, so the expected late fee is worked in int64 and
// divided by 100 with truncation toward zero, giving -43720652. The test expects
// computeCommitments alone, without updateCommitments, to leave committedFees at 39746048 -
// 43720652 = -3974604.
TEST(fuzzRegression, lateBidFeeOfAHugeBidIsTakenWide)
{
    minne store;
    readPendingActionsFile(store, "lateFee", hugeLateFee);
    rfc_liste* fees = store.computeCommitments(true, 1);
    ASSERT_EQ(countRfcListe(fees), 1);
    EXPECT_EQ(fees->getNumber(2), 39746048);
    EXPECT_EQ(fees->getNumber(3), static_cast<int32_t>(int64_t(39746048) * -110 / 100));
    EXPECT_EQ(store.committedFees, 39746048 + static_cast<int32_t>(int64_t(39746048) * -110 / 100));
    freeRfcListe(fees);
}

// 1632632833 + 875836468 = 2508469301 exceeds INT32_MAX, so the committed signing-on fees must
// stop at INT32_MAX.
TEST(fuzzRegression, commitmentsOfHugeSigningFeesStayInRange)
{
    minne store;
    readPendingActionsFile(store, "signingFees", twoHugeSigningFees);
    store.updateCommitments();
    EXPECT_EQ(store.committedSigningFees, INT32_MAX);
}
