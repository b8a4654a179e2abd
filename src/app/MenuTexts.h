#pragma once

#include "controls/PopupB.h"

namespace vorla {

/// The ABOUT popup, whose links open in the browser.
std::shared_ptr<PopupB> makeAboutPopup(PopupB::Callback close);

/// The SUPPORT popup.
std::shared_ptr<PopupB> makeSupportPopup(PopupB::Callback close);

}  // namespace vorla
