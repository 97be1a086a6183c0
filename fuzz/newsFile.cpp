// The club's news "N" + club id + ".RFC": loaded, its texts shown (link markup stripped), the read
// flags written back as at closing, and the written file loaded again, which must give the same
// items.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzzSupport.h"
#include "gfx/formatting.h"
#include "model/news.h"

namespace {

struct shown {
    int32_t id;
    std::string headline;
    std::string story;
};

std::vector<shown> itemsOf(const newsReader& reader)
{
    std::vector<shown> items;
    for (news* n = reader.getFirst(); n; n = static_cast<news*>(n->next))
        items.push_back({n->getId(), n->getHeadline(), n->getStory()});
    return items;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::writeScratchFile("N1.RFC", data, size);
    const std::string& folder = fuzz::scratchFolder();
    newsReader reader;
    reader.load(1, folder);
    fuzz::use(reader.countUnread());
    for (news* n = reader.getFirst(); n; n = static_cast<news*>(n->next)) {
        fuzz::use(stripLinkMarkup(n->getHeadline().c_str()));
        fuzz::use(stripLinkMarkup(n->getStory().c_str()));
        std::string line;
        for (int start = 0, lines = 0; start < static_cast<int>(n->getStory().size()) && lines < 64; ++lines)
            start = wrapLine(n->getStory(), start, 300, 0, line);
    }
    if (reader.getFirst()) {
        reader.getFirst()->markRead();
        if (!reader.save(1, folder))
            __builtin_trap();
        newsReader again;
        again.load(1, folder);
        // What was kept is written whole and reads back as it was.
        const std::vector<shown> before = itemsOf(reader), after = itemsOf(again);
        if (before.size() != after.size())
            __builtin_trap();
        for (std::size_t i = 0; i < before.size(); ++i)
            if (before[i].id != after[i].id || before[i].headline != after[i].headline ||
                before[i].story != after[i].story)
                __builtin_trap();
        if (again.countUnread() != reader.countUnread())
            __builtin_trap();
    }
    return 0;
}
