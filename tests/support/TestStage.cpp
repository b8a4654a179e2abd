/*
 * Runs the display on Qt without a window and gives tests the means to touch and inspect it.
 * open() builds a fresh run and stage and has to come before the rest. Input goes in as presses or
 * key events, and lookups by name or type rest on shown(), which walks the visible nodes.
 */
#include "support/TestStage.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QPainter>

#include "controls/ButtonB.h"
#include "platform/qt/QtHost.h"
#include "sonvale/display/Thumb.h"

namespace support {

OffscreenQt::OffscreenQt() {
    // QApplication keeps references to argc and argv, so both must live as long as it does.
    static int argc = 1;
    static std::string name = "vorla-test";
    static std::array<char*, 2> argv{name.data(), nullptr};
    // Must be set before the application is constructed, as that is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    _application = std::make_shared<QApplication>(argc, argv.data());
}

void TestStage::open(platform::Size size) {
    // Taken down in the reverse of the order in which they are built below. The fakes stay, and so
    // does what the last run stored.
    _stage.reset();
    _run.reset();
    fakes.host.readRealAsset = platform::QtHost::readAsset;
    // Otherwise the exit status of the previous run would still show.
    fakes.lifeCycle.exitStatus.reset();
    _run.emplace(fakes.handles());
    _stage.emplace(size);

    // As a window would, so that input fields can take the keyboard.
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&_stage->scene(), &activation);
}

void TestStage::tapAt(Point position) {
    press(position);
    release();
}

void TestStage::slide(const std::string& name, double position) {
    const Node& thumb = *shownOf<sonvale::Thumb>(&find(name)).at(0);
    const Node& slider = *thumb.parent();
    // Taking hold beside the thumb, and overshooting the ends, gives exact positions.
    press(slider.localToGlobal({thumb.x() < 100 ? 190.0 : 10.0, 12}));
    // Between the ends, a position maps to 16 to 192: 0.5 goes to 16 + 88 = 104. The ends go to 0
    // and 200, past that range.
    moveTo(slider.localToGlobal({position == 0 ? 0 : position == 1 ? 200 : 16 + 176 * position, 12}));
    release();
}

void TestStage::type(const std::string& text) {
    // Goes by whole code points, so a character that takes two UTF-16 units arrives as one key
    // event. A backspace character becomes the key itself, without text.
    for (const char32_t character : QString::fromStdString(text).toStdU32String()) {
        const bool backspace = character == U'\b';
        QKeyEvent key(QEvent::KeyPress, backspace ? Qt::Key_Backspace : Qt::Key_unknown, Qt::NoModifier,
                      backspace ? QString() : QString::fromUcs4(&character, 1));
        QCoreApplication::sendEvent(&stage().scene(), &key);
    }
}

std::vector<Node*> TestStage::shown(Node* root) {
    std::vector<Node*> found;
    for (std::vector<Node*> pending{root ? root : &stage()}; !pending.empty();) {
        Node* node = pending.back();
        pending.pop_back();
        // Skipping a hidden node skips everything below it as well.
        if (!node->visible()) continue;
        found.push_back(node);
        // Pushed in reverse, since the last one pushed is taken first. The result lists a parent
        // before its children and siblings in their own order.
        for (auto child = node->children().rbegin(); child != node->children().rend(); ++child)
            pending.push_back(child->get());
    }
    return found;
}

bool TestStage::shows(const std::string& name) { return std::ranges::count(shown(), name, &Node::name) > 0; }

Node& TestStage::find(const std::string& name) {
    const auto nodes = shown();
    const auto found =
        std::find_if(nodes.rbegin(), nodes.rend(), [&](const Node* node) { return node->name() == name; });
    if (found == nodes.rend()) throw std::logic_error("Nothing on show is named " + name);
    return **found;
}

std::vector<std::string> TestStage::texts(Node* root) {
    std::vector<std::string> found;
    for (const auto* field : shownOf<platform::TextField>(root)) found.push_back(field->text());
    return found;
}

std::string TestStage::textOf(const std::string& name) {
    auto fields = shownOf<platform::TextField>(&find(name));
    // Sorted by height, so that a label in several lines reads from top to bottom.
    std::ranges::sort(fields, {}, &Node::y);
    std::string joined;
    for (const auto* field : fields) joined += (joined.empty() ? "" : " ") + field->text();
    return joined;
}

bool TestStage::selected(const std::string& buttonName) {
    // Throws std::bad_cast if the node found is not a ButtonB.
    return dynamic_cast<vorla::ButtonB&>(find(buttonName)).selected();
}

platform::Colour TestStage::colourAt(Point position) {
    QImage pixel(1, 1, QImage::Format_RGB32);
    QPainter painter(&pixel);
    // Renders just the one scene pixel that holds the position, hence the rounding down. The mask
    // then removes the alpha byte.
    stage().scene().render(&painter, pixel.rect(), {std::floor(position.x), std::floor(position.y), 1, 1});
    painter.end();
    return pixel.pixel(0, 0) & 0xFFFFFF;
}

Sound TestStage::playBlocks(int blocks) {
    Sound sound;
    while (blocks-- > 0) {
        sound.append(fakes.soundOutput.request());
        // A block lasts 3072 / 44100 s, about 69.7 ms, so the app's time keeps pace with the
        // sound.
        wait(70);
    }
    return sound;
}

}  // namespace support
