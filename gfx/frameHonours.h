#pragma once
// The competitions a club or a manager has won, on a grid, in one of two forms: the trophy
// cabinet (six trophies a row, each a picture with the competition's name, " Winners" and the
// season) and the honours list (one line per competition won, with " Winners" behind its name,
// and one indented line per season it was won in). A press on a competition's name gives its id,
// which the page turns into the competition's page. The page forwards its drawing, hover, mouse
// and history calls. Layout as the grid's; mouse points are window coordinates, y upwards.
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/grid.h"

class honours;
class navHistory;
class turnering;

class frameHonours {
public:
    static constexpr int noCompetition = -99;
    static constexpr int trophiesPerRow = 6;
    static constexpr int trophyWidth = 131;
    static constexpr int cabinetRowHeight = 125;
    static constexpr int listRowHeight = 20;

    // One slot: a competition's short name with its id, or a season line (id -1); an empty slot
    // has no text.
    struct entry {
        bool set = false;
        std::string text;
        int32_t id = -1;
    };

    frameHonours();
    ~frameHonours();
    frameHonours(const frameHonours&) = delete;
    frameHonours& operator=(const frameHonours&) = delete;

    // top: the frame's top below the window top. Only won honours count; both chains are
    // borrowed for the call only. A second build replaces the first.
    void build(int x, int width, int top, const honours* chain, turnering* competitions, bool trophyCabinet);

    // Keeps H for the hover and press tests.
    void draw(int pass, int windowHeight, int mouseY);
    void hoverPass1(int mx, int my) const;
    // The id of the competition under the point, else noCompetition.
    int mouseDown(int mx, int my);
    void mouseUp(int mx, int my);
    void saveHistory(navHistory* entry, int mode) const;
    void restoreHistory(const navHistory* entry, int mode);

    int getEntryCount() const { return int(entries.size()); }
    const entry& getEntry(int n) const { return entries[size_t(n)]; }
    const grid& getGrid() const { return table; }
    bool isTrophyCabinet() const { return cabinet; }

    // A press or hover area: window x, y of the bottom-left corner, size, and the competition.
    struct hitArea {
        int x, y, width, height;
        int32_t id;
    };
    // The areas of the rows shown now, for the stored window height.
    std::vector<hitArea> hitAreas() const;

private:
    // Calls visit with each area of the rows shown now until it returns true; true then.
    template <class Visit>
    bool forEachArea(Visit visit) const;

    grid table;
    std::vector<entry> entries;
    int x = 0, width = 0, top = 0;
    int windowHeight = 0;
    bool cabinet = false;
};
