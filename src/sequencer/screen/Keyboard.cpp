/*
 * Draws an octave of piano keys and reports clicks on them. One table gives each key its shape,
 * place and root code, and a key's index in that table is also its index among the node's
 * children. A click lights the key through setKey() and then sends the event.
 */
#include "sequencer/screen/Keyboard.h"

#include <array>

#include "controls/Style.h"

namespace vorla {
namespace {

struct KeyType {
    platform::Size size;
    Role normal, lit;
};

constexpr KeyType WHITE{{30, 100}, Role::WhiteKey, Role::WhiteKeyLit};
constexpr KeyType BLACK{{20, 60}, Role::BlackKey, Role::BlackKeyLit};

struct Key {
    const char* name;
    KeyType type;
    double x;
    int rootCode;
};

// White keys come first so that the black ones, added later, lie over them. Root codes fall as the
// pitch rises: C is 0, C# is 11 and B is 1.
constexpr std::array<Key, 12> KEYS{{
    {"C", WHITE, 0, 0},
    {"D", WHITE, 30, 10},
    {"E", WHITE, 60, 8},
    {"F", WHITE, 90, 7},
    {"G", WHITE, 120, 5},
    {"A", WHITE, 150, 3},
    {"B", WHITE, 180, 1},
    {"C#", BLACK, 20, 11},
    {"D#", BLACK, 50, 9},
    {"F#", BLACK, 110, 6},
    {"G#", BLACK, 140, 4},
    {"A#", BLACK, 170, 2},
}};

}  // namespace

Keyboard::Keyboard() {
    for (int index = 0; index < std::ssize(KEYS); ++index) {
        const Key& key = KEYS[index];
        Node& shape = addAt<Node>({key.x, 0});
        shape.setName(key.name);
        shape.setHandCursor(true);
        drawKey(index);
        _clicks.set(key.name, [this, index] {
            setKey(index);
            dispatchEvent(CustomEvent(CustomEvent::CHANGE_KEY, {{"key", KEYS[index].rootCode}}));
        });
    }
}

void Keyboard::setKey(int keyIndex) {
    // The exchange stores the new index before the old key is drawn, so the old key comes out
    // unlit.
    drawKey(std::exchange(_currentKey, keyIndex));
    drawKey(keyIndex);
}

// Code 5 gives index 4, the G key. A code that no key has gives 12, for which drawKey() throws.
int Keyboard::keyIndexOf(int rootCode) {
    return static_cast<int>(std::ranges::find(KEYS, rootCode, &Key::rootCode) - KEYS.begin());
}

void Keyboard::drawKey(int keyIndex) {
    const KeyType& type = KEYS.at(keyIndex).type;
    Node& shape = *children()[keyIndex];
    shape.clearDrawing();
    shape.draw(
        roundedFace(type.size, keyIndex == _currentKey ? type.lit : type.normal, platform::Outline{Config::OUTLINE}));
}

}  // namespace vorla
