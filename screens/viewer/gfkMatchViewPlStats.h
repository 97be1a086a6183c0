#pragma once
// Two pages of the match viewer: the tabs "Player Stats Home" (901) and "Player Stats Away" (902),
// one side's eleven on the field and five on the bench with their live statistics; and the page
// of one match player's skills (908), which shows the store's viewer player and returns to the
// viewer tab built last.
#include <memory>

#include "screens/viewer/gfkMatchViewer.h"
#include "ui/pageForm.h"

class lag;
class ratingBoxGraphics;
class spiller;
class turnering;

class gfkMatchViewPlStats : public gfkMatchViewer {
public:
    gfkMatchViewPlStats();
    // 0 the home side (tab 1), 1 the away side (tab 2); before activate.
    void setSide(int side);
    int getSide() const { return side; }
    void activate() override;

protected:
    void drawViewerPage(int pass) override;

private:
    int side = -1;
};

class gfkMatchViewPlayer : public pageForm {
public:
    gfkMatchViewPlayer();
    ~gfkMatchViewPlayer() override;
    void activate() override;
    const spiller* getPlayer() const { return player; }

protected:
    void drawPage(int pass) override;
    int pressedElsewhere(int x, int y) override;

private:
    const lag* club = nullptr;          // borrowed
    const turnering* league = nullptr;  // borrowed
    const spiller* player = nullptr;    // borrowed from the replay
    std::unique_ptr<ratingBoxGraphics> ratingBox;
};
