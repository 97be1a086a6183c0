#pragma once
// The match viewer's first tab, "Overview" (page 900; 909 opens it for the next match): both
// line-ups with ratings and match events, the latest report item with its minute and icon, and
// the live match statistics with the action areas. While it is shown the replay waits after each
// report item.
#include "screens/viewer/gfkMatchViewer.h"

class gfkMatchViewOverview : public gfkMatchViewer {
public:
    gfkMatchViewOverview();
    void activate() override;

protected:
    void drawViewerPage(int pass) override;
};
