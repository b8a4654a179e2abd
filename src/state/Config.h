#pragma once

#include "platform/Paint.h"
#include "state/BuildSettings.h"

namespace vorla {

/// What a colour is for: its item number in every scheme.
enum class Role {
    ButtonFace,    ///< also the title bar and the tracks of sliders and scrollbars
    SelectedFace,  ///< also their thumbs
    ButtonText,
    CellOff,
    CellOn,
    LightOff,
    LightOn,
    LightText,
    Background,
    Text,
    WhiteKey,
    WhiteKeyLit,
    BlackKey,
    BlackKeyLit,
    SelectedText,
};

/// The run's settings: the build's, the measured screen and the colour scheme.
class Config final {
    struct Key {};

public:
    static constexpr int baseWidth = 480;
    static constexpr int baseHeight = 800;
    static constexpr int noOfColours = 10;
    static constexpr int CURRENT_SCHEME = 999;
    /// The same in every scheme.
    static constexpr platform::Colour OUTLINE = 0x333333;

    static Config& instance();

    /// Always throws; use `instance`.
    Config();
    explicit Config(Key /*onlyFromInstance*/) {}
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    /// The first step of start-up.
    void init(BuildSettings settings) { _build = std::move(settings); }

    const BuildSettings& build() const { return _build; }
    const std::string& version() const { return _build.version; }
    bool debug() const { return _build.debug; }
    DeviceType deviceType() const { return _build.deviceType; }
    bool isPhoneBuild() const { return deviceType() != DeviceType::Desktop; }

    /// The number of the current scheme. One that does not exist counts as 0.
    int colour() const { return _colour; }
    void setColour(int scheme) { _colour = scheme >= 0 && scheme < noOfColours ? scheme : 0; }

    /// Black for an item or a scheme that does not exist.
    platform::Colour getColour(Role item, int scheme = CURRENT_SCHEME) const;
    /// The fill of the backdrop and of strips that lie on it: transparent in scheme 0, else opaque.
    platform::Fill backdropFill() const { return {getColour(Role::Background), _colour == 0 ? 0.0 : 1.0}; }

    int screenWidth() const { return _screenWidth; }
    void setScreenWidth(int pixels) { _screenWidth = pixels; }
    int screenHeight() const { return _screenHeight; }
    void setScreenHeight(int pixels) { _screenHeight = pixels; }
    /// Pixels per canvas unit.
    double ratio() const { return _ratio; }
    void setRatio(double ratio) { _ratio = ratio; }

    /// The whole screen in canvas units; it reaches beyond the canvas where the proportions differ.
    platform::Rect visibleArea() const;

private:
    BuildSettings _build;
    int _colour = 0;
    int _screenWidth = baseWidth, _screenHeight = baseHeight;
    double _ratio = 1;
};

/// Of the current scheme. Whatever is drawn keeps its colours until it is drawn again.
inline platform::Colour colourOf(Role role) { return Config::instance().getColour(role); }

}  // namespace vorla
