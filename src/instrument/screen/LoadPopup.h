#pragma once

#include "controls/ButtonActions.h"
#include "controls/VerticalScrollbar.h"
#include "instrument/screen/SlotPopup.h"
#include "instrument/slots/SlotShelf.h"

namespace vorla {

/// Lists the instrument's named slots afresh at each opening. Loading or deleting one closes it.
class LoadPopup final : public SlotPopup {
public:
    explicit LoadPopup(SlotShelf& shelf);

    void showPopup() override;
    void hidePopup() override;

private:
    void showLoadInfo();
    void addRow(const SlotInfo& slot, double y);
    void addScrollbar();

    SlotShelf& _shelf;
    platform::Node& _popupLoadContent;
    ButtonActions _rowActions;
    std::shared_ptr<VerticalScrollbar> _scrollbar;
};

}  // namespace vorla
