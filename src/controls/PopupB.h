#pragma once

#include <functional>

#include "controls/ButtonB.h"

namespace vorla {

/// A modal popup: a dim layer over the whole screen, a body, a title and a "close" button.
/// Its parent must have its origin at the canvas origin. It neither shows nor hides itself.
class PopupB : public platform::Node {
public:
    /// Gets the title, at every click on "close".
    using Callback = std::function<void(const std::string& title)>;

    PopupB(Callback callback, int stageWidth, int stageHeight, int width, int height, std::string title);

    const std::string& title() const { return _title; }

    /// Removes the title and the "close" button, so the callback is never called again.
    void dispose();

private:
    Callback _callback;
    std::string _title;
    platform::TextField* _myText;
    ButtonB* _closeButton;
    platform::Subscription _closeClicks;
};

}  // namespace vorla
