#pragma once

#include "app/StartMenu.h"
#include "instrument/screen/AppScreen.h"

namespace vorla {

/// The hub, laid out on the base canvas. It opens the store, then shows either the menu or one instrument, and
/// sends "colourChanged". While no instrument is open, it quits the app on loss of focus.
class Main final : public platform::Node, public EventDispatcher {
public:
    Main();

private:
    void addedToStage();
    void handleLifeCycle();
    static void deactivate();

    void initCookie();
    void cookiesResolved();
    void initMain();

    /// Shows "loading..." and opens the screen a second later.
    void init(ScreenCode type);
    void start(ScreenCode type);
    std::shared_ptr<AppScreen> createScreen(ScreenCode type);
    void appReady();
    void quitApp() { dispose(); }
    void dispose();

    void showMenu();
    void createMenu();

    SynthCookie _cookie;
    platform::TextField* _loadingMsg = nullptr;
    std::shared_ptr<StartMenu> _menuContainer;
    std::shared_ptr<AppScreen> _screen;
    platform::Subscription _firstAddition, _storeResolved, _loadingTimer;
    platform::Subscriptions _lifeCycleNotices, _screenEvents;
};

}  // namespace vorla
