#pragma once
// The finance area (790-792): the own club's money as the server last reported it. The overview
// (wages, attendances, balance, transfers, shirt sponsor, broadcast revenue and the balance
// history), the week's and the season's income and expenses, and the facilities, where the
// manager orders a rise or a fall of a facility (queued in the turn sheet).
//
// Money: balances, incomes, expenses, transfer totals and sponsor amounts are thousands of euro;
// wages and the league match fee are euro.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/tabbedPage.h"

class displayBox;
class lineGraph;

// Figures of the overview, in 64 bits: a balance of a few million thousands passes the int32
// range once it is shown in euro. Zero or negative denominators give 0.
namespace financeFigures {
// Percent, truncated: (bill - reference) x 100 / reference.
int64_t wageIncreasePercent(int64_t wageBill, int64_t referenceBill);
// Percent, truncated: attendance x 100 / capacity.
int64_t utilisationPercent(int64_t averageAttendance, int64_t capacity);
}  // namespace financeFigures

class gfkFinances : public tabbedPage {
public:
    explicit gfkFinances(int tab);

protected:
    int headerColour() const override;
    std::string areaTitle() const override;
};

class gfkFinanceOverview : public gfkFinances {
public:
    gfkFinanceOverview();
    ~gfkFinanceOverview() override;

    void activate() override;

    int64_t getAverageWage() const { return averageWage; }
    int64_t getWageBill() const { return wageBill; }
    int64_t getWageIncrease() const { return wageIncrease; }
    int64_t getUtilisation() const { return utilisation; }
    const lineGraph* getBalanceGraph() const { return balanceGraph.get(); }

protected:
    void drawArea(int pass) override;
    void hoverPage(int which, int x, int y) override;
    int pressedElsewhere(int x, int y) override;

private:
    bool hasSponsor() const;

    std::unique_ptr<lineGraph> balanceGraph;
    enum { wages, balance, attendances, sponsor, broadcast, transfers, panelCount };
    std::unique_ptr<displayBox> panels[panelCount];
    int64_t averageWage = 0, wageBill = 0, wageIncrease = 0, utilisation = 0;
    int32_t matchFee = 0;
    std::string expiresText;
};

class gfkFinanceIncExp : public gfkFinances {
public:
    gfkFinanceIncExp();

    void activate() override;

protected:
    void drawArea(int pass) override;
};

class gfkFinanceAllocate : public gfkFinances {
public:
    gfkFinanceAllocate();

    void activate() override;

    // Type 1-5.
    bool lacksFunds(int type) const { return type >= 1 && type <= 5 && notEnoughFunds[type - 1]; }

protected:
    void drawArea(int pass) override;
    int pressedElsewhere(int x, int y) override;

private:
    void drawFacilityRow(int pass, int type) const;

    int blockX = 54, blockTop = 128, stripCells = 24, buttonWidth = 190, rowStep = 80;
    bool notEnoughFunds[5] = {false, false, false, false, false};
};
