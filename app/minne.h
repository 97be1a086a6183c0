#pragma once
// Stand-in for the game-state store: only what the entry, the main loop and the frame read.
#include <string>

class gameInfo;

class minne {
public:
    minne();
    ~minne();
    minne(const minne&) = delete;
    minne& operator=(const minne&) = delete;

    // Club colour index of the frame for a page code; neutral in login and viewer mode.
    int frameColourIndex(int pageCode, bool neutral) const;
    void saveNewsReadFlags() {}
    void savePendingActions() {}

    std::string programVersionText;
    std::string userName;
    gameInfo* info = nullptr;  // owned
    int historyIndex = 0;
    int historyTop = 0;
    int ownClubColourIndex = 7;
    int shownClubColourIndex = 7;
    float shownKitColour[3] = {1.0f, 1.0f, 1.0f};
};
