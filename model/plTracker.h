#pragma once
// The players the manager follows: the list the server keeps ("PT" + club id + ".RFC", a plain
// sequence of int32 player ids) and, until the next submission, the pending tracker change.

#include <cstdint>
#include <string>

#include "model/recordReader.h"

class qvListClass;
class qvPlTrackerChange;

class plTracker {
public:
    plTracker() = default;
    ~plTracker();
    plTracker(const plTracker&) = delete;
    plTracker& operator=(const plTracker&) = delete;

    // Replaces the list by folder + "PT" + club id + ".RFC" in file order. False when the file is
    // missing (nobody tracked); an empty file is a list of nobody. A damaged file keeps the ids read
    // whole before the damage; the report tells.
    bool load(int32_t clubId, const std::string& folder, loadReport* report = nullptr);

    // A pending change decides first (its added list before its removed list); otherwise the
    // stored list.
    bool isTracked(int32_t playerId, const qvPlTrackerChange* pendingChange) const;

    const qvListClass* getIds() const { return ids; }

private:
    qvListClass* ids = nullptr;
};
