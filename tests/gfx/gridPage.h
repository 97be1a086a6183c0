#pragma once
// A list page as the screens build one: a form page whose grid item gets the passes, hovers,
// presses and releases; the page draws each visible row's texts itself and re-sorts its rows
// when a title is pressed. Press results are recorded for the test, not routed.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "gfx/fonts.h"
#include "gfx/grid.h"
#include "harness/harness.h"
#include "ui/pageForm.h"

struct gridPress {
    int result;
    std::string hit;  // empty for none
};

class gridPage : public pageForm {
public:
    gridPage() : table(*gridOf(addItem(makeFormItem({0, formKind::grid, 50, 95, 580, 20, 0, nullptr, -99, 0})))) {}

    // Rows of a small squad list: name, age, value and role.
    struct row {
        std::string name;
        int age;
        int value;
        std::string role;
    };

    // Columns: Name (x 50-250, sort 1, clickable), Age (250-350, sort 2, hoverable), Value
    // (350-530, sort 3), Role (530-630, not sortable, clickable; the last column, under the
    // chooser's arrow).
    void build(int rowCount)
    {
        rows.clear();
        for (int i = 0; i < rowCount; ++i)
            rows.push_back({"Player " + std::to_string(i), 18 + (i * 7) % 17, 1000 - i * 13, i % 3 ? "DF" : "MF"});
        table.createHeader(4);
        addColumns();
        table.setRowCount(rowCount, -1);
    }

    void addColumns()
    {
        gridHeader* h = table.getHeader();
        h->addColumn("Name", 200, 1, false, true, 10, -1);
        h->addColumn("Age", 100, 2, true, false, 10, 20);
        h->addColumn("Value", 180, 3, false, false, 10, -1);
        h->addColumn("Role", 100, 0, false, true, 10, -1);
    }

    // Re-sorts the rows by a signed code, as a page does after a title press.
    void sortRows(int code)
    {
        const int column = code < 0 ? -code : code;
        std::stable_sort(rows.begin(), rows.end(), [&](const row& a, const row& b) {
            if (column == 1) return code > 0 ? a.name < b.name : b.name < a.name;
            if (column == 2) return code > 0 ? a.age > b.age : a.age < b.age;
            return code > 0 ? a.value > b.value : a.value < b.value;
        });
    }

    void drawPage(int pass) override
    {
        if (extraDrawer) extraDrawer(pass, height, mouseX, mouseY);
        if (pass != drawPass::text || !table.getHeader()) return;
        const int first = table.getFirstVisibleRow();
        const int last = std::min(table.getLastVisibleRow(), int(rows.size()) - 1);
        for (int r = first; r >= 0 && r <= last; ++r) {
            const int baseline = height - table.getRowOffset(r);
            drawText(rows[size_t(r)].name.c_str(), table.getHeader()->getColumnX(0, true, 0), baseline, 3);
            drawText(std::to_string(rows[size_t(r)].age).c_str(), table.getHeader()->getColumnX(1, true, 0), baseline,
                     3);
            drawText(std::to_string(rows[size_t(r)].value).c_str(), table.getHeader()->getColumnX(2, true, 0),
                     baseline, 3);
            drawText(rows[size_t(r)].role.c_str(), table.getHeader()->getColumnX(3, true, 0), baseline, 3);
        }
    }
    int pressed(int, int result) override { return record(result); }
    // The grid answers -99 to a press that hit none of its parts.
    int pressedElsewhere(int, int) override { return record(-99); }

    grid& table;
    std::vector<row> rows;
    std::vector<gridPress> presses;
    std::function<void(int, int, int, int)> extraDrawer;  // pass, H, mouse x, mouse y
    std::function<void(int, int)> extraPress;

private:
    int record(int result)
    {
        presses.push_back({result, table.lastHit() ? table.lastHit() : ""});
        if (table.lastHit() && std::strcmp(table.lastHit(), grid::headerHit) == 0) sortRows(result);
        if (extraPress) extraPress(mouseX, mouseY);
        return pageCode::noChange;
    }
};

// Installs a new grid page (logged in, so every pass runs) and returns it.
inline gridPage* installGridPage()
{
    auto* page = new gridPage;
    harness::installPage(page, 1000, false);
    return page;
}
