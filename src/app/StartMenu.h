#pragma once

#include "controls/ButtonActions.h"
#include "controls/PopupB.h"
#include "platform/display/Picture.h"
#include "state/ScreenCode.h"
#include "state/SynthCookie.h"

namespace vorla {

/// The title over six buttons. Its popups are built anew at each opening, on top of the menu's parent.
class StartMenu final : public platform::Node {
public:
    struct Owner {
        std::function<void(ScreenCode)> openInstrument;
        /// The Colours popup has closed.
        std::function<void()> colourChanged;
    };

    StartMenu(SynthCookie& cookie, Owner owner);

private:
    void addButton(const char* text, const char* name, ButtonActions::Action action);
    void drawTitleBg();
    void showAbout();
    void showSupport();
    void showColour();
    void showPopup(std::shared_ptr<PopupB> popup);
    PopupB::Callback closer();
    void hidePopup(const std::string& title);

    SynthCookie& _cookie;
    Owner _owner;
    ButtonActions _actions{*this};
    platform::Picture& _background;
    platform::Node& _menuContentContainer;
    std::vector<ButtonB*> _buttons;
    std::shared_ptr<PopupB> _popup;
};

}  // namespace vorla
