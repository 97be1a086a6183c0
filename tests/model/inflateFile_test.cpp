/*
 * Checks inflateFile against parts packed by the worldgen tool: good parts must inflate byte for
 * byte over an existing plain file, bad or oversized parts must leave that file as it was, and no
 * temporary file may remain. plainBytes makes the source data, one generator run packs it, and
 * inflateInto decompresses each part with a freshly cleared state.
 */
#include <gtest/gtest.h>

#include <dirent.h>

#include "model/inflateFile.h"
#include "modelTestFiles.h"

using modelTest::bytes;

namespace {

// Plain bytes that compress but not to nothing: a repeating pattern with noise.
bytes plainBytes(size_t size, uint32_t seed)
{
    // Within each stretch of 97 bytes the first 60 follow a pattern that repeats every 13 bytes
    // and the rest take bits of a linear congruential state, so the data compresses but still
    // carries noise; the same size and seed always give the same bytes.
    bytes out(size);
    uint32_t s = seed;
    for (size_t i = 0; i < size; ++i) {
        s = s * 1103515245u + 12345u;
        out[i] = static_cast<uint8_t>((i % 97 < 60) ? i % 13 : (s >> 16));
    }
    return out;
}

int32_t inflateInto(const std::string& packed, const std::string& plain, int64_t limit = defaultInflateOutputLimit)
{
    // Each call starts from a cleared state in which only the output limit is changed.
    inflateState state;
    clearInflateFileState(&state);
    state.outputLimit = limit;
    return inflateFile(&state, packed, plain);
}

int filesIn(const std::string& folder)
{
    // Entries whose names start with a dot, including "." and "..", are not counted.
    int n = 0;
    DIR* dir = opendir(folder.c_str());
    while (dirent* e = readdir(dir))
        n += e->d_name[0] != '.';
    closedir(dir);
    return n;
}

} // namespace

TEST(inflateFile, validPartsInflateByteForByte)
{
    std::string folder = modelTest::freshFolder("inflateValid");
    // Sizes around the 4096-byte buffers: ending exactly on one, one byte either side, empty, large.
    const std::vector<size_t> sizes = {0, 1, 4095, 4096, 4097, 8192, 3 * 4096, 300000};
    std::string packArguments = "pack";
    for (size_t size : sizes) {
        std::string name = folder + "SRC" + std::to_string(size);
        ASSERT_TRUE(modelTest::writeFile(name, plainBytes(size, static_cast<uint32_t>(size))));
        packArguments += " --in '" + name + "' --out '" + name + ".ZM'";
    }
    ASSERT_TRUE(modelTest::runWorldgen(packArguments));
    for (size_t size : sizes) {
        SCOPED_TRACE(size);
        std::string name = folder + "SRC" + std::to_string(size);
        // The plain file already holds three bytes, so the check also shows that the inflated
        // output replaces it rather than adding to it.
        ASSERT_TRUE(modelTest::writeFile(folder + "PQVF.RFC", {9, 9, 9}));
        EXPECT_EQ(inflateInto(name + ".ZM", folder + "PQVF.RFC"), inflateOk);
        EXPECT_EQ(modelTest::readFile(folder + "PQVF.RFC"), plainBytes(size, static_cast<uint32_t>(size)));
    }
    // The count is the 8 sources, the 8 packed parts and the one plain file.
    EXPECT_EQ(filesIn(folder), 2 * static_cast<int>(sizes.size()) + 1);  // no temporary file left
}

TEST(inflateFile, badPartsLeaveTheOldPlainFileUntouched)
{
    std::string folder = modelTest::freshFolder("inflateBad");
    const bytes plain = plainBytes(50000, 7);
    const bytes old = {1, 2, 3, 4};
    ASSERT_TRUE(modelTest::writeFile(folder + "SRC", plain));
    struct badCase {
        const char* variant;  // as the generator makes it; "missing" is no file at all
        int32_t code;
    };
    const std::vector<badCase> cases = {
        {"missing", inflateNoInput},
        {"empty", Z_BUF_ERROR},
        {"truncated", Z_BUF_ERROR},
        {"corrupt", Z_DATA_ERROR},
    };
    std::string packArguments = "pack";
    // The "missing" case gets no pack arguments, so its part never exists.
    for (const badCase& c : cases)
        if (std::string(c.variant) != "missing")
            packArguments += std::string(" --in '") + folder + "SRC' --out '" + folder + c.variant +
                             ".ZM' --variant " + c.variant;
    ASSERT_TRUE(modelTest::runWorldgen(packArguments));
    for (const badCase& c : cases) {
        SCOPED_TRACE(c.variant);
        ASSERT_TRUE(modelTest::writeFile(folder + "TQVF.RFC", old));
        EXPECT_EQ(inflateInto(folder + c.variant + ".ZM", folder + "TQVF.RFC"), c.code);
        EXPECT_EQ(modelTest::readFile(folder + "TQVF.RFC"), old);
    }
    EXPECT_EQ(filesIn(folder), 5);  // SRC, three parts and the old plain file: no temporary left
}

TEST(inflateFile, outputIsCappedAndAnUnwritableFolderIsReported)
{
    std::string folder = modelTest::freshFolder("inflateCap");
    const bytes plain(200000, 'a');  // inflates from a few hundred bytes
    ASSERT_TRUE(modelTest::writeFile(folder + "SRC", plain));
    ASSERT_TRUE(modelTest::runWorldgen("pack --in '" + folder + "SRC' --out '" + folder + "QVAT.ZM'"));
    ASSERT_TRUE(modelTest::writeFile(folder + "QVAT.RFC", {5}));
    // A limit of 100000, below the 200000-byte output, fails with inflateTooLarge and keeps the
    // one-byte file; a limit equal to the output size succeeds.
    EXPECT_EQ(inflateInto(folder + "QVAT.ZM", folder + "QVAT.RFC", 100000), inflateTooLarge);
    EXPECT_EQ(modelTest::readFile(folder + "QVAT.RFC"), (bytes{5}));
    EXPECT_EQ(inflateInto(folder + "QVAT.ZM", folder + "QVAT.RFC", 200000), inflateOk);
    EXPECT_EQ(modelTest::readFile(folder + "QVAT.RFC"), plain);

    EXPECT_EQ(inflateInto(folder + "QVAT.ZM", folder + "no/such/folder/QVAT.RFC"), inflateFileError);
}
