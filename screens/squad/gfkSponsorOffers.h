#pragma once
// The shirt-sponsor offers (795): the offers the club has received as a table, the last row
// standing for waiting for other offers. The manager picks a row and confirms with "OK", which
// queues the choice (one per turn sheet) and goes back.
#include <string>
#include <vector>

#include "ui/pageForm.h"

class shirtSponsor;

class gfkSponsorOffers : public pageForm {
public:
    gfkSponsorOffers();

    void activate() override;

    // -1 none; the last row (the offer count) is waiting.
    int getSelectedRow() const { return selected; }
    int getRowCount() const { return int(offers.size()) + 1; }

protected:
    int pressedElsewhere(int x, int y) override;
    void drawPage(int pass) override;
    void hoverPage(int which, int x, int y) override;

private:
    // The title as drawn: cut to the header bar when the page is built or the bar's width changes.
    std::string titleShown;
    int titleRoom = -1;
    bool overOk(int x, int y);
    int okBottom();

    std::vector<const shirtSponsor*> offers;   // borrowed from the club details, in list order
    int selected = -1;
};
