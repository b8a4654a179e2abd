#pragma once

#include <string>

namespace vorla {

enum class DeviceType { Desktop, Android, Ios };

/// What is fixed when the program is built.
struct BuildSettings {
    std::string version;
    DeviceType deviceType = DeviceType::Desktop;
    /// Shows the frame-rate and memory monitor.
    bool debug = false;
    /// When off, the sample-loop screen opens in place of the start menu.
    bool showMenu = true;
    /// The addresses behind the links of the About text.
    std::string sonvaleLink, ostrevaneLink, privacyLink;
};

}  // namespace vorla
