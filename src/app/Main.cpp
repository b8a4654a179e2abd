/*
 * Leads from the stored settings to the menu or an instrument, and back to the menu. Joining the
 * stage starts the chain: loading text, store, stored colour, then the choice of screen. An
 * instrument opens through init(), a timer and start(); its READY event hides the loading text and
 * its QUIT event leads to dispose() and the menu.
 */
#include "app/Main.h"

#include "app/KelvaroSampler.h"
#include "controls/Style.h"
#include "drone/screen/Kelvarodrone.h"
#include "platform/Report.h"
#include "platform/display/StatsMonitor.h"
#include "sequencer/screen/Kelvarosequencer.h"
#include "theremin/screen/Kelvaromin.h"

namespace vorla {
namespace {

using platform::devices;

constexpr const char* STORE_NAME = "kelvarosynth";
constexpr std::chrono::milliseconds LOADING_WAIT(1000);
constexpr platform::Rect LOADING_TEXT{115, 400, 250, 100};

platform::TextFormat textFormatLoading() { return plainText(18, platform::TextFormat::Align::Centre); }

// Anything but a whole number counts as 0.
int storedNumber(const SynthCookie& cookie, const char* key) {
    const platform::Value value = cookie.loadParams(key);
    const int number = value.as<double>() ? platform::toInt32(*value.as<double>()) : 0;
    // The comparison rejects fractions: no int equals a stored 2.5, so it gives 0.
    return value == number ? number : 0;
}

}  // namespace

Main::Main() : _firstAddition(Node::addedToStage.listen([this] { addedToStage(); })) {}

void Main::addedToStage() {
    // Ended first, so that joining a stage again would not open the store a second time.
    _firstAddition.end();
    handleLifeCycle();
    _loadingMsg = &addAt<platform::TextField>({LOADING_TEXT.x, LOADING_TEXT.y}, textFormatLoading(), "loading...");
    _loadingMsg->setBox(LOADING_TEXT.width, LOADING_TEXT.height);
    _loadingMsg->setVisible(false);
    initCookie();
}

// Runs at startup and again when an instrument closes. start() empties the list in between, so the
// listeners do not pile up.
void Main::handleLifeCycle() {
    _lifeCycleNotices.push_back(devices().lifeCycle.focusLost.listen(deactivate));
    _lifeCycleNotices.push_back(devices().lifeCycle.exiting.listen(deactivate));
}

void Main::deactivate() { devices().lifeCycle.quit(EXIT_SUCCESS); }

void Main::initCookie() {
    _storeResolved =
        _cookie.addEventListener(CustomEvent::COOKIES_RESOLVED, [this](const auto& /*event*/) { cookiesResolved(); });
    // Comes after the listener is in place, so that an answer sent during this call is not missed.
    _cookie.init(STORE_NAME);
}

void Main::cookiesResolved() {
    _storeResolved.end();
    // Config must hold the colour before the event goes out, since Preloader repaints from Config
    // when it hears it.
    Config::instance().setColour(storedNumber(_cookie, SynthCookie::COLOUR));
    dispatchEvent(CustomEvent(CustomEvent::COLOUR_CHANGED));
    initMain();
}

void Main::initMain() {
    const auto last = static_cast<ScreenCode>(storedNumber(_cookie, SynthCookie::CURRENT_SCREEN));
    // Any other number, such as the Menu code that showMenu() saves, falls through to the build's
    // default screen.
    if (last == ScreenCode::Sequencer || last == ScreenCode::Theremin || last == ScreenCode::Drone) {
        init(last);
    } else if (Config::instance().build().showMenu) {
        showMenu();
    } else {
        // This screen stores nothing and outlasts a loss of focus, so it must not keep other copies from saving.
        _cookie.close();
        init(ScreenCode::Sampler);
    }
    if (Config::instance().debug()) add<platform::StatsMonitor>();
}

void Main::init(ScreenCode type) {
    // There is no menu yet when a stored instrument opens at launch. Otherwise the pointer keeps
    // the removed menu for showMenu() to add again.
    if (_menuContainer) _menuContainer->removeFromParent();
    _loadingMsg->setFormat(textFormatLoading());
    _loadingMsg->setVisible(true);
    _loadingTimer = devices().timers.after(LOADING_WAIT, [this, type] { start(type); });
}

void Main::start(ScreenCode type) {
    try {
        // Construction can throw, as KelvaroSampler does on a bad sound file. The app then reports
        // the reason and quits with a failure status, before the screen joins the stage.
        _screen = createScreen(type);
    } catch (const std::exception& error) {
        platform::report(error.what());
        return devices().lifeCycle.quit(EXIT_FAILURE);
    }
    // Both listeners must be in place before init(), because a screen may send READY from inside
    // it, as KelvaroSampler does.
    _screenEvents.push_back(_screen->addEventListener(CustomEvent::QUIT, [this](const auto& /*event*/) { quitApp(); }));
    _screenEvents.push_back(
        _screen->addEventListener(CustomEvent::READY, [this](const auto& /*event*/) { appReady(); }));
    addChild(_screen);
    _screen->init();
    _lifeCycleNotices.clear();
}

std::shared_ptr<AppScreen> Main::createScreen(ScreenCode type) {
    switch (type) {
        case ScreenCode::Sequencer: return std::make_shared<Kelvarosequencer>(_cookie);
        case ScreenCode::Theremin: return std::make_shared<Kelvaromin>(_cookie);
        case ScreenCode::Drone: return std::make_shared<Kelvarodrone>(_cookie);
        default: return std::make_shared<KelvaroSampler>();
    }
}

void Main::appReady() { _loadingMsg->setVisible(false); }

void Main::dispose() {
    _screenEvents.clear();
    // The member is emptied first, while the temporary pointer keeps the screen alive until it has
    // left its parent.
    std::exchange(_screen, nullptr)->removeFromParent();
    handleLifeCycle();
    showMenu();
}

void Main::showMenu() {
    // Overwrites the code of the instrument just left, so the next launch does not reopen it.
    _cookie.saveParams(SynthCookie::CURRENT_SCREEN, static_cast<int>(ScreenCode::Menu));
    if (!_menuContainer) createMenu();
    addChild(_menuContainer);
    _loadingMsg->setVisible(false);
}

void Main::createMenu() {
    StartMenu::Owner owner{
        .openInstrument = [this](ScreenCode type) { init(type); },
        .colourChanged = [this] { dispatchEvent(CustomEvent(CustomEvent::COLOUR_CHANGED)); },
    };
    _menuContainer = std::make_shared<StartMenu>(_cookie, std::move(owner));
}

}  // namespace vorla
