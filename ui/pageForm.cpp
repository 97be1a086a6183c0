/*
 * Keeps a page's items in table order and runs every draw, hover, press, release, mouse move, key
 * and history call through them, then gives the page its own share through the virtual hooks. A
 * press is offered to every shown item but only the first hit answers it. Tab cycles the focus
 * among shown items that take it. A file-wide record gathers item views during the text pass, for
 * tests.
 */
#include "ui/pageForm.h"

#include <cassert>

#include "gfx/inputEditor.h"
#include "platform/platform.h"

namespace {

// Recording in this one pass only puts each item in the record once per frame, not once per pass.
constexpr int recordPass = drawPass::text;  // the items are recorded once a frame

bool recordOn = false;
std::vector<formItemView> recorded;

}  // namespace

namespace formRecord {
void start()
{
    // Start drops what an earlier record held; stop leaves the entries in place to be read.
    recorded.clear();
    recordOn = true;
}
void stop() { recordOn = false; }
bool isOn() { return recordOn; }
const std::vector<formItemView>& entries() { return recorded; }
}  // namespace formRecord

// ---- Building ------------------------------------------------------------------------------

void pageForm::buildForm(const formRow* rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) addItem(makeFormItem(rows[i]));
}

formItem& pageForm::addItem(std::unique_ptr<formItem> made)
{
    // Ids must be unique, since findItem returns the first match and a second item with the same
    // id could never be reached.
    assert(made && !hasItem(made->row.id));
    items.push_back(std::move(made));
    return *items.back();
}

void pageForm::clearForm() { items.clear(); }

// A page has a few dozen items at most: a walk is the cheapest look-up.
formItem* pageForm::findItem(int id) const
{
    for (const auto& i : items)
        if (i->row.id == id) return i.get();
    return nullptr;
}

bool pageForm::hasItem(int id) const { return findItem(id) != nullptr; }

// The id must exist; the typed accessors below dereference the widget pointer unchecked, so the id
// must also name an item of the matching kind.
formItem& pageForm::item(int id)
{
    formItem* found = findItem(id);
    assert(found);
    return *found;
}

void pageForm::show(int id, bool shown)
{
    // An unknown id is ignored here, unlike item, which asserts.
    if (formItem* i = findItem(id)) i->shown = shown;
}

textEditor& pageForm::field(int id) { return *fieldOf(item(id)); }
buttonOld& pageForm::roundButton(int id) { return *roundButtonOf(item(id)); }
comboBox& pageForm::chooser(int id) { return *chooserOf(item(id)); }
pageMenu& pageForm::tabs(int id) { return *tabsOf(item(id)); }
grid& pageForm::table(int id) { return *gridOf(item(id)); }

void pageForm::setLabel(int id, const std::string& text)
{
    // Only a label has text, so on an item of another kind this does nothing.
    if (std::string* label = labelTextOf(item(id))) *label = text;
}

// ---- Passes --------------------------------------------------------------------------------

void pageForm::draw(int pass)
{
    const formFrame f = frame();
    for (auto& i : items)
        if (i->shown) i->draw(pass, f);
    // The page's own drawing runs after its items, so it lands over them.
    drawPage(pass);
    // The record is filled after drawPage, so it holds only the items, not what the page draws
    // itself.
    if (recordOn && pass == recordPass) {
        for (auto& i : items)
            if (i->shown) i->describe(recorded, f);
    }
}

void pageForm::drawAtHeight(int pass, int, int)
{
    const formFrame f = frame();
    for (auto& i : items)
        if (i->shown) i->drawLayer(pass, f);
    drawPageLayer(pass);
}

void pageForm::hover(int which, int x, int y)
{
    const formFrame f = frame();
    for (auto& i : items)
        if (i->shown) i->hover(which, x, y, f);
    hoverPage(which, x, y);
}

// ---- Mouse and keys ------------------------------------------------------------------------

int pageForm::mouseDown(int x, int y)
{
    const formFrame f = frame();
    const formItem* hit = nullptr;
    int hitValue = 0;
    for (auto& i : items) {
        if (!i->shown) continue;
        int value = 0;
        // Every shown item is still pressed after a hit, so that an editor can drop its focus on a
        // press elsewhere; the hit test keeps the first item hit.
        if (i->press(x, y, f, value) && !hit) {
            hit = i.get();
            hitValue = value;
        }
    }
    if (!hit) return pressedElsewhere(x, y);
    // An item's own page code goes on even when the page's answer passes it by.
    const bool ownCode = hit->answersPageCode();
    const int code = pressed(hit->row.id, hitValue);
    // An item with its own code whose hitValue is 57 answers 57 when pressed gives noChange; if
    // pressed gives 12, 12 wins. An item without its own code always takes pressed's answer.
    return code == pageCode::noChange && ownCode ? hitValue : code;
}

void pageForm::mouseUp(int x, int y)
{
    for (auto& i : items)
        if (i->shown) i->release(x, y);
}

void pageForm::mouseMove(int x, int y)
{
    // The base call stores the mouse point that frame() reads; items get the move even when
    // hidden.
    grafikkObj::mouseMove(x, y);
    for (auto& i : items)
        i->mouseMove(x, y);
}

int pageForm::keyChar(const keyEvent& key) { return keyPressed(key); }

// By default a press answers the row's pressCode, whatever value the widget gave.
int pageForm::pressed(int id, int) { return item(id).row.pressCode; }

int pageForm::keyPressed(const keyEvent& key)
{
    // A Tab moves the focus and goes to no item; any other key, or a Tab marked as navigation,
    // reaches every shown item. The page answers noChange either way.
    if (key.code == platform::vkTab && !key.navigation)
        moveFocus();
    else
        forwardKey(key);
    return pageCode::noChange;
}

void pageForm::forwardKey(const keyEvent& key)
{
    for (auto& i : items)
        if (i->shown) i->key(key);
}

void pageForm::moveFocus()
{
    std::vector<formItem*> order;
    for (auto& i : items)
        if (i->shown && i->takesFocus()) order.push_back(i.get());
    if (order.empty()) return;
    // The focus passes to the next item, wrapping: with three items and the third focused, (2 + 1)
    // % 3 = 0 gives it to the first.
    for (std::size_t n = 0; n < order.size(); ++n) {
        if (!order[n]->hasFocus()) continue;
        order[n]->setFocus(false);
        order[(n + 1) % order.size()]->setFocus(true);
        return;
    }
    // When no item has the focus, the first one in table order takes it.
    order.front()->setFocus(true);
}

// ---- History and tests ---------------------------------------------------------------------

void pageForm::saveHistory(navHistory* entry, int mode)
{
    // History goes to hidden items too, so their state is saved and restored along with the rest.
    for (auto& i : items)
        i->saveHistory(entry, mode);
}

void pageForm::restoreHistory(navHistory* entry, int mode)
{
    for (auto& i : items)
        i->restoreHistory(entry, mode);
}

std::vector<formItemView> pageForm::describeItems() const
{
    // Unlike the record, this builds a fresh list on demand and needs no draw.
    std::vector<formItemView> out;
    const formFrame f = frame();
    for (auto& i : items)
        if (i->shown) i->describe(out, f);
    return out;
}
