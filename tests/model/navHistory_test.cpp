// A page-history entry: what a new one holds, what clearing keeps, texts and the action it owns,
// and the copy the history shift makes, which moves ownership (the sanitizer build would report
// a text or action freed twice or never).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/navHistory.h"
#include "model/qvAction.h"

namespace {

void fill(navHistory& e, int pageCode, const char* text)
{
    e.pageCode = pageCode;
    for (int i = 0; i < 12; ++i) e.values[i] = pageCode * 100 + i;
    e.flags[2] = 1;
    e.trailing[1] = pageCode;
    e.setText(text, 2);
    e.setAction(new qvAction(), true);
}

TEST(navHistory, aNewEntryIsEmptyAndClearingKeepsThePageCode)
{
    navHistory e;
    EXPECT_EQ(e.pageCode, -1);
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(e.getText(slot), nullptr);
    EXPECT_EQ(e.getAction(), nullptr);

    fill(e, 301, "offer");
    e.setScrollOffset(-42.5f);
    e.clear();
    EXPECT_EQ(e.pageCode, 301);
    for (int v : e.values) EXPECT_EQ(v, 0);
    for (int f : e.flags) EXPECT_EQ(f, 0);
    EXPECT_EQ(e.trailing[0], 0);
    EXPECT_EQ(e.trailing[1], 0);
    EXPECT_EQ(e.getText(2), nullptr);
    EXPECT_EQ(e.getAction(), nullptr);
}

TEST(navHistory, textsAreCopiesInThreeSlots)
{
    navHistory e;
    std::string source = "Transfer list";
    e.setText(source.c_str(), 1);
    source = "changed";
    EXPECT_STREQ(e.getText(1), "Transfer list");
    e.setText(nullptr, 1);  // an absent text changes nothing
    EXPECT_STREQ(e.getText(1), "Transfer list");
    e.setText("elsewhere", 0);
    e.setText("elsewhere", 4);
    EXPECT_EQ(e.getText(0), nullptr);
    EXPECT_EQ(e.getText(4), nullptr);
    EXPECT_EQ(e.getText(2), nullptr);
    e.setText("replaced", 1);
    EXPECT_STREQ(e.getText(1), "replaced");
}

TEST(navHistory, theActionIsDeletedOnlyWhenAsked)
{
    navHistory e;
    auto* first = new qvAction();
    e.setAction(first, true);
    EXPECT_EQ(e.getAction(), first);
    // Not deleted: the caller owns it again.
    e.setAction(new qvAction(), false);
    std::unique_ptr<qvAction> kept(first);
    EXPECT_NE(e.getAction(), first);
    e.setAction(new qvAction(), true);  // the second is deleted
    e.setAction(e.getAction(), true);   // the same action again stays
    EXPECT_NE(e.getAction(), nullptr);
}

TEST(navHistory, copyingMovesTextsAndActionToTheTarget)
{
    navHistory from, to;
    fill(from, 721, "bids");
    fill(to, 102, "squad");
    const char* text = from.getText(2);
    qvAction* action = from.getAction();
    to.copyFrom(from);
    EXPECT_EQ(to.pageCode, 721);
    EXPECT_EQ(to.values[11], 72111);
    EXPECT_EQ(to.flags[2], 1);
    EXPECT_EQ(to.trailing[1], 721);
    EXPECT_EQ(to.getText(2), text);  // the same text, not a copy
    EXPECT_EQ(to.getAction(), action);
    EXPECT_EQ(from.getText(2), nullptr);
    EXPECT_EQ(from.getAction(), nullptr);
    EXPECT_EQ(from.pageCode, 721);

    // The router's shift of a full history: every entry moves down one; the oldest goes.
    std::vector<navHistory> history(20);
    for (int i = 0; i < 20; ++i) fill(history[size_t(i)], 100 + i, "page");
    std::vector<qvAction*> actions;
    for (auto& e : history) actions.push_back(e.getAction());
    history[0].clear();
    for (int i = 0; i < 19; ++i) history[size_t(i)].copyFrom(history[size_t(i + 1)]);
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(history[size_t(i)].pageCode, 101 + i);
        EXPECT_EQ(history[size_t(i)].getAction(), actions[size_t(i + 1)]);
    }
    EXPECT_EQ(history[19].getAction(), nullptr);
    EXPECT_EQ(history[19].getText(2), nullptr);
}

TEST(navHistory, aScrollOffsetIsKeptAsTheBitsOfItsFloat)
{
    navHistory e;
    e.setScrollOffset(-1.5f);
    EXPECT_EQ(uint32_t(e.trailing[0]), 0xBFC00000u);
    EXPECT_EQ(e.getScrollOffset(), -1.5f);
    EXPECT_EQ(e.trailing[1], 0);
}

}  // namespace
