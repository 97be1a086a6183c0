#pragma once
// The frame of the club pages: the header bar in the shown club's colour with its name, the name
// of its league as a link (the nation's name when the league is not in the competition list), and
// the seven tabs. The shown club goes into the page's history entry, so that going back shows the
// club that was shown then. Each club page derives from it and draws and answers its own content.
//
// Also the look-ups the club pages share: player names by id from one read of the players file,
// club names from the store's club list.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/tabbedPage.h"

class lag;
class minne;

class gfkLag : public tabbedPage {
public:
    // Tab indexes, in strip order.
    enum tab { teamPage = 0, squadList, fixturesTab, statisticsTab, historyTab, transfersTab, trophiesTab };

    explicit gfkLag(int selectedTab);

    void activate() override;
    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    // The league line of the header and whether it is a link.
    const std::string& getLeagueText() const { return leagueText; }
    bool hasLeagueLink() const { return leagueLinked; }

protected:
    // The page's own building, drawing, presses and hovers, below the frame's.
    virtual void build() {}
    virtual void drawClub(int) {}
    // A press on none of the page's items; -99 lets the frame answer (the league link).
    virtual int pressedOnClub(int, int) { return pageCode::noChange; }
    virtual void hoverClub(int, int, int) {}

    // The competition's page (400), or the friendlies' results (451) for a friendly; a competition
    // the list does not hold changes nothing, the competition shown before included (-99).
    int showCompetition(int32_t competitionId, bool friendly);
    // The league of the area and level (400); -99, the competition left as it was, when there is
    // none.
    int showLeague(int32_t area, int32_t division);

    const lag* club() const;
    int32_t clubId() const;
    // Window y of a layout offset below the window top.
    int below(int offset) const { return height - offset; }

    int headerColour() const final;
    const char* headerCaption() const final;
    void drawArea(int pass) final;
    int pressedElsewhere(int x, int y) final;
    void hoverPage(int which, int x, int y) final;

private:
    std::string leagueText;
    bool leagueLinked = false;
    int leagueWidth = 0;
};

namespace clubPages {
// First name, a space and last name of each player of the ids found in the players file; the
// file is read once and only up to the last id wanted.
std::map<int32_t, std::string> playerNames(const minne& store, const std::vector<int32_t>& ids);
// The name of the club in the store's club list; empty when it is not there.
std::string clubName(const minne& store, int32_t clubId);
// The competition's page (400), or the friendlies' results (451) for a friendly; -99, the
// competition shown before left as it was, for one the list does not hold.
int showCompetition(minne* store, int32_t competitionId, bool friendly);
// "(Week 3-12, Season 2)", or "(Week 30-4, Season 2-3)" for a span over two seasons.
std::string runSpanText(int32_t fromSeason, int32_t fromWeek, int32_t toSeason, int32_t toWeek);
}  // namespace clubPages
