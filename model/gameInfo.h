#pragma once
// Stand-in until the game-info record is built in full: only the flag the quit path reads.
class gameInfo {
public:
    bool hasUnsubmittedChanges() const { return unsubmittedChanges != 0; }
    void markChanged() { unsubmittedChanges = 1; }
    bool save() { unsubmittedChanges = 0; return true; }

private:
    unsigned char unsubmittedChanges = 0;
};
