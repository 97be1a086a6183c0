#pragma once
// The training area (785-788): the weekly training schedule (seven intensities of 1-8 with a
// total workload of at most 28), the tactics trained, the squad's development (skill changes over
// the last 1, 4 and 8 weeks) and the rises and falls of ratings and potentials. The first two
// edit the turn sheet's training schedule at once; the first accepted edit gives the turn sheet
// its own copy of the club's schedule.
#include <memory>
#include <string>
#include <vector>

#include "ui/tabbedPage.h"

class plAddRatings;
class qvSelectBox;
class rfc_liste;
class spiller;
class trainingSchedule;

class gfkTraining : public tabbedPage {
public:
    explicit gfkTraining(int tab);

protected:
    int headerColour() const override;
    std::string areaTitle() const override;
    // The schedule the pages edit: the turn sheet's copy, else the club's.
    trainingSchedule* schedule() const;
    // After an accepted edit: the turn sheet gets its copy when it has none; the change is marked.
    void scheduleEdited();
};

class gfkTrSchedule : public gfkTraining {
public:
    gfkTrSchedule();

    void activate() override;
    static constexpr int areas = 7, levels = 8, mostWorkload = 28;
    // The intensity drawn for a stored value: 0-8, whatever the file held.
    static int shownLevel(int value);

protected:
    void drawArea(int pass) override;
    int pressedElsewhere(int x, int y) override;

private:
    int columnX(int area) const { return blockX + 5 + columnStep * area; }
    // The level cell (1-8) of the column under the point, 0 for none.
    int levelAt(int area, int x, int y) const;
    int total() const;

    int blockX = 50, blockTop = 135, levelHeight = 40, columnWidth = 65, columnStep = 119, cellWidth = 26;
};

class gfkTrainingTactic : public gfkTraining {
public:
    gfkTrainingTactic();
    ~gfkTrainingTactic() override;

    void activate() override;

protected:
    void drawArea(int pass) override;
    int pressedElsewhere(int x, int y) override;

private:
    int blockX = 50;
    std::unique_ptr<qvSelectBox> options;
};

class gfkTrainingLog : public gfkTraining {
public:
    gfkTrainingLog();

    void activate() override;
    // Mode 2 also sorts the squad again by the saved title: another list may have sorted it since.
    void restoreHistory(navHistory* entry, int mode) override;
    const std::vector<spiller*>& getRows() const { return rows; }

protected:
    void drawArea(int pass) override;
    int pressedInArea(int id, int value) override;

private:
    void fillRows();
    std::vector<spiller*> rows;   // borrowed from the store's squad, in its order
    // Per row, worked out when the rows are filled: the full name and the added ratings.
    std::vector<std::string> names, positions;
    std::vector<const plAddRatings*> marks;
    // Where the cells go, from the header once it is built.
    struct columnPlaces {
        int name = 0, pos = 0, age = 0, pips = 0, rat = 0, ptn = 0, develop = 0, change[3] = {0, 0, 0};
        int nameRoom = 0;  // the name's width before the position column
    } places;
};

class gfkRatingChanges : public gfkTraining {
public:
    gfkRatingChanges();
    ~gfkRatingChanges() override;

    void activate() override;
    // Entries: numbers player id, kind (10 rating, 11 potential), weeks ago; first text the name,
    // second "Rating" or "Potential"; flag 1 a rise. Most recent first.
    const std::vector<const rfc_liste*>& getEntries() const { return entries; }

protected:
    void drawArea(int pass) override;
    int pressedInArea(int id, int value) override;

private:
    void freeChanges();
    rfc_liste* changes = nullptr;   // owned
    std::vector<const rfc_liste*> entries;
    std::vector<std::string> names, whenTexts;  // per entry; the names cut short of the next column
};
