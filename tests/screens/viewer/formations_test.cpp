// The Formations tab on the demo game (the run command's game as the server serves it to the demo
// account), as its manager sees his own match of last week: at kick-off and after the final
// whistle, when the sides have changed ends, every player on the field stands with his disc and
// last name in the half his side defends, and nothing on the pitch prints over anything else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gfx/fbPitchGraphic.h"
#include "gfx/fonts.h"
#include "harness/drawnText.h"
#include "match/matchPlayer.h"
#include "model/spiller.h"
#include "screens/viewer/gfkMatchView2D.h"
#include "viewerWorld.h"

namespace {

// What the tab drew of a player, read off the frame: a last name, or the number on a disc with the
// disc around it (22 px across, its ink from 13 px above the number's baseline to 7 below).
struct drawnThing {
    std::string text;
    bool disc;
    float left, top, right, bottom;   // page pixels, y below the window top
    float centreX() const { return (left + right) / 2; }
    bool meets(const drawnThing& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

bool isNumber(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class formationsOnTheDemoGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(viewerWorld::logIn(storeWorld::copyNamed("viewer-formations-demo", "small-1-served")));
        ASSERT_TRUE(viewerWorld::openFirstMatch());
        r = viewerWorld::replay();
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(harness::clickText("Formations"));
        page = dynamic_cast<gfkMatchView2D*>(appState.page);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->getPitchGraphic(), nullptr);
    }
    void TearDown() override
    {
        if (appState.store) appState.store->closeMatchReport();
        appState.viewerMode = false;
        viewerWorld::logOut();
    }
    // The players on the field as the frame draws them: each one's last name and disc number,
    // taken from the texts in font 3 on the pitch.
    std::vector<drawnThing> drawnOnThePitch()
    {
        const fbPitchGraphic& pitch = *page->getPitchGraphic();
        const float top = float(fbPitchGraphic::originY), bottom = top + float(pitch.getTotalHeight()) + 40;
        std::vector<drawnThing> out;
        for (const harness::shownText& t : harness::textsOfFrame()) {
            if (t.font != gfkMatchView2D::nameFont || t.pageY < top || t.pageY > bottom) continue;
            const float x = float(t.pageX), y = float(t.pageY), width = measureText(t.text.c_str(), t.font);
            if (isNumber(t.text))
                out.push_back({t.text, true, x + width / 2 - 11, y - 13, x + width / 2 + 11, y + 7});
            else
                out.push_back({t.text, false, x, y - 10, x + width, y + 3});
        }
        return out;
    }
    // The players of the side on the field now (not sent off, not hurt), by slot.
    std::vector<const matchPlayer*> onTheField(int side) const
    {
        std::vector<const matchPlayer*> out;
        for (int j = 1; j <= 11; ++j) {
            const matchPlayer* p = r->getPlayer(20 * side + j);
            if (p && !p->isSentOff() && !p->isInjured()) out.push_back(p);
        }
        return out;
    }
    // Every player on the field is drawn, his name under his own disc in the half his side defends,
    // and nothing drawn meets anything else.
    void expectEveryPlayerApartInHisHalf(const std::string& moment)
    {
        const std::vector<drawnThing> drawn = drawnOnThePitch();
        const float halfway = page->getPitchGraphic()->cellToScreenX(r->getPitch().length / 2);
        int players = 0;
        for (int side = 0; side < 2; ++side) {
            const bool left = gfkMatchView2D::defendsLeftEnd(r->getOrientation(), side);
            for (const matchPlayer* p : onTheField(side)) {
                ++players;
                const std::string& name = p->getRecord()->getLastName();
                const bool inHisHalf = std::any_of(drawn.begin(), drawn.end(), [&](const drawnThing& d) {
                    return !d.disc && d.text == name && (left ? d.centreX() < halfway : d.centreX() > halfway);
                });
                EXPECT_TRUE(inHisHalf) << moment << ": " << name << " of side " << side + 1 << " not drawn in "
                                           << (left ? "the left half" : "the right half");
            }
        }
        EXPECT_EQ(int(drawn.size()), 2 * players) << moment << ": a name and a disc number for each player on the field";
        for (std::size_t a = 0; a < drawn.size(); ++a)
            for (std::size_t b = a + 1; b < drawn.size(); ++b)
                EXPECT_FALSE(drawn[a].meets(drawn[b]))
                    << moment << ": " << (drawn[a].disc ? "the disc of " : "") << drawn[a].text << " at "
                    << drawn[a].left << "," << drawn[a].top << " prints over " << (drawn[b].disc ? "the disc of " : "")
                    << drawn[b].text << " at " << drawn[b].left << "," << drawn[b].top;
    }
    matchReport* r = nullptr;
    gfkMatchView2D* page = nullptr;
};

TEST_F(formationsOnTheDemoGame, everyPlayerStandsApartInTheHalfHisSideDefends)
{
    ASSERT_EQ(r->getOrientation(), 0) << "the home side kicks off towards the far goal";
    expectEveryPlayerApartInHisHalf("kick-off");
    harness::saveScreenshot("formations_demo_kick_off");

    ASSERT_TRUE(harness::clickText("Start Match"));
    ASSERT_TRUE(harness::clickText("Go to end"));
    harness::frame();
    ASSERT_EQ(r->getPhase(), matchReport::ended);
    ASSERT_EQ(r->getOrientation(), 1) << "the sides changed ends at half-time";
    expectEveryPlayerApartInHisHalf("full time");
    harness::saveScreenshot("formations_demo_full_time");
}

}  // namespace
