#pragma once
// Pages full of widgets in a state worth looking at: the tests check them and save them as
// screenshots, and the frame benchmark times them. Showing a scene installs its page (logged
// in, so every pass runs) and brings the widgets into the pictured state through real clicks,
// keys and frames; the scene owns the widgets its page draws and takes the page down with it.
#include <memory>
#include <string>
#include <vector>

#include "gfx/button.h"
#include "gfx/comboBox.h"
#include "gfx/inputEditor.h"
#include "gfx/numberEditor.h"
#include "gfx/scrollBar.h"
#include "model/lag.h"
#include "model/stats.h"

class grafikkObj;

namespace pictureScenes {

// Every club of a tiny generated world (seed 11); empty when the generator failed.
std::vector<std::unique_ptr<lag>> generatedClubs();

struct scene {
    scene() = default;
    scene(const scene&) = delete;
    scene& operator=(const scene&) = delete;
    // The page draws with the scene's widgets: it goes first when it is still current.
    virtual ~scene();

    grafikkObj* page = nullptr;  // owned by the application state once installed
};

// A form with every input widget: text fields (one with the caret), a password, a comment box,
// a combo box with its list open and scrolled, a framed combo box, three number editors and a
// scroll bar with the rows it scrolls.
struct inputWidgets : scene {
    textEditor* user = nullptr;
    comboBox* nation = nullptr;
    numberEditor fee{40, 300, 9, 3, 140};
    numberEditor days{40, 360, 2, 0, 100};
    numberEditor contract{40, 420, 2, 0, 100};
    scrollBar list{560, 320, 0, 20, 100, 15};
};
std::unique_ptr<inputWidgets> showInputWidgets();

// Every panel, bar, banner, button, disc, table piece and formatted text, the hover looks shown
// with a mouse point on them; the club-coloured pieces take the first generated club.
struct everyWidgetKind : scene {
    std::vector<std::unique_ptr<lag>> clubs;
    plAddRatings marks;
    bool marksRead = false;
    button offer, hovered, centred;
    buttonOld plain{450, 130, "Plain button", 120, 24};
    buttonOld plainHover{600, 130, "Plain, hovered", 120, 24};
    buttonOld rounded{475, 190, "Start Match", 150, 24};
    buttonOld roundedAlt{690, 190, "Hovered", 130, 24};
    smallColorButton bid, release, view, viewHovered;
    clipArt normal, lit, disabled;
    teamBox team;
};
// Null when the world could not be generated.
std::unique_ptr<everyWidgetKind> showEveryWidgetKind();

}  // namespace pictureScenes
