/*
 * Builds the text popups of the menu from lists of HTML paragraphs. Both builders go through
 * makeTextPopup(), which joins the paragraphs as they are, so variable text has to be escaped
 * before it gets there. The caller receives a popup that is not yet on display and must add it to
 * a parent itself.
 */
#include "app/MenuTexts.h"

#include "controls/Style.h"

namespace vorla {
namespace {

using platform::TextField;

constexpr int POPUP_WIDTH = 400, POPUP_HEIGHT = 440;
// From x 10, the text width of 360 ends at 370, 30 short of the popup's width.
constexpr platform::Point TEXT_AT{10, 80};
constexpr double TEXT_WIDTH = 360, ABOUT_TEXT_HEIGHT = 380;

// Takes plain text for both parts and escapes it here. A caller must not escape it first, or the
// escapes themselves would show up as text.
std::string link(const std::string& address, const std::string& text) {
    return "<a href=\"" + TextField::escapeHtml(address) + "\"><u>" + TextField::escapeHtml(text) + "</u></a>";
}

std::string boldLink(const std::string& address) { return "<b>" + link(address, address) + "</b>"; }

std::shared_ptr<PopupB> makeTextPopup(PopupB::Callback close, const std::string& title,
                                      std::optional<double> textHeight, const std::vector<std::string>& paragraphs) {
    auto popup = std::make_shared<PopupB>(std::move(close), Config::baseWidth, Config::baseHeight, POPUP_WIDTH,
                                          POPUP_HEIGHT, title);
    std::string html;
    // Each paragraph is taken as markup: a stray angle bracket in it would be read as a tag.
    for (const std::string& paragraph : paragraphs) html += "<p>" + paragraph + "</p>";
    auto& text = popup->addAt<TextField>(TEXT_AT, plainText());
    text.setName("popupText");
    text.setBox(TEXT_WIDTH, textHeight);
    text.setHtml(html);
    return popup;
}

}  // namespace

std::shared_ptr<PopupB> makeAboutPopup(PopupB::Callback close) {
    // The links and the version come from Config, so Preloader must have initialised it before
    // this popup is built.
    const BuildSettings& build = Config::instance().build();
    const std::vector<std::string> paragraphs{
        "Vorlamatic.",
        "This application was created with the use of the free Sonvale library available at " +
            boldLink(build.sonvaleLink),
        "It was developed for use in sound experiments and sonic formations for Ostrevane. Find us at " +
            boldLink(build.ostrevaneLink),
        std::string("IMPORTANT: Certain settings, particularly using filters, can produce sudden large volumes ") +
            "so be careful while experimenting.",
        link(build.privacyLink, "Privacy policy") + " for app permissions and data.",
        "Version " + TextField::escapeHtml(Config::instance().version()),
    };
    return makeTextPopup(std::move(close), "ABOUT", ABOUT_TEXT_HEIGHT, paragraphs);
}

std::shared_ptr<PopupB> makeSupportPopup(PopupB::Callback close) {
    // Without a height, the text box is given only its width.
    return makeTextPopup(std::move(close), "SUPPORT", std::nullopt,
                         {"", "Thanks for supporting the development of this app. We hope you enjoy using it!"});
}

}  // namespace vorla
