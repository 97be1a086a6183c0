#include <gtest/gtest.h>

#include "model/recordReader.h"
#include "modelTestFiles.h"

using modelTest::bytes;

// An opened file is read ahead in blocks; fields and skips that straddle a block's end must see
// the same bytes as a reader over memory.
TEST(recordReader, fileReadAheadMatchesMemory)
{
    bytes data(200000);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>((i * 7 + i / 251) & 0xff);
    std::string path = modelTest::freshFolder("reader-blocks") + "blocks.bin";
    ASSERT_TRUE(modelTest::writeFile(path, data));

    recordReader file;
    ASSERT_TRUE(file.open(path));
    recordReader memory(data.data(), data.size());
    // Reads of 1, 2, 4 and 13 bytes and skips of 3 and 70000, in a rhythm that crosses every block end.
    int step = 0;
    while (!memory.atEnd()) {
        switch (step++ % 6) {
        case 0: EXPECT_EQ(file.u8(), memory.u8()); break;
        case 1: EXPECT_EQ(file.i16(), memory.i16()); break;
        case 2: EXPECT_EQ(file.u32(), memory.u32()); break;
        case 3: {
            uint8_t a[13], b[13];
            file.bytes(a, 13);
            memory.bytes(b, 13);
            EXPECT_EQ(bytes(a, a + 13), bytes(b, b + 13));
            break;
        }
        case 4: EXPECT_EQ(file.skip(3), memory.skip(3)); break;
        default: {
            int64_t n = step % 7 == 0 ? 70000 : 5;
            EXPECT_EQ(file.skip(n), memory.skip(n));
            break;
        }
        }
        ASSERT_EQ(file.offset(), memory.offset());
        ASSERT_EQ(file.failed(), memory.failed());
        if (memory.failed())
            break;
    }
    // Past the end both fail alike.
    EXPECT_EQ(file.i32(), 0);
    EXPECT_TRUE(file.failed());
}
