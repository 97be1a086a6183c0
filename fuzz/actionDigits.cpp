// The action digit stream as the action download delivers it: records decoded one after another
// from a receive buffer (byte 0 bit 0 set: with the tail of id, club id and time, as downloaded;
// clear: without, as uploaded), each record a new action. A decoded action written back as digits
// must decode to an action that writes the same digits.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "store/mprProtocol.h"
#include "fuzz/fuzzSupport.h"
#include "model/actionDigitStream.h"
#include "model/qvAction.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool withTail = data[0] & 1;
    std::string buffer(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The receive buffer never holds more.
    if (buffer.size() > static_cast<std::size_t>(receiveBufferSize))
        buffer.resize(static_cast<std::size_t>(receiveBufferSize));
    for (int records = 0; records < 64; ++records) {
        const std::size_t before = buffer.size();
        int32_t status = actionMalformed;
        std::string errorText;
        std::unique_ptr<qvAction> action(decodeAction(buffer, 7, withTail, status, &errorText));
        if (status != actionDecoded) {
            // Not yet whole: nothing taken. Malformed: no action.
            if ((status == actionNeedsMoreBytes && buffer.size() != before) || action)
                __builtin_trap();
            break;
        }
        if (!action || buffer.size() >= before)
            __builtin_trap();
        fuzz::use(action->getChecksum());
        const std::optional<std::string> digits = action->encode(withTail);
        if (!digits)
            continue;
        std::string again = *digits;
        int32_t againStatus = actionMalformed;
        std::unique_ptr<qvAction> decodedAgain(decodeAction(again, 7, withTail, againStatus, nullptr));
        if (againStatus != actionDecoded || !again.empty() || !decodedAgain)
            __builtin_trap();
        const std::optional<std::string> digitsAgain = decodedAgain->encode(withTail);
        if (!digitsAgain || *digitsAgain != *digits)
            __builtin_trap();
    }
    return 0;
}
