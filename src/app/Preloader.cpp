/*
 * Prepares Config and the screen measurements, then places the scaled Main over a painted
 * backdrop. Everything waits for the stage, because the measuring reads its size. The settings go
 * into Config first, since they decide how to measure, and the measurements give the ratio that
 * scales Main. Afterwards only colour changes announced by Main bring work here, a repaint of the
 * backdrop.
 */
#include "app/Preloader.h"

#include "app/Main.h"
#include "platform/Run.h"
#include "platform/display/Stage.h"

namespace vorla {
namespace {

constexpr const char* Preloader_BgGraphic = "pictures/backdrop.svg";
constexpr double PICTURE_OPACITY = 0.8;
constexpr double BACKDROP_OVERHANG = 100;

platform::Rect wholeScreen() {
    const Config& config = Config::instance();
    return {0, 0, static_cast<double>(config.screenWidth()), static_cast<double>(config.screenHeight())};
}

}  // namespace

Preloader::Preloader(BuildSettings settings)
    : _settings(std::move(settings)), _placing(addedToStage.listen([this] { startUp(); })) {
    _lifeCycleNotices.push_back(platform::devices().lifeCycle.focusLost.listen(deactivate));
    _lifeCycleNotices.push_back(platform::devices().lifeCycle.exiting.listen(deactivate));
}

void Preloader::deactivate() { platform::devices().lifeCycle.quit(EXIT_SUCCESS); }

void Preloader::startUp() {
    _placing.end();
    Config& config = Config::instance();
    config.init(_settings);
    measureScreen();

    const auto main = std::make_shared<Main>();
    main->setScale(config.ratio(), config.ratio());
    // Centres the canvas across the screen. With twice the base width and exactly the base height,
    // the ratio is 1 and x is half the base width. Only x is shifted, so spare height stays below.
    main->setX(std::abs(Config::baseWidth * config.ratio() - config.screenWidth()) / 2);
    // Before it joins the stage, since the stored scheme may be announced at that very moment.
    _colourChanges = main->addEventListener(CustomEvent::COLOUR_CHANGED, [this](const auto& /*event*/) { drawBg(); });

    drawBg();
    addBackgroundPicture();
    addChild(main);
    // Dropped only after Main has joined the stage, where it sets up its own listeners for the
    // same two events.
    _lifeCycleNotices.clear();
}

void Preloader::measureScreen() {
    Config& config = Config::instance();
    platform::Size screen = config.isPhoneBuild() ? platform::devices().host.fullScreenSize() : stage()->size();
    // Android's system bars may take part of the height.
    if (config.deviceType() == DeviceType::Android) screen.height = std::min(screen.height, stage()->size().height);

    config.setScreenWidth(platform::toInt32(screen.width));
    config.setScreenHeight(platform::toInt32(screen.height));
    // wholeScreen() reads the size back from Config, so both sides must be stored before this
    // line. The smaller ratio makes the whole canvas fit.
    config.setRatio(std::min(wholeScreen().width / Config::baseWidth, wholeScreen().height / Config::baseHeight));
}

void Preloader::drawBg() {
    clearDrawing();
    draw({wholeScreen().grown(BACKDROP_OVERHANG), Config::instance().backdropFill()});
}

void Preloader::addBackgroundPicture() {
    auto& picture = add<platform::Picture>(Preloader_BgGraphic);
    picture.setOpacity(PICTURE_OPACITY);
    // Each side is stretched on its own and never shrunk: an 800 by 600 picture on a 1000 by 500
    // screen becomes 1000 by 600.
    picture.setSize({std::max(picture.width(), wholeScreen().width), std::max(picture.height(), wholeScreen().height)});
}

}  // namespace vorla
