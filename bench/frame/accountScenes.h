#pragma once
// The frame benchmark's scenes of the pages before a login: the login form, and the sign-up
// wizard's country and team choice, reached by clicking through a local game server that hosts a
// large game (sixteen countries with their flags, sixty teams each).
#include <memory>
#include <string>

#include "harness/harness.h"
#include "screens/shell/gfkLogin.h"
#include "screens/shell/gfkNewUser.h"
#include "store/mprLocalServer.h"
#include "store/pageCodes.h"
#include "tests/screens/shell/accountPages.h"

namespace accountScenes {

struct signUpScene {
    accountTest::workingFolderScope work{"bench/sign-up"};
    std::unique_ptr<mprTest::localGameServer> server;
};

inline std::unique_ptr<signUpScene> showLoginPage()
{
    harness::installPage(new gfkLogin, pageCode::loginPage, true);
    return std::make_unique<signUpScene>();
}

// The wizard in its country choice (teams false) or, after the first country, its team choice;
// null when the server could not be started or the page did not get there.
inline std::unique_ptr<signUpScene> showSignUpChoice(bool teams)
{
    auto scene = std::make_unique<signUpScene>();
    mprTest::serverSettings settings;
    settings.games = {"3:3:large"};
    scene->server = std::make_unique<mprTest::localGameServer>("bench-sign-up", settings);
    if (!scene->server->isReady()) return nullptr;
    auto* page = new gfkNewUser;
    harness::installPage(page, pageCode::signUp, true);
    accountTest::fillForm("Bea Bench", "bea@example.org", teams ? "beabench2" : "beabench1", "beapass1");
    harness::clickText("Next");
    if (page->getSignUpState() != gfkNewUser::countryChoice) return nullptr;
    if (teams) {
        harness::clickText("England");
        if (page->getSignUpState() != gfkNewUser::teamChoice) return nullptr;
    }
    harness::mouseMove(700, 690);   // off the rows and cells
    return scene;
}

}  // namespace accountScenes
