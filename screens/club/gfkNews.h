#pragma once
// The news page (120): the own club's headlines, newest at the top, each with its read or unread
// icon; below them the story of the current item, word-wrapped, with links to players, clubs and
// managers in its text; "Next News Item" steps on. Reading an item clears its unread flag in the
// store, which writes the flags back at shutdown.
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/formatting.h"
#include "ui/pageForm.h"

class news;


class gfkNews : public pageForm {
public:
    gfkNews();
    ~gfkNews() override;

    void activate() override;
    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    // The page code a link key opens ("S" player, "L" club, "M" manager and a decimal id), after
    // making its object the shown one; -99 for a key without a valid id or of nothing that exists.
    int followLink(const std::string& key);
    // The id after the key's letter: digits only, at most what an int32 holds; -1 otherwise.
    static int32_t linkId(const std::string& key);
    int getVisibleRowCount() const;

protected:
    int pressed(int id, int value) override;
    int pressedElsewhere(int x, int y) override;
    void drawPage(int pass) override;
    void hoverPage(int which, int x, int y) override;

private:
    void makeCurrent(int index);
    bool hasNext() const;
    void layOutStory();
    // The item shown in list row r (0 the top row): the file's last item at the top.
    int itemOfRow(int row) const { return int(items.size()) - 1 - row; }

    int listX = 50, listY = 80, listHeight = 300, listWidth = 806;
    int storyX = 50, storyY = 420, storyWidth = 806;
    int captionHeight = 20, mostRows = 15;
    bool firstDraw = false;
    bool scrollUp = false;

    std::vector<news*> items;             // borrowed from the store, in file order
    std::vector<std::string> headlines;   // without markup, by item
    std::string story;                    // the current item's story without markup
    const news* laidOut = nullptr;        // the item whose links are laid out
    std::vector<linkBox> links;
};
