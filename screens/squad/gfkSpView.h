#pragma once
// The player profile under two tabs of the player pages. Ratings (300): general information, this
// season's overall statistics, the skills box, and the rating, condition and other-ratings bars.
// General info (308): general information, this season's statistics, selection status, contract,
// this season's statistics by competition, form, transfer status, sequences, the current team's
// kit and the selection percentage.
#include <cstdint>
#include <memory>
#include <string>

#include "screens/squad/gfkSpiller.h"

class gfkDrakt;
class pieChart;
class ratingBoxGraphics;

class gfkSpView : public gfkSpiller {
public:
    gfkSpView();
    ~gfkSpView() override;

    // For tests.
    const std::string& getSignedFromText() const { return signedFromText; }
    const std::string& getSeasonSignedText() const { return seasonSignedText; }
    int32_t getFeePaid() const { return feePaid; }
    int32_t getFromClubId() const { return fromClubId; }
    int32_t getSelectionPercent() const { return selectionPercent; }
    bool isOwnClubPlayer() const { return ownClubPlayer; }
    bool hasKit() const { return kit != nullptr; }
    // Below the window top: where the ratings, condition and other-ratings panels stand.
    int getRatingsPanelTop() const { return ratingsTop; }

protected:
    void buildContent() override;
    void drawContent(int pass) override;
    int pressedContent(int id, int value) override;

private:
    void drawBothPages(int pass) const;
    void drawRatingsPage(int pass) const;
    void drawInfoPage(int pass) const;
    void drawClubStatistics(int pass) const;
    void drawTransferStatus(int pass) const;

    std::string signedFromText = "-";
    std::string seasonSignedText = "-";
    int32_t feePaid = -99;  // thousands; 0 free, -103 loan, -99 none
    std::unique_ptr<pieChart> selectionPie;
    std::unique_ptr<gfkDrakt> kit;
    std::unique_ptr<ratingBoxGraphics> skillsBox;
    int32_t fromClubId = -1;
    int32_t selectionPercent = 0;
    int32_t estimatedValue = 0;  // thousands
    bool ownClubPlayer = false;  // his club is the own club (loaned in counts, loaned out does not)
    int ratingsTop = 500;
};
