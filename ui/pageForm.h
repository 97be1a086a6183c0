#pragma once
// The form of a page: it owns the page's items (widgets, texts, click bands), built from the
// layout table at the top of the page's file, and forwards every pass, hover, press, release,
// mouse move and key to them. A page derived from it draws and answers only what is its own:
//
//   enum item { userName, logIn };
//   const formRow loginLayout[] = {
//       {userName, formKind::textField, 148, 200, 210, 20, 3, "Username:", pageCode::noChange, 20},
//       {logIn, formKind::roundButton, 190, 330, 120, 34, 1, "Log in", pageCode::noChange, 1},
//   };
//   void activate() override { buildForm(loginLayout); }
//   int pressed(int id, int) override { return id == logIn ? logInNow() : pageCode::noChange; }
//
// Items draw in table order; a press goes to every shown item (an editor drops its focus on a
// press elsewhere) and the first item hit answers it. An item whose answer is a page code of its
// own (a player list's links) leads there unless pressed() answers another code.
#include <cstddef>
#include <memory>
#include <vector>

#include "gfx/drawPass.h"
#include "store/pageCodes.h"
#include "ui/formItem.h"
#include "ui/grafikkObj.h"

class pageForm : public grafikkObj {
public:
    void draw(int pass) final;
    void drawAtHeight(int pass, int windowHeight, int unused) final;
    void hoverPass1(int x, int y) final { hover(hoverPass::tint, x, y); }
    void hoverPass2(int x, int y) final { hover(hoverPass::neutral, x, y); }
    void hoverPass3(int x, int y) final { hover(hoverPass::club, x, y); }
    int mouseDown(int x, int y) final;
    void mouseUp(int x, int y) final;
    void mouseMove(int x, int y) final;
    int keyChar(const keyEvent& key) final;
    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    // The items shown now with their captions and hit rectangles (for tests).
    std::vector<formItemView> describeItems() const;

protected:
    // Makes the items of a layout table; an id names one row.
    void buildForm(const formRow* rows, std::size_t count);
    template <std::size_t N>
    void buildForm(const formRow (&rows)[N])
    {
        buildForm(rows, N);
    }
    // Adds an item the page made itself (a frame or list of its own); returns it.
    formItem& addItem(std::unique_ptr<formItem> item);
    void clearForm();

    formItem& item(int id);
    bool hasItem(int id) const;
    void show(int id, bool shown);
    textEditor& field(int id);
    buttonOld& roundButton(int id);
    comboBox& chooser(int id);
    pageMenu& tabs(int id);
    grid& table(int id);
    void setLabel(int id, const std::string& text);

    // A shown item was pressed; value is what the widget answered (a picked row, a tab).
    virtual int pressed(int id, int value);
    // A press on no item.
    virtual int pressedElsewhere(int, int) { return pageCode::noChange; }
    // Keys reach every shown item (only a focused one takes them) unless the page answers them;
    // Tab moves the focus to the next editor.
    virtual int keyPressed(const keyEvent& key);
    void forwardKey(const keyEvent& key);
    void moveFocus();

    // What the page draws itself, after its items.
    virtual void drawPage(int) {}
    virtual void drawPageLayer(int) {}
    virtual void hoverPage(int, int, int) {}

    formFrame frame() const { return {height, mouseX, mouseY}; }

private:
    void hover(int which, int x, int y);
    formItem* findItem(int id) const;

    std::vector<std::unique_ptr<formItem>> items;
};

// For tests: the items of every page form drawn while the record is on, with their captions and
// hit rectangles, in drawing order. Off, it costs a test of a flag per frame.
namespace formRecord {
void start();
void stop();
bool isOn();
const std::vector<formItemView>& entries();
}  // namespace formRecord
