#pragma once
// The frame of the league and cup pages (page codes 400-407 and 420-424): a header panel with
// the name of the competition shown (the store's current competition), a chooser of the other
// competitions of its area, a chooser of the other areas (the top division of each nation, and
// "European Cups"), the area's name and large flag, and the area's tab strip: League Page,
// Standings (not for a national cup), Results, Fixtures, Statistics, History and Finances.
//
// A chooser change does not alter the page in place: it makes another competition current and
// answers the alias code (490-499) of the tab that is open, which the router builds anew. The
// history entry of a page keeps its competition, so going back shows each page as it was.
//
// Embedded in another page (the friendlies pages show a results list as a child), the frame
// builds, draws and answers nothing of its own: only the page's own list shows.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/tabbedPage.h"

class flagg;
class turnering;

class gfkSerie : public tabbedPage {
public:
    // Positions in the full row of tabs; a national cup's row lacks the Standings tab.
    enum tab { leaguePageTab, standingsTab, resultsTab, fixturesTab, statisticsTab, historyTab, financesTab, tabCount };
    // The area of the European competitions.
    static constexpr int32_t europeanArea = 2009;

    explicit gfkSerie(int fullRowTab);
    ~gfkSerie() override;

    // Set by an embedding page before activation.
    void setEmbedded() { embedded = true; }
    bool isEmbedded() const { return embedded; }

    // Builds the header; the pages build their content after it.
    void activate() override;
    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    // False for a cup of a nation: a league or a European competition has a table or groups.
    static bool hasStandingsTab(const turnering* competition);
    bool offersStandings() const { return hasStandings; }
    // The competition shown (may be null when none is current).
    const turnering* competition() const;

protected:
    int headerColour() const override;
    void drawHeader(int pass) override;
    void drawPageLayer(int pass) override;
    int pressedInArea(int id, int value) override;
    // A press on no item: the page's own rows, unless a chooser's list is open.
    int pressedElsewhere(int x, int y) override;
    void hoverPage(int which, int x, int y) override;

    // The page's own presses and hover; called only while no chooser list is open.
    virtual int pressedInPage(int, int) { return pageCode::noChange; }
    virtual void hoverInPage(int, int) {}
    // The page's own drawing in the layer calls (the flag passes and the like).
    virtual void drawPageOwnLayer(int) {}
    bool chooserOpen();

    // Cleared by a page that is not the one its selected tab opens (the complete lists, under
    // League Page): its tab then leads to that page as any other.
    bool tabIsOwnPage = true;


private:
    int answerForOpenTab() const;
    void fillChoosers();

    tabbedLayout areaLayout;
    tabRow shownTabs[tabCount] = {};
    const int fullTab;
    bool embedded = false;
    bool hasStandings = true;
    std::unique_ptr<flagg> areaFlag;
    std::string areaName;
};

// The item ids a league page keeps free for the frame's items.
namespace leagueFrameItem {
constexpr int competitionChooser = 1 << 19;
constexpr int areaChooser = competitionChooser + 1;
}  // namespace leagueFrameItem
