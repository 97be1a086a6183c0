#pragma once
// The reserves area (710-713): the reserve squad's statistics (710) and the tabs of its fixtures,
// reserve-league table and last match. Youth-academy players in the reserve squad (negative ids)
// lead to the youth academy instead of a player page.
#include <string>
#include <vector>

#include "ui/tabbedPage.h"

class fixtures;
class lsLag;
class qvReservesPlayer;

class gfkReserves : public tabbedPage {
public:
    explicit gfkReserves(int tab);

protected:
    int headerColour() const override;
    std::string areaTitle() const override;
    std::size_t areaTitleKeptEnd() const override;
    grid& addListGrid();
};

class gfkReservesPlStats : public gfkReserves {
public:
    gfkReservesPlStats();

    void activate() override;
    void restoreHistory(navHistory* entry, int mode) override;
    const std::vector<qvReservesPlayer*>& getRows() const { return rows; }

protected:
    void drawArea(int pass) override;
    int pressedInArea(int id, int value) override;

private:
    void fillRows();
    void sortBy(int code);
    std::vector<qvReservesPlayer*> rows;   // borrowed from the store's reserve squad, in its order
    std::vector<std::string> names, positions;
    int nameRoom = 0;  // the names' width before the position column
};

class gfkReservesFixtures : public gfkReserves {
public:
    gfkReservesFixtures();

    void activate() override;
    const std::vector<fixtures*>& getRows() const { return rows; }

protected:
    void drawArea(int pass) override;
    int pressedInArea(int id, int value) override;

private:
    std::vector<fixtures*> rows;   // borrowed from the store's reserve fixtures, in list order
    std::vector<std::string> opponents;
};

class gfkReservesStandings : public gfkReserves {
public:
    gfkReservesStandings();
    ~gfkReservesStandings() override;

    void activate() override;
    // Rows in position order, one per club of the own club's table that the game holds; empty
    // when the club is in no reserve table.
    const std::vector<const lsLag*>& getRows() const { return rows; }

protected:
    void drawArea(int pass) override;
    int pressedInArea(int id, int value) override;

private:
    void freeRows();
    lsLag* chain = nullptr;   // owned
    std::vector<const lsLag*> rows;
    std::vector<std::string> names;
};

// The last reserve match: the own club's last reserve match made the store's current match and
// shown by a match facts page embedded below the tabs. The facts page belongs to the match
// viewer's screens, so the page table hands over how to make it.
class gfkReservesLastMatch : public gfkReserves {
public:
    using factsPageMaker = grafikkObj* (*)();

    gfkReservesLastMatch();

    void setFactsPage(factsPageMaker maker) { makeFacts = maker; }
    void activate() override;

private:
    factsPageMaker makeFacts = nullptr;
};
