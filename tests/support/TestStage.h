#pragma once

#include "platform/display/Stage.h"
#include "support/Sound.h"

namespace support {

using platform::Node;
using platform::Point;

/// Qt on its offscreen platform, for as long as this object lives. Make one in `main`.
class OffscreenQt {
public:
    OffscreenQt();

private:
    std::shared_ptr<void> _application;
};

/// A run with the real display tree on hand-cranked devices, and a finger and eyes to use it.
class TestStage {
public:
    TestStage() { open({480, 800}); }

    /// Ends the run and begins another; the store and the files stay.
    void open(platform::Size size);

    platform::Stage& stage() { return *_stage; }

    void press(Point position) { stage().press(_pointer = position); }
    void moveTo(Point position) { stage().move(_pointer = position); }
    void release() { stage().release(_pointer); }
    void tapAt(Point position);
    /// In the middle of the node of that name. It takes effect only if nothing covers that node.
    void tap(const std::string& name) { tapAt(centreOf(find(name))); }
    /// Drags the thumb of the slider of that name to a position from 0 to 1.
    void slide(const std::string& name, double position);
    /// Key by key; '\b' is a backspace.
    void type(const std::string& text);

    /// Every node on show, back to front; only those within `root` if it is given.
    std::vector<Node*> shown(Node* root = nullptr);
    template <class T>
    std::vector<T*> shownOf(Node* root = nullptr) {
        std::vector<T*> found;
        for (Node* node : shown(root)) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    bool shows(const std::string& name);
    /// The frontmost on show. Throws when there is none.
    Node& find(const std::string& name);
    std::vector<std::string> texts(Node* root = nullptr);
    /// The texts within the named node, joined by blanks.
    std::string textOf(const std::string& name);
    bool selected(const std::string& buttonName);
    platform::Colour colourAt(Point position);
    static Point centreOf(const Node& node) { return node.localToGlobal(node.bounds().centre()); }

    void wait(int millis) { fakes.time.advance(milliseconds(millis)); }
    /// Lets a block's time pass after each, with its frame notices.
    Sound playBlocks(int blocks);

    FakeDevices fakes;

private:
    std::optional<platform::Run> _run;
    std::optional<platform::Stage> _stage;
    Point _pointer;
};

}  // namespace support
