#pragma once
// The club's home page (page 1000), the page the menu's "Overview" opens and the one a login
// reaches once the match viewer is left. Eight boxes sum up the club: team information with the
// kit, the alerts that need the manager, facility levels, the next deadline with a countdown,
// the contact links, and three small graphs (available funds with the balance history, league
// position by week, player development by week). Most boxes lead to the page where the matter
// is handled. Everything is worked out once when the page is built; reopening it renews it.
#include <cstdint>
#include <memory>
#include <string>

#include "gfx/charts.h"
#include "gfx/displayBox.h"
#include "ui/pageForm.h"

class gfkDrakt;

// The contact addresses the page shows and opens: build settings (QV_SUPPORT_EMAIL,
// QV_WEBSITE_URL, QV_FORUM_URL). The e-mail address opens as "mailto:" followed by it.
namespace contactLinks {
extern const char* const supportEmail;
extern const char* const website;
extern const char* const forum;
}  // namespace contactLinks

// The wall clock the page reads when it is built, in seconds since 1970 (UTC); null returns to
// the system clock. For tests.
using wallClock = int64_t (*)();
void setHomePageClock(wallClock clock);

// The time left until the deadline as the page shows it, both times in seconds since 1970
// (UTC): days and hours only when there are any, minutes rounded up ("1 day, 0 hours,
// 1 minute"); "The deadline has passed!" when the deadline is not after now.
std::string deadlineCountdownText(int64_t deadline, int64_t now);
// The UTC clock time as "%d %s %d %02d:%02d (UTC)": day, month abbreviation, year, hour, minute.
std::string utcClockText(int64_t now);

class gfkStartPage : public pageForm {
public:
    static constexpr int maxAlerts = 8;
    enum alertCode : int { newSponsorOffers = 1, selectionIncomplete = 2, tacticsInvalid = 3 };

    gfkStartPage();
    ~gfkStartPage() override;

    void activate() override;

    // For tests: the alerts found (codes in the order found), the countdown and clock texts.
    int getAlertCount() const { return alertCount; }
    int getAlert(int i) const { return i >= 0 && i < alertCount ? alerts[i] : -1; }
    const std::string& getCountdownText() const { return countdownText; }
    const std::string& getClockText() const { return clockText; }

protected:
    int pressed(int id, int value) override;
    void drawPage(int pass) override;

private:
    void buildTexts();
    void findAlerts();
    void addAlert(int code);
    void buildGraphs();
    void addLinks();
    void drawFacilities(int pass) const;
    void drawTexts() const;
    void drawAlertRows(int pass) const;

    static constexpr int boxCount = 8;
    displayBox boxes[boxCount];
    std::unique_ptr<gfkDrakt> kit;
    lineGraph balanceGraph, positionGraph;
    barGraph developmentGraph;

    int boxSpacing = 238;
    int alertX = 60, alertBottom = 325, alertWidth = 412;
    int alerts[maxAlerts] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int alertCount = 0;
    int lastDevelopment = 0;
    int availableFunds = 0;  // thousands of euro

    // The texts shown, each fitted to the room its box leaves.
    std::string clockText;
    std::string countdownText;
    std::string headerName, clubName, leagueName, gameName, managerName;
    std::string deadlineText;  // with " (UTC)"
    std::string leaguePlace;
    int leagueNation = 0;
    int colourIndex = 9;
};
