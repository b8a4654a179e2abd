/*
 * Fills the popup with a load and a delete button for each slot when it opens, and empties it when
 * it closes. `showLoadInfo` builds the rows and adds a scrollbar if they are too tall; `hidePopup`
 * undoes both. Either button ends in `hidePopup`.
 */
#include "instrument/screen/LoadPopup.h"

#include "controls/ButtonRow.h"

namespace vorla {
namespace {

constexpr double LIST_TOP = 70;
constexpr int LIST_WIDTH = 290;
constexpr int LIST_HEIGHT = 550;
constexpr double ROW_PITCH = 40;
constexpr double DELETE_X = 10;
constexpr double NAME_X = 50;

}  // namespace

// `_rowActions` is built on `_popupLoadContent`, so the content must stay declared before it.
LoadPopup::LoadPopup(SlotShelf& shelf)
    : SlotPopup(300, 640, "LOAD"), _shelf(shelf), _popupLoadContent(add()), _rowActions(_popupLoadContent) {}

void LoadPopup::showPopup() {
    SlotPopup::showPopup();
    showLoadInfo();
}

void LoadPopup::showLoadInfo() {
    double y = LIST_TOP;
    for (const SlotInfo& slot : _shelf.list()) {
        addRow(slot, y);
        y += ROW_PITCH;
    }
    _popupLoadContent.setY(0);
    if (_popupLoadContent.height() > LIST_HEIGHT) addScrollbar();
}

void LoadPopup::addRow(const SlotInfo& slot, double y) {
    // The handlers keep the index, since `slot` belongs to a list that is gone once the rows are
    // built.
    const int index = slot.index;
    ButtonRow(_popupLoadContent, _rowActions, {{NAME_X, y}})
        .add(slot.name, "load" + std::to_string(index), [this, index] {
            _shelf.load(index);
            hidePopup();
        });
    ButtonRow(_popupLoadContent, _rowActions, {{DELETE_X, y}})
        .add("X", "delete" + std::to_string(index), [this, index] {
            // A deletion can shift the indices that other rows hold, so the list must not stay
            // open.
            _shelf.deleteSlot(index);
            hidePopup();
        });
}

void LoadPopup::addScrollbar() {
    _scrollbar = std::make_shared<VerticalScrollbar>(_popupLoadContent, LIST_WIDTH, LIST_HEIGHT,
                                                     colourOf(Role::ButtonFace), colourOf(Role::SelectedFace));
    _scrollbar->setY(LIST_TOP);
    addChild(_scrollbar);
}

void LoadPopup::hidePopup() {
    _rowActions.clear();
    _popupLoadContent.removeChildren();
    // Null if the list was short enough to need no scrollbar.
    if (const auto scrollbar = std::exchange(_scrollbar, nullptr)) {
        scrollbar->dispose();
        scrollbar->removeFromParent();
    }
    SlotPopup::hidePopup();
}

}  // namespace vorla
