// Sections: labels and links; editors; buttons; choosers and tabs; number rows and option lists; the
// factory.
#include "ui/formItem.h"

#include "gfx/button.h"
#include "gfx/comboBox.h"
#include "gfx/displayBox.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/geometry.h"
#include "gfx/grid.h"
#include "gfx/inputEditor.h"
#include "gfx/scrollBar.h"

namespace {


// ---- Labels and links ----------------------------------------------------------------------

class labelItem : public formItem {
public:
    // A null caption gives an empty text, and an empty label is neither drawn nor listed.
    explicit labelItem(const formRow& r) : formItem(r), text(r.caption ? r.caption : "") {}
    void draw(int pass, const formFrame& frame) override
    {
        // The row's option chooses the draw pass; zero leaves it in the text pass.
        if (pass == (row.option ? row.option : drawPass::text) && !text.empty())
            drawText(text.c_str(), row.x, frame.windowHeight - row.y, row.font);
    }
    // A label never takes a press.
    bool press(int, int, const formFrame&, int&) override { return false; }
    void describe(std::vector<formItemView>& out, const formFrame&) const override
    {
        if (text.empty()) return;
        const int width = int(measureText(text.c_str(), row.font));
        // The box starts 12 above the row's y and is 16 high, so a label at y 145 is listed from
        // 133 to 149.
        out.push_back({text, row.id, row.x, row.y - 12, width, 16});
    }
    // The text is kept here rather than in the row, so labelTextOf can hand it out and the label
    // can be replaced.
    std::string text;
};

// A link draws nothing itself; it shows only as a highlight over its box while hovered, and it
// takes a press anywhere inside that box.
class linkItem : public formItem {
public:
    using formItem::formItem;
    void draw(int, const formFrame&) override {}
    void hover(int which, int px, int py, const formFrame& frame) override
    {
        // The row's y is the top of the box counted from the top of the page; windowHeight - y -
        // height turns it into the box's bottom edge counted from the bottom of the window.
        if (which == hoverPass::club) drawHoverHighlight(px, py, row.x, frame.windowHeight - row.y - row.height, row.width, row.height);
    }
    bool press(int px, int py, const formFrame& frame, int&) override
    {
        return isPointInRect(px, py, row.x, frame.windowHeight - row.y - row.height, row.width, row.height);
    }
    void describe(std::vector<formItemView>& out, const formFrame&) const override
    {
        out.push_back({row.caption ? row.caption : "", row.id, row.x, row.y, row.width, row.height});
    }
};

// ---- Editors -------------------------------------------------------------------------------

class fieldItem : public formItem {
public:
    // The editor takes the row's place and caption; a zero option leaves the editor's own length
    // limit in place.
    explicit fieldItem(const formRow& r) : formItem(r), editor(r.x, r.y, r.caption, r.width, r.height)
    {
        if (r.option > 0) editor.setMaxLength(r.option);
        if (r.kind == formKind::passwordField) editor.setPasswordMode();
    }
    void draw(int pass, const formFrame& frame) override { editor.draw(pass, frame.windowHeight); }
    bool press(int px, int py, const formFrame&, int&) override
    {
        editor.press(px, py);
        return editor.isFocused();
    }
    void key(const keyEvent& k) override { editor.keyPressed(k); }
    void mouseMove(int px, int py) override { editor.mouseMove(px, py); }
    void describe(std::vector<formItemView>& out, const formFrame&) const override
    {
        out.push_back({row.caption ? row.caption : "", row.id, row.x, row.y, row.width, row.height});
    }
    // A disabled editor is left out of the focus order.
    bool takesFocus() const override { return !editor.disabled; }
    bool hasFocus() const override { return editor.isFocused(); }
    void setFocus(bool on) override
    {
        if (on)
            editor.setFocus();
        else
            editor.clearFocus();
    }
    textEditor editor;
};

// ---- Buttons -------------------------------------------------------------------------------

class roundButtonItem : public formItem {
public:
    // Both round and plain buttons use this class, but only the round kind gets the rounded style
    // and the option's end cap.
    explicit roundButtonItem(const formRow& r) : formItem(r), widget(r.x, r.y, r.caption, r.width, r.height)
    {
        widget.setFont(r.font, true);
        if (r.kind == formKind::roundButton) {
            widget.useRoundedStyle();
            if (r.option) widget.useAltEndCap();
        }
    }
    void draw(int pass, const formFrame& frame) override { widget.draw(pass, frame.windowHeight); }
    void hover(int which, int px, int py, const formFrame&) override
    {
        if (which == hoverPass::tint) widget.drawHover(px, py);
    }
    bool press(int px, int py, const formFrame&, int&) override { return widget.hitTest(px, py); }
    void describe(std::vector<formItemView>& out, const formFrame&) const override
    {
        const bool rounded = row.kind == formKind::roundButton;
        // A rounded button's ends stick out half its height on each side. Send, 120 wide and 34
        // high, is listed from 17 left of the widget's x and 120 + 34 - 1 = 153 wide.
        const int left = rounded ? widget.getX() - row.height / 2 : widget.getX();
        const int width = rounded ? row.width + row.height - 1 : row.width;
        // The widget's y less the height gives the top of the box.
        out.push_back({caption, row.id, left, widget.getY() - row.height, width, row.height});
    }
    void setShown(bool on) { widget.setShown(on); }
    buttonOld widget;
    // The caption is copied from the row, and a null one becomes empty.
    std::string caption{row.caption ? row.caption : ""};
};

class buttonItem : public formItem {
public:
    explicit buttonItem(const formRow& r) : formItem(r)
    {
        widget.setX(r.x);
        widget.setY(r.y);
        widget.setWidth(r.width);
        widget.setCaption(r.caption);
        // The widget keeps its own height unless the row gives a positive one, and a font of 0 or
        // less becomes font 3.
        if (r.height > 0) widget.height = r.height;
        widget.font = r.font > 0 ? r.font : 3;
    }
    void draw(int pass, const formFrame& frame) override
    {
        // The mouse goes in with the draw, so the hover look is drawn in the same pass.
        widget.draw(pass, frame.windowHeight, frame.mouseX, frame.mouseY, true);
    }
    bool press(int px, int py, const formFrame& frame, int&) override
    {
        return widget.hitTest(px, py, frame.windowHeight);
    }
    void describe(std::vector<formItemView>& out, const formFrame&) const override
    {
        // The box uses the widget's height, which may be the widget's own rather than the row's.
        out.push_back({row.caption ? row.caption : "", row.id, row.x, row.y + 1, row.width, widget.height});
    }
    button widget;
};

class smallButtonItem : public formItem {
public:
    explicit smallButtonItem(const formRow& r) : formItem(r)
    {
        // Options 1, 2 and 3 each set one of the three flags; any other option sets none of them.
        widget.configure(r.option == 1, r.option == 2, r.option == 3, r.caption, r.width);
        widget.setPosition(r.x, r.y);
    }
    void draw(int pass, const formFrame& frame) override { widget.draw(pass, frame.windowHeight); }
    void hover(int which, int px, int py, const formFrame& frame) override
    {
        // The hit test runs in the tint pass only for what it does to the widget; its answer is
        // dropped.
        if (which == hoverPass::tint) widget.hitTest(frame.windowHeight, px, py);
    }
    bool press(int px, int py, const formFrame& frame, int&) override
    {
        return widget.hitTest(frame.windowHeight, px, py);
    }
    void describe(std::vector<formItemView>& out, const formFrame&) const override
    {
        // The row's width counts 16-pixel steps here, so a width of 5 is listed 80 pixels wide and
        // 16 high.
        out.push_back({row.caption ? row.caption : "", row.id, row.x, row.y, row.width * 16, 16});
    }
    smallColorButton widget;
};

// ---- Choosers and tabs ---------------------------------------------------------------------

class chooserItem : public formItem {
public:
    explicit chooserItem(const formRow& r) : formItem(r), widget(r.x, r.y, r.caption, r.width, r.height) {}
    void draw(int pass, const formFrame& frame) override { widget.draw(pass, frame.windowHeight); }
    void hover(int which, int px, int py, const formFrame&) override
    {
        if (which == hoverPass::neutral) widget.drawHover(px, py);
    }
    bool press(int px, int py, const formFrame&, int& result) override
    {
        // A press is also taken when it opens or closes the list, even if the widget's answer is
        // not 1; a click that only opens the list still counts.
        const bool wasOpen = widget.isListOpen();
        result = widget.press(px, py);
        return result == 1 || wasOpen != widget.isListOpen();
    }
    void release(int, int) override { widget.release(); }
    void key(const keyEvent& k) override { widget.keyPressed(k); }
    void mouseMove(int px, int py) override { widget.mouseMove(px, py); }
    void describe(std::vector<formItemView>& out, const formFrame&) const override
    {
        // The box shows the chosen entry's text, or the caption while nothing is chosen.
        const char* shown = widget.getSelectedText();
        out.push_back({shown ? shown : (row.caption ? row.caption : ""), row.id, row.x, row.y, row.width, row.height});
    }
    comboBox widget;
};

class tabsItem : public formItem {
public:
    explicit tabsItem(const formRow& r) : formItem(r)
    {
        widget.setPosition(r.x, r.y);
        widget.setWidth(r.width);
    }
    void draw(int pass, const formFrame& frame) override { widget.draw(pass, frame.windowHeight); }
    void hover(int which, int px, int py, const formFrame& frame) override
    {
        if (which == hoverPass::tint) widget.hover(px, py, frame.windowHeight);
    }
    bool press(int px, int py, const formFrame& frame, int& result) override
    {
        result = widget.press(px, py, frame.windowHeight);
        // A press between or beside the tabs answers noTab and is not taken.
        return result != pageMenu::noTab;
    }
    void describe(std::vector<formItemView>& out, const formFrame&) const override
    {
        // Each tab is listed on its own, with its label, so clickText finds a tab by its text; the
        // boxes are 26 high, starting 25 above the row's y.
        for (int n = 0; n < widget.getTabCount(); ++n)
            out.push_back({widget.getLabel(n), row.id, row.x + widget.getTabX(n), row.y - 25, widget.getTabWidth(n), 26});
    }
    pageMenu widget;
};

class gridItem : public formItem {
public:
    explicit gridItem(const formRow& r) : formItem(r) { widget.setBounds(r.x, r.y, r.width, r.height, r.option); }
    void draw(int pass, const formFrame& frame) override { widget.draw(pass, frame.windowHeight, frame.mouseY); }
    void hover(int which, int px, int py, const formFrame& frame) override
    {
        if (which == hoverPass::tint) widget.drawCellHover(px, py, frame.windowHeight);
        if (which == hoverPass::neutral) widget.drawHeaderHover(px, py, frame.windowHeight);
    }
    bool press(int px, int py, const formFrame& frame, int& result) override
    {
        result = widget.press(px, py, frame.windowHeight);
        // The press is taken only when the grid reports a hit; the result holds the grid's own
        // answer either way.
        return widget.lastHit() != nullptr;
    }
    void release(int, int) override { widget.release(); }
    // The grid's state is saved into and restored from the navigation entry, with the mode passed
    // through unchanged.
    void saveHistory(navHistory* entry, int mode) const override { widget.saveState(entry, mode); }
    void restoreHistory(const navHistory* entry, int mode) override { widget.restoreState(entry, mode); }
    grid widget;
};

class scrollerItem : public formItem {
public:
    explicit scrollerItem(const formRow& r) : formItem(r), widget(r.x, r.y, 0, r.height, 0, r.width)
    {
        // A positive option fixes the height, and zero leaves it to the widget.
        if (r.option > 0) widget.setFixedHeight(r.option);
    }
    void draw(int pass, const formFrame& frame) override { widget.draw(pass, frame.windowHeight, frame.mouseY, -1); }
    bool press(int px, int py, const formFrame& frame, int& result) override
    {
        result = widget.press(px, py, frame.windowHeight);
        // An answer of -1 means the press missed the bar.
        return result != -1;
    }
    void release(int, int) override { widget.release(); }
    scrollBar widget;
};

class iconItem : public formItem {
public:
    explicit iconItem(const formRow& r) : formItem(r)
    {
        // The row's font, width and option fields are handed to the sprite as they stand.
        widget.setSprite(r.font, r.width, r.option, -1, -1, 1, 1);
        widget.setPosition(r.x, r.y, 0, 0);
    }
    // The hover look follows the mouse in the pass the sprite is drawn in.
    void draw(int pass, const formFrame& frame) override
    {
        if (pass != drawPass::sprites) return;
        widget.hitTest(frame.windowHeight, frame.mouseX, frame.mouseY);
        widget.draw(frame.windowHeight);
    }
    bool press(int px, int py, const formFrame& frame, int&) override
    {
        // Only an answer of 1 from the hit test counts as a press.
        return widget.hitTest(frame.windowHeight, px, py) == 1;
    }
    void describe(std::vector<formItemView>& out, const formFrame&) const override
    {
        // The icon is listed as a square whose side is the row's width, standing above the row's
        // y.
        out.push_back({row.caption ? row.caption : "", row.id, row.x, row.y - row.width, row.width, row.width});
    }
    clipArt widget;
};

// Any editor of the page's own making: a text entry or a drop-down list.
class editorItem : public formItem {
public:
    // The item takes ownership of the editor, and its row is built from the editor's own place and
    // size, with no caption.
    editorItem(int id, inputEditor* owned)
        : formItem({id, formKind::textField, owned->getX(), owned->getY(), owned->getWidth(), owned->getHeight(), 3,
                    nullptr, -99, 0}),
          editor(owned)
    {
    }
    void draw(int pass, const formFrame& frame) override { editor->draw(pass, frame.windowHeight); }
    void hover(int which, int px, int py, const formFrame&) override
    {
        // An editor of kind 2 is cast to a comboBox so its list can draw its hover.
        if (which == hoverPass::neutral && editor->getKind() == 2) static_cast<comboBox*>(editor.get())->drawHover(px, py);
    }
    bool press(int px, int py, const formFrame&, int& result) override
    {
        const bool wasFocused = editor->isFocused();
        // The answer is kept for lastEditorPress. A press is taken when the editor answers neither
        // -99 nor -1, or when the press newly focused it; a first click into a text entry that
        // answers -1 is taken, and a second click into it is not.
        lastResult = result = editor->press(px, py);
        return result != -99 && result != -1 ? true : (!wasFocused && editor->isFocused());
    }
    void release(int, int) override
    {
        // Only a drop-down list of kind 2 hears the release.
        if (editor->getKind() == 2) static_cast<comboBox*>(editor.get())->release();
    }
    void key(const keyEvent& k) override { editor->keyPressed(k); }
    void mouseMove(int px, int py) override { editor->mouseMove(px, py); }
    bool takesFocus() const override { return !editor->disabled; }
    bool hasFocus() const override { return editor->isFocused(); }
    void setFocus(bool on) override
    {
        if (on)
            editor->setFocus();
        else
            editor->clearFocus();
    }
    std::unique_ptr<inputEditor> editor;
    // This stays -99 until the first press.
    int lastResult = -99;
};

// ---- Number rows and option lists ----------------------------------------------------------

// A row of numbered cells; a press on a cell chooses it.
class numberRowItem : public formItem {
public:
    explicit numberRowItem(const formRow& r) : formItem(r)
    {
        widget.setLayout(r.x, r.y, r.width, r.height, 1, r.option);
        widget.setLabels(r.caption, nullptr, nullptr);
    }
    void draw(int pass, const formFrame& frame) override { widget.draw(pass, frame.windowHeight, frame.mouseX, frame.mouseY); }
    bool press(int px, int py, const formFrame& frame, int& result) override
    {
        const int before = widget.getValue();
        // The result is the value after the click, and the press is taken only if the value
        // changed, so clicking the chosen cell again is not taken.
        widget.click(frame.windowHeight, px, py);
        result = widget.getValue();
        return result != before;
    }
    void describe(std::vector<formItemView>& out, const formFrame&) const override
    {
        out.push_back({row.caption ? row.caption : "", row.id, row.x, row.y - 20, row.width, row.height});
    }
    numberSelectBox widget;
};

// Option rows; a press on a row selects it (single choice) or ticks it (multiple choice).
class optionListItem : public formItem {
public:
    explicit optionListItem(const formRow& r) : formItem(r)
    {
        widget.setPosition(r.x, r.y, r.width);
        widget.setCaption(r.caption);
        if (r.option == 1) widget.setMultiChoice();
    }
    void draw(int pass, const formFrame& frame) override { widget.draw(pass, frame.windowHeight, frame.mouseX, frame.mouseY); }
    bool press(int px, int py, const formFrame& frame, int& result) override
    {
        // Every row's tick is recorded before the click, and the press is taken if any row
        // changed. The result is the selected key whether or not anything changed.
        bool before[qvSelectBox::rowCapacity];
        for (int i = 0; i < qvSelectBox::rowCapacity; ++i) before[i] = widget.isRowChecked(i);
        widget.click(frame.windowHeight, px, py);
        result = widget.getSelectedKey();
        for (int i = 0; i < qvSelectBox::rowCapacity; ++i)
            if (before[i] != widget.isRowChecked(i)) return true;
        return false;
    }
    void describe(std::vector<formItemView>& out, const formFrame&) const override
    {
        // The box is 20 high and starts 20 above the row's y, whatever the row's height.
        out.push_back({row.caption ? row.caption : "", row.id, row.x, row.y - 20, row.width, 20});
    }
    qvSelectBox widget;
};

// The cast answers null when the item is of another kind, which every accessor below passes on.
template <typename Item>
Item* as(formItem& item)
{
    return dynamic_cast<Item*>(&item);
}

}  // namespace

// ---- The factory ---------------------------------------------------------------------------

std::unique_ptr<formItem> makeFormItem(const formRow& row)
{
    switch (row.kind) {
    case formKind::label: return std::make_unique<labelItem>(row);
    case formKind::link: return std::make_unique<linkItem>(row);
    // Text and password fields share one class, and setPasswordMode tells them apart.
    case formKind::textField:
    case formKind::passwordField: return std::make_unique<fieldItem>(row);
    case formKind::roundButton:
    case formKind::plainButton: return std::make_unique<roundButtonItem>(row);
    case formKind::button: return std::make_unique<buttonItem>(row);
    case formKind::smallButton: return std::make_unique<smallButtonItem>(row);
    case formKind::chooser: return std::make_unique<chooserItem>(row);
    case formKind::tabs: return std::make_unique<tabsItem>(row);
    case formKind::grid: return std::make_unique<gridItem>(row);
    case formKind::scroller: return std::make_unique<scrollerItem>(row);
    case formKind::numberRow: return std::make_unique<numberRowItem>(row);
    case formKind::optionList: return std::make_unique<optionListItem>(row);
    case formKind::icon: return std::make_unique<iconItem>(row);
    }
    // A kind not listed above gives nullptr, so callers must check the item before using it.
    return nullptr;
}

// Each accessor below answers the widget inside an item of its own kind, or nullptr for an item of
// any other kind.
textEditor* fieldOf(formItem& item)
{
    fieldItem* f = as<fieldItem>(item);
    return f ? &f->editor : nullptr;
}

buttonOld* roundButtonOf(formItem& item)
{
    roundButtonItem* b = as<roundButtonItem>(item);
    return b ? &b->widget : nullptr;
}

button* buttonOf(formItem& item)
{
    buttonItem* b = as<buttonItem>(item);
    return b ? &b->widget : nullptr;
}

smallColorButton* smallButtonOf(formItem& item)
{
    smallButtonItem* b = as<smallButtonItem>(item);
    return b ? &b->widget : nullptr;
}

comboBox* chooserOf(formItem& item)
{
    chooserItem* c = as<chooserItem>(item);
    return c ? &c->widget : nullptr;
}

pageMenu* tabsOf(formItem& item)
{
    tabsItem* t = as<tabsItem>(item);
    return t ? &t->widget : nullptr;
}

// The new item owns the editor passed in from here on.
std::unique_ptr<formItem> makeEditorItem(int id, inputEditor* owned) { return std::make_unique<editorItem>(id, owned); }

grid* gridOf(formItem& item)
{
    gridItem* g = as<gridItem>(item);
    return g ? &g->widget : nullptr;
}

scrollBar* scrollBarOf(formItem& item)
{
    scrollerItem* b = as<scrollerItem>(item);
    return b ? &b->widget : nullptr;
}

clipArt* iconOf(formItem& item)
{
    iconItem* i = as<iconItem>(item);
    return i ? &i->widget : nullptr;
}

// Three kinds answer here: a page's own editor, a form field, and a chooser, whose comboBox is
// taken as an inputEditor.
inputEditor* editorOf(formItem& item)
{
    if (editorItem* e = as<editorItem>(item)) return e->editor.get();
    if (fieldItem* f = as<fieldItem>(item)) return &f->editor;
    if (chooserItem* c = as<chooserItem>(item)) return &c->widget;
    return nullptr;
}

// Items of any other kind answer -99, the same as an editor item before its first press.
int lastEditorPress(formItem& item)
{
    editorItem* e = as<editorItem>(item);
    return e ? e->lastResult : -99;
}

// The label's text is handed out by pointer so that it can be changed in place.
std::string* labelTextOf(formItem& item)
{
    labelItem* l = as<labelItem>(item);
    return l ? &l->text : nullptr;
}

numberSelectBox* numberRowOf(formItem& item)
{
    numberRowItem* n = as<numberRowItem>(item);
    return n ? &n->widget : nullptr;
}

qvSelectBox* optionListOf(formItem& item)
{
    optionListItem* o = as<optionListItem>(item);
    return o ? &o->widget : nullptr;
}
