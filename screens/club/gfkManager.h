#pragma once
// A manager's profile (780): his club, nationality, appointment, career record and transfer
// totals, and the list of his honours. The manager is the store's shown manager; the page keeps
// his id in the history, so that going back loads him again (and shows his club).
#include <cstdint>
#include <string>

#include "ui/pageForm.h"

class frameHonours;
class manager;

class gfkManager : public pageForm {
public:
    gfkManager();

    void activate() override;
    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    const std::string& getClubName() const { return clubName; }
    frameHonours* getHonoursFrame();

protected:
    int pressed(int id, int value) override;
    int pressedElsewhere(int x, int y) override;
    void drawPage(int pass) override;
    void hoverPage(int which, int x, int y) override;

private:
    const manager* shown() const;

    std::string clubName;  // empty: the club was not found
    std::string nationality, appointed, monthsInCharge;
};
