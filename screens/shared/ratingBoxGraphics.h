#pragma once
// The "PLAYER SKILLS" box of the player profile and of the match viewer's player page: every skill
// of the player as a named row of rating pips in three columns, a marker beside each skill that
// reaches the mark of the game's competition level, and a bottom band with three averages. A
// goalkeeper shows his 14 keeper skills, an outfield player his 16 outfield skills. The page binds
// the box once and calls draw in every pass. Window coordinates, y upwards.
#include <cstdint>

class minne;
class spiller;

class ratingBoxGraphics {
public:
    static constexpr int width = 806;
    static constexpr int outfieldHeight = 180;
    static constexpr int keeperHeight = 140;
    static constexpr int columnWidth = 255;
    static constexpr int columnStep = columnWidth + 20;
    static constexpr int rowStep = 20;

    // One skill row of the layout: its column (1-3), its row from the top and its skill index.
    struct skillRow {
        int column;
        int row;
        int32_t skill;
    };

    ratingBoxGraphics();
    ~ratingBoxGraphics();
    ratingBoxGraphics(const ratingBoxGraphics&) = delete;
    ratingBoxGraphics& operator=(const ratingBoxGraphics&) = delete;

    // Keeps the store; with a player, keeps him, fills the averages and takes the height of his
    // kind. Both are borrowed.
    void setPlayer(const minne* store, const spiller* player);
    // x of the left edge, y the window y of the box's top edge. Before a player is bound only the
    // empty frame is drawn.
    void draw(int pass, int x, int y) const;
    // One row; column 1-3, rowY the row's reference y.
    void drawSkillRow(int pass, int column, int rowY, int32_t skill, int x) const;

    int getHeight() const { return height; }
    // x 1000.
    int32_t getAverage(int n) const { return n >= 0 && n < 3 ? averages[n] : 0; }
    // The rows the bound player's kind shows (the outfield rows before a player is bound).
    const skillRow* getRows(int& count) const;
    // Whether the skill gets the marker: the player's value reaches the game's mark for the skill,
    // and at least 2. Never without a player or a game info.
    bool reachesMark(int32_t skill) const;

private:
    int32_t averages[3] = {0, 0, 0};
    const spiller* player = nullptr;
    const minne* store = nullptr;
    int height = outfieldHeight;
};
