#pragma once

#include "platform/display/TextField.h"
#include "sequencer/screen/Tile.h"

namespace vorla {

/// A lamp: a row's name, a beat mark or the playhead.
class Light final : public Tile {
public:
    /// `text` asks for a label.
    explicit Light(bool text) : Tile(Role::LightOff, Role::LightOn) {
        if (!text) return;
        // Every later text is centred where this one is.
        _text = &addAt<platform::TextField>({5, 5}, platform::TextFormat{.colour = colourOf(Role::LightText)}, "cc");
        _text->keepCentre();
    }

    void setText(const std::string& text) {
        if (_text) _text->setText(text);
    }

private:
    platform::TextField* _text = nullptr;
};

}  // namespace vorla
