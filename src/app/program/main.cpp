// The one file that knows the build's settings and the real platform. It is compiled once for each program.
// It has a folder to itself because some file systems cannot tell it from Main.cpp.

#include "BuildLinks.h"
#include "app/Preloader.h"
#include "platform/qt/Launch.h"
#include "state/Config.h"

int main(int argc, char** argv) {
    using namespace vorla;

    const BuildSettings settings{
        .version = VORLA_VERSION,
        .deviceType = DeviceType::VORLA_DEVICE_TYPE,
        .debug = VORLA_DEBUG,
        .showMenu = VORLA_SHOW_MENU,
        .sonvaleLink = VORLA_SONVALE_LINK,
        .ostrevaneLink = VORLA_OSTREVANE_LINK,
        .privacyLink = VORLA_PRIVACY_LINK,
    };
    const platform::Size canvas{Config::baseWidth, Config::baseHeight};

    const platform::LaunchOptions options{
        .name = "vorla",
        .title = "VORLA",
        .windowSize = settings.deviceType == DeviceType::Desktop ? std::optional(canvas) : std::nullopt,
        .makeRoot = [&settings] { return std::make_shared<Preloader>(settings); },
    };
    platform::launch(argc, argv, options);
}
