/*
 * Scenes built for pictures, one of input widgets and one of every widget kind, with club data
 * read from a small generated world. Each builder fills a scene object with widgets and installs a
 * page whose drawer, press, key and hover lambdas hold a raw pointer to that object, so the scene
 * must outlive the page it installs. The scene's destructor uninstalls the page only if it is
 * still the current one. The input scene is then driven by clicks, keys, a mouse move and clock
 * steps into a fixed state before it is returned.
 */
#include "pictureScenes.h"

#include <GL/gl.h>

#include <cstdlib>

#include "app/mainLoop.h"
#include "editorPage.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/panels.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/recordReader.h"
#include "platform/platform.h"
#include "widgetPage.h"

namespace pictureScenes {

// Reads club records until the end of the file or the first record that fails, keeping the ones
// already read. A missing file gives an empty list.
std::vector<std::unique_ptr<lag>> generatedClubs()
{
    const std::string folder = storeWorld::shared("tiny", 11);
    std::vector<std::unique_ptr<lag>> clubs;
    recordReader in;
    if (!in.open(folder + "TQVF.RFC")) return clubs;
    while (!in.atEnd()) {
        auto club = std::make_unique<lag>();
        if (!club->read(in)) break;
        clubs.push_back(std::move(club));
    }
    return clubs;
}

// Uninstalls the page only while it is still the one shown, so a page installed later by another
// scene is left in place.
scene::~scene()
{
    if (page && appState.page == page) harness::installPage(nullptr, -1, true);
}

// ---- Input widgets --------------------------------------------------------------------------

std::unique_ptr<inputWidgets> showInputWidgets()
{
    auto s = std::make_unique<inputWidgets>();
    editorPage* page = installEditorPage();
    s->page = page;
    // add hands back the widget it was given, which lets the scene keep typed pointers to the user
    // field and the nation box.
    textEditor* user = s->user = page->add(new textEditor(40, 60, "User name", 240, 24));
    user->setText("Quorvale manager");
    textEditor* password = page->add(new textEditor(40, 130, "Password", 240, 24));
    password->setPasswordMode();
    password->setText("secret");
    textEditor* comment = page->add(new textEditor(40, 190, nullptr, 300, 24));
    comment->commentMode = true;
    comboBox* nation = s->nation = page->add(new comboBox(340, 60, "Nation", 200, 20));
    for (const char* n : {"Albania", "Belgium", "Croatia", "Denmark", "England", "France", "Germany", "Hungary",
                          "Iceland", "Jordan", "Kenya", "Latvia", "Malta", "Norway", "Oman", "Peru"})
        nation->addItem(n, -1);
    // The list's height follows the window, so it is 300 pixels less than the window's height.
    nation->addScrollBar(appState.windowHeight - 300);
    comboBox* speed = page->add(new comboBox(580, 60, nullptr, 160, 20));
    for (const char* sp : {"Slow", "Normal", "Fast"}) speed->addItem(sp, -1);
    speed->useFramedStyle();

    // The fee, day and contract editors and the list are scene members, not page widgets, so the
    // drawer, press and key lambdas below draw them and pass them their input.
    numberEditor& fee = s->fee;
    fee.value = 1500;
    fee.setArrowGap(40);
    fee.addNumberChoice(250, nullptr, true, true, false, false);
    numberEditor& days = s->days;
    days.setLabelMode(150, "Within", "days", true, true);
    days.value = 5;
    days.setArrowGap(125);
    numberEditor& contract = s->contract;
    contract.setDurationMode(140);
    contract.value = 8;
    contract.setArrowGap(115);
    scrollBar& list = s->list;
    list.setFixedHeight(300);
    // The lambdas capture this raw pointer; moving the unique_ptr out on return does not move the
    // scene, so the pointer stays valid while the scene lives.
    inputWidgets* held = s.get();
    page->drawer = [held](int pass, int h, int mx, int my) {
        held->fee.draw(pass, h, mx, my);
        held->days.draw(pass, h, mx, my);
        held->contract.draw(pass, h, mx, my);
        scrollBar& rows = held->list;
        rows.draw(pass, h, my, 50);
        // Row text is drawn only in the text pass, 20 pixels apart: with row 3 first visible, row
        // 3 stands at h − 315 and row 4 at h − 335.
        if (pass == drawPass::text)
            for (int r = rows.getFirstVisibleRow(); r <= rows.getLastVisibleRow(); ++r)
                drawText(("Row " + std::to_string(r)).c_str(), 440, h - 320 - 20 * (r - rows.getFirstVisibleRow()) + 5,
                         3);
    };
    // Only the fee editor receives presses and keys; the page widgets take their input through the
    // page.
    page->press = [held](int px, int py) { held->fee.press(px, py); };
    page->key = [held](int code, bool) { held->fee.keyChar(code); };
    // Draws the page once before any input below acts on it.
    harness::frame();
    harness::click(40 + fee.getDigitsWidth(4) + 9, 308);  // a digit cell of the fee
    harness::click(400, 70);                               // opens the nation list
    // A second click at the same point, then one 11 pixels inside the nation box's right edge,
    // which lies at 340 + 200 = 540.
    harness::click(400, 70);
    harness::click(540 - 11, 70);
    harness::click(100, 72);  // the user name field takes the focus
    // The list is opened and focused again, so that the two Down keys act on it.
    nation->openList();
    nation->setFocus();
    harness::key(platform::vkDown);
    harness::key(platform::vkDown);
    // Moves the mouse to a point away from the widgets before the clock steps.
    harness::mouseMove(600, 650);
    harness::stepClock(401);
    harness::frame();
    harness::stepClock(401);
    harness::frame();
    // One more clock step and frame when the user name caret is not shown at this point.
    if (!user->isCaretShown()) {
        harness::stepClock(401);
        harness::frame();
    }
    return s;
}

// ---- Every widget kind ----------------------------------------------------------------------

std::unique_ptr<everyWidgetKind> showEveryWidgetKind()
{
    auto s = std::make_unique<everyWidgetKind>();
    s->clubs = generatedClubs();
    // Without clubs there is no team to show, so the caller gets null instead of a scene.
    if (s->clubs.empty()) return nullptr;
    const lag* club = s->clubs.front().get();
    {
        // The same record layout as the panel tests read, here with seven marks and other kind
        // bytes. The result is kept in marksRead instead of being checked here.
        const uint8_t bytes[] = {1, 0, 0, 0, 90, 80, 70, 0, 0, 7, 0x21, 0x01, 0xF0};
        recordReader in(bytes, sizeof bytes);
        s->marksRead = s->marks.read(in);
    }
    button &offer = s->offer, &hovered = s->hovered, &centred = s->centred;
    // Comma expressions chain the setters, one button per line.
    offer.setX(440), offer.setY(20), offer.setWidth(200), offer.setCaption("Make Offer"), offer.setIcon(1, 24);
    hovered.setX(650), hovered.setY(20), hovered.setWidth(200), hovered.setCaption("Under the mouse");
    centred.setX(440), centred.setY(56), centred.setWidth(410), centred.setCaption("Centred caption");
    centred.centred = true;
    s->rounded.useRoundedStyle();
    s->rounded.setFont(1, false);
    s->roundedAlt.useRoundedStyle();
    s->roundedAlt.useAltEndCap();
    s->roundedAlt.setFont(1, true);
    smallColorButton &bid = s->bid, &release = s->release, &view = s->view, &viewHovered = s->viewHovered;
    bid.configure(true, false, false, "Bid", 5);
    release.configure(false, true, false, "Release", 6);
    view.configure(false, false, true, "View", 5);
    viewHovered.configure(false, false, true, "Hovered", 6);
    bid.setPosition(440, 215), release.setPosition(530, 215), view.setPosition(636, 215);
    viewHovered.setPosition(730, 215);
    // The three clip arts share one sprite, and only the third is made unclickable.
    for (clipArt* a : {&s->normal, &s->lit, &s->disabled}) a->setSprite(1, 16, 35, 40, 17, 1, 1);
    s->normal.setPosition(440, 262, 0, 0), s->lit.setPosition(465, 262, 0, 0), s->disabled.setPosition(490, 262, 0, 0);
    s->disabled.clickable = false;
    s->team.setRect(440, 316, 410, 40);
    s->team.setTeam(club);

    auto* page = new widgetPage;
    everyWidgetKind* held = s.get();
    // Every helper is called in every pass, and each picks what to put down in which pass. Calls
    // that take no pass are guarded by the pass checks further down.
    page->drawer = [held, club](int pass, int H, int, int) {
        // The news text carries link markup: it is stripped for the plain text pass and laid out
        // into link boxes in the colour fill pass.
        const char* news = "Rovers signed (=(P12)John Smith) from (=(C7)City Athletic) for a record fee.-NL-The "
                           "manager called it (=(N1)a great day) for the club.";
        const int x = -125;
        // Left: headers, banners, ribbons, bars and framed panels.
        drawPanelHeader(pass, x, 420, H - 6, true, 7, "TALL PANEL HEADER", 30);
        drawPanelHeader(pass, x, 420, H - 106, false, 2, "SHORT PANEL HEADER", 28);
        drawClubBanner(pass, x, 432, H - 174, 6, "Club banner", 38, 255, 230, 60, true);
        drawLabelBar(pass, x, -30, H - 244, 9, "Label ribbon", false, -1);
        drawLabelBar(pass, x + 2, -60, H - 272, 3, "Inverted", true, 30);
        drawPlainRibbon(pass, x + 240, 180, H - 272, 11, "Plain ribbon", -1);
        drawBannerTitle(pass, x, 420, H - 300, 0, "BANNER TITLE", 16, 1);
        drawComparisonBar(pass, x, 420, H - 350, 2, 7, "Possession", 60, 40, true);
        drawValueBar(pass, x, 200, H - 386, 30, 160, 60, 90, 90, 90, 70, 100, false, false, true);
        drawValueBar(pass, x + 220, 200, H - 386, 220, 120, 30, 90, 90, 90, 25500, 40000, false, true, false);
        drawRatingPips(pass, x, H - 406, 31750, 1, 150, false);
        drawRatingPips(pass, x + 160, H - 406, 14, 2, 110, true);
        drawAddedRatings(pass, &held->marks, x + 280, H - 406, 140);
        drawPanel(pass, x, 200, H - 450, 110, 4, "Panel caption", 20, 8, true, 24, true);
        drawTitleBand(pass, x + 220, 200, H - 450, "Title band", 24, 8);
        drawHeaderBox(pass, x + 220, 200, H - 560, 80, "Header box");
        drawCaptionBox(pass, x, 420, H - 610, 32, 160, "Caption box", "Divider", true);
        drawButtonBox(pass, x, 100, H - 650, 26, true, false, "Selected", true, true, false);
        drawButtonBox(pass, x + 106, 100, H - 650, 26, false, true, "Warning", true, true, false);
        drawButtonBox(pass, x + 212, 100, H - 650, 26, false, false, "Neither", false, true, false);
        drawButtonBox(pass, x + 318, 100, H - 650, 26, true, false, "Dark", false, true, true);
        drawGradientBox(pass, x, 420, H - 690, 30, 20, 30, 60, 90, 120, 200, "Gradient box", true, false);

        // Right: the buttons, each hover look shown with a mouse point on it.
        held->offer.draw(pass, H, 0, 0, true);
        // The mouse point (700, H − 36) falls inside this button's 650 to 850 span, so it is drawn
        // with its hover look.
        held->hovered.draw(pass, H, 700, H - 36, true);
        held->centred.draw(pass, H, 0, 0, true);
        held->plain.draw(pass, H);
        held->plainHover.draw(pass, H);
        held->rounded.draw(pass, H);
        held->roundedAlt.draw(pass, H);
        held->bid.draw(pass, H), held->release.draw(pass, H), held->view.draw(pass, H);
        held->viewHovered.draw(pass, H);
        // The clip arts have no pass argument, so they are drawn in the sprites pass alone.
        if (pass == drawPass::sprites)
            for (clipArt* a : {&held->normal, &held->lit, &held->disabled}) a->draw(H);
        held->team.draw(pass, H);
        held->team.drawText(pass, club->getName().c_str(), 10, 18, 4);

        // Discs, results, values, a league table and a news text with its links.
        drawPlayerDisc(pass, 440, H - 366, 48, 83, 164, 255, 255, 255, "GK", false);
        drawNumberedDisc(pass, 476, H - 366, 250, 214, 40, 0, 0, 0, 10, true);
        drawTableZoneMarker(pass, true, false, false, false, 512, H - 366, 1);
        drawTableZoneMarker(pass, false, false, true, false, 548, H - 366, 6);
        drawTableZoneMarker(pass, false, false, false, true, 584, H - 366, 18);
        drawResultCell(pass, 640, H - 392, 3, 1, false, false, 0, 0);
        drawResultCell(pass, 750, H - 392, 1, 1, true, false, 0, 0);
        drawResultCell(pass, 640, H - 420, 0, 2, false, false, 0, 0);
        drawResultCell(pass, 750, H - 420, 2, 0, false, true, 3, 2);
        drawMoney(pass, 2500, 440, H - 446, 3, true, false, true);
        drawMoney(pass, 750, 560, H - 446, 1, true, false, true);
        drawTransferFee(pass, 1200, 560, H - 470, 3, true, false);
        drawTransferFee(pass, -103, 700, H - 470, 3, false, true);
        drawTransferFee(pass, 0, 800, H - 470, 3, false, false);
        // These helpers take no pass, so they run only in the text pass, in white.
        if (pass == drawPass::text) {
            glColor4f(1, 1, 1, 1);
            drawScore(1, 1, true, 4, 3, 440, H - 494, 3, false);
            // The time given is 3 × 86400 + 4 × 3600 + 300 = 273900 seconds: 3 days, 4 hours and 5
            // minutes.
            drawRelativeTime(0, 3 * 86400 + 4 * 3600 + 300, 640, H - 494, 3, false, true, false, "Ends in ");
            drawTableHeader(443, H - 516, true, false, -110);
            tableRowNumbers row;
            // 38 played, 24 won, 8 drawn, 71 for and 30 against.
            row.played = 38, row.won = 24, row.drawn = 8, row.goalsFor = 71, row.goalsAgainst = 30;
            drawText("1", 445, H - 532, 3);
            drawText(club->getName().c_str(), 475, H - 532, 3);
            drawTableRow(443 - 110, H - 532, false, row);
            drawText(formatPositionText(false, true, true, false, true, true, false, true).c_str(), 440, H - 554, 3);
            drawWrappedText(stripLinkMarkup(news).c_str(), 440, H - 580, 3, 400, 15);
        }
        if (pass == drawPass::colourFill) {
            glColor4f(0.35f, 0.55f, 0.9f, 1);
            const std::vector<linkBox> boxes = layOutLinks(news, 440, H - 580, 3, 400, 15);
            // Draws the linked text with a point 4 pixels inside the second link box.
            if (!boxes.empty()) drawLinkedText(boxes[1].x + 4, boxes[1].y + 4, news, 440, H - 580, 3, 400, 15, false);
        }
    };
    // Hover callbacks run by pass: the tint pass sets the hovered state of one small button and
    // one clip art through hit tests at fixed points, and the club pass draws the hover looks of
    // two buttons.
    page->hover = [held](int n, int, int) {
        const int H = appState.windowHeight;
        if (n == hoverPass::tint) {
            held->viewHovered.hitTest(H, 740, H - 225);
            held->lit.hitTest(H, 470, H - 255);
        }
        if (n == hoverPass::club) {
            held->plainHover.drawHover(650, H - 118);
            held->roundedAlt.drawHover(720, H - 180);
        }
    };
    harness::installPage(page, 1000, false);
    s->page = page;
    harness::frame();  // hover states set in one frame show in the next
    // The second frame is the one that shows the hover states set by the first.
    harness::frame();
    return s;
}

}  // namespace pictureScenes
