/*
 * Loads the tracked player ids into a chain of list nodes, one int32 per record, and answers
 * membership queries. An unsubmitted tracker change can override the stored chain.
 */
#include "model/plTracker.h"

#include "model/actionRecords.h"
#include "model/qvBaseObject.h"

plTracker::~plTracker()
{
    freeIdList(ids);
}

bool plTracker::load(int32_t clubId, const std::string& folder, loadReport* report)
{
    ids = freeIdList(ids);
    recordReader in;
    in.open(folder + "PT" + std::to_string(clubId) + ".RFC");
    qvListClass* tail = nullptr;
    loadReport r = readRecordsToEnd<qvListClass>(
        in,
        [](qvListClass& node, recordReader& src) {
            node.id = src.i32();
            return !src.failed();
        },
        [&](qvListClass* node) {
            appendToChain(ids, tail, node);
        });
    if (report)
        *report = r;
    // Only a missing file gives false; a damaged file still returns true with whatever ids were
    // read whole.
    return r.status != loadStatus::missing;
}

bool plTracker::isTracked(int32_t playerId, const qvPlTrackerChange* pendingChange) const
{
    if (pendingChange) {
        if (findIdNode(pendingChange->getAdded(), playerId))
            return true;
        if (findIdNode(pendingChange->getRemoved(), playerId))
            return false;
    }
    return findIdNode(ids, playerId) != nullptr;
}
