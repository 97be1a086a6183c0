// The protocol's buffer readers on a receive buffer: reply-header test (checkCompletion), the
// finders of headers, file headers and file counts, counted integers and texts, the measures of
// counted fields, action tails and the login and activation replies. Each byte of a short script
// at the front picks the next reader; the readers that consume work through the buffer in turn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "store/accountRequests.h"
#include "store/mprProtocol.h"
#include "fuzz/fuzzSupport.h"

namespace {

const std::size_t scriptBytes = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < scriptBytes)
        return 0;
    std::string buffer(reinterpret_cast<const char*>(data) + scriptBytes, size - scriptBytes);
    // Nothing longer ever sits in a receive buffer.
    if (buffer.size() > static_cast<std::size_t>(receiveBufferSize))
        buffer.resize(static_cast<std::size_t>(receiveBufferSize));
    for (std::size_t step = 0; step < scriptBytes; ++step) {
        const uint8_t op = data[step];
        const int32_t width = 1 + (op >> 4) % 3;
        switch (op % 12) {
        case 0: {
            int32_t status = checkCompletion(buffer);
            if (status > 0)
                consumeBuffer(buffer, static_cast<std::size_t>(status) + 1);
            break;
        }
        case 1:
            fuzz::use(findHeaderEnd(mprCompWord, buffer));
            break;
        case 2: {
            int32_t end = findFileCountEnd(buffer);
            if (end >= 0) {
                fuzz::use(readFileCount(buffer, end));
                consumeBuffer(buffer, static_cast<std::size_t>(end));
            }
            break;
        }
        case 3: {
            int32_t value = 0;
            std::string errorText;
            fuzz::use(readCountedInt(value, buffer, width, "fuzz", &errorText));
            fuzz::use(value);
            break;
        }
        case 4: {
            bool ok = false;
            fuzz::use(readCountedText(ok, buffer, width));
            break;
        }
        case 5:
            fuzz::use(measureCountedFields(buffer, 1 + (op >> 6), width, op & 7));
            break;
        case 6:
            fuzz::use(measureActionTail(buffer, op >> 5));
            break;
        case 7: {
            int32_t length = measureLoginReply(buffer);
            if (length > 0)
                consumeBuffer(buffer, static_cast<std::size_t>(length));
            break;
        }
        case 8: {
            int32_t length = measureActivationReply(buffer);
            if (length > 0)
                consumeBuffer(buffer, static_cast<std::size_t>(length));
            break;
        }
        case 9:
            fuzz::use(findFileHeaderEnd(buffer));
            break;
        case 10:
            fuzz::use(isPlainFileName(buffer.substr(0, op >> 1)));
            break;
        default:
            consumeBuffer(buffer, op >> 4);
            break;
        }
    }
    return 0;
}
