/*
 * Lays out the start screen and runs its popups. The instrument buttons hand a screen code to the
 * owner, while the others build a popup that is held in one member and added beside the menu. A
 * popup closes by calling back with its title, and that title decides whether the menu must be
 * repainted in a new colour scheme.
 */
#include "app/StartMenu.h"

#include "app/ColourPopup.h"
#include "app/MenuTexts.h"
#include "controls/ButtonRow.h"

namespace vorla {
namespace {

constexpr const char* Main_BgGraphic = "pictures/menu-background.svg";
constexpr platform::Size BACKGROUND_SIZE{1200, 1000};
constexpr double BACKGROUND_OPACITY = 0.4;

constexpr const char* Main_TitleGraphic = "pictures/title.svg";
constexpr platform::Rect TITLE{0, -30, 480, 59};
constexpr double TITLE_BAR_TOP = -35, TITLE_BAR_HEIGHT = 70;

constexpr int NO_OF_BUTTONS = 6;
constexpr int BUTTON_FONT = 20, BUTTON_WIDTH = 150;
// Whole-number division makes the pitch 500 / 6 = 83, so the buttons start at y 100, 183 and so on
// to 515.
constexpr int FIRST_BUTTON_Y = 100, BUTTON_PITCH = 500 / NO_OF_BUTTONS;

}  // namespace

StartMenu::StartMenu(SynthCookie& cookie, Owner owner)
    : _cookie(cookie),
      _owner(std::move(owner)),
      _background(add<platform::Picture>(Main_BgGraphic)),
      _menuContentContainer(add()) {
    _background.setSize(BACKGROUND_SIZE);
    _background.setOpacity(BACKGROUND_OPACITY);
    _menuContentContainer.addAt<platform::Picture>({TITLE.x, TITLE.y}, Main_TitleGraphic)
        .setSize({TITLE.width, TITLE.height});
    drawTitleBg();

    addButton("sequencer", "fsqButton", [this] { _owner.openInstrument(ScreenCode::Sequencer); });
    addButton("drone", "droneButton", [this] { _owner.openInstrument(ScreenCode::Drone); });
    addButton("theremin", "thereminButton", [this] { _owner.openInstrument(ScreenCode::Theremin); });
    addButton("about", "aboutButton", [this] { showAbout(); });
    addButton("support", "supportButton", [this] { showSupport(); });
    addButton("colours", "colourButton", [this] { showColour(); });

    // Done after the title and buttons are in, because the height depends on what the container
    // holds.
    _menuContentContainer.setY((Config::baseHeight - _menuContentContainer.height()) / 2);
}

void StartMenu::addButton(const char* text, const char* name, ButtonActions::Action action) {
    // The place follows from the number of buttons already added, so the order of the calls is the
    // order on screen.
    const platform::Point position{(Config::baseWidth - BUTTON_WIDTH) / 2.0,
                                   static_cast<double>(FIRST_BUTTON_Y + BUTTON_PITCH * _buttons.size())};
    // A row of its own for each button makes a column. The row ends with this call, but the
    // button's pointer is kept for later redrawing.
    ButtonRow row(_menuContentContainer, _actions, {.start = position, .fontSize = BUTTON_FONT});
    _buttons.push_back(&row.add(text, name, std::move(action), BUTTON_WIDTH));
}

void StartMenu::drawTitleBg() {
    // The bar spans the visible area and not just the base canvas, so it also covers the margins
    // of a wider screen.
    const platform::Rect screen = Config::instance().visibleArea();
    _menuContentContainer.clearDrawing();
    _menuContentContainer.draw(
        {{screen.x, TITLE_BAR_TOP, screen.width, TITLE_BAR_HEIGHT}, {colourOf(Role::ButtonFace)}});
    // Half the extra height goes above the canvas: a visible area 200 taller than the base gives y
    // -100.
    _background.setPosition({screen.x, -(screen.height - Config::baseHeight) / 2});
}

void StartMenu::showAbout() { showPopup(makeAboutPopup(closer())); }

void StartMenu::showSupport() { showPopup(makeSupportPopup(closer())); }

void StartMenu::showColour() { showPopup(std::make_shared<ColourPopup>(closer(), _cookie)); }

void StartMenu::showPopup(std::shared_ptr<PopupB> popup) {
    _popup = std::move(popup);
    // The menu must have a parent by now. Main adds it to itself before a button can be tapped.
    parent()->addChild(_popup);
}

// The callback holds a bare pointer to the menu, so a popup must not call it after the menu is
// gone.
PopupB::Callback StartMenu::closer() {
    return [this](const std::string& title) { hidePopup(title); };
}

void StartMenu::hidePopup(const std::string& title) {
    std::exchange(_popup, nullptr)->removeFromParent();
    // The other popups change no colours, so nothing needs repainting after them.
    if (title != ColourPopup::TITLE) return;
    for (ButtonB* button : _buttons) button->draw();
    drawTitleBg();
    // Main turns this into its colour event, on which Preloader repaints the backdrop. It runs
    // even if no other swatch was chosen.
    _owner.colourChanged();
}

}  // namespace vorla
