/*
 * Feeds the app random actions and throws as soon as one of its rules is broken. All choices come
 * from one seeded generator, so device and seed decide the run. After each action the stored slots
 * are compared with the list kept from the check before, and a click listener counts the taps on
 * delete buttons to tell wanted deletions from losses. Quitting is an action too: the app is then
 * started again on the same store.
 */
#include "monkey/Monkey.h"

#include <QCoreApplication>

#include "controls/PopupB.h"

namespace support {
namespace {

void check(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

}  // namespace

Monkey::Monkey(vorla::DeviceType device, std::uint64_t seed) : _random(seed) {
    // Must be set before restart(), which picks the screen size by it.
    _app.settings.deviceType = device;
    restart();
}

void Monkey::act() {
    // The limits are cumulative, in thousandths: below 450 is 45 percent for taps on controls, 450
    // to 519 is 7 percent for taps anywhere, and 997 to 999 leaves 0.3 percent for quitting.
    const int roll = below(1000);
    if (roll < 450) {
        tapAControl();
    } else if (roll < 520) {
        _app.tapAt(anywhere());
    } else if (roll < 720) {
        drag();
    } else if (roll < 780) {
        typeSomething();
    } else if (roll < 810) {
        _app.stage().wheel(anywhere(), below(61) - 30);
    } else if (roll < 860) {
        _app.fakes.accelerometer.readings.send({_random.next() * 8 - 4, _random.next() * 8 - 4});
    } else if (roll < 880) {
        answerDialog();
    } else if (roll < 980) {
        listen();
    } else if (roll < 995) {
        paint();
    } else if (roll < 997) {
        _app.fakes.lifeCycle.focusRegained.send();
    } else {
        (below(2) == 0 ? _app.fakes.lifeCycle.focusLost : _app.fakes.lifeCycle.exiting).send();
        check(_app.fakes.lifeCycle.exitStatus == 0, "the app did not quit");
        // After quitting, the slots have to be on the disk, because the next start has nothing
        // else to read.
        checkSlots(_app.fakes.store.disk);
        restart();
    }
    checkSlots(_app.fakes.store.data());
}

Point Monkey::anywhere() {
    const platform::Size size = _app.stageSize;
    // Reaches a tenth beyond each edge: on a width of 480 from -48 to 528.
    return {(_random.next() * 1.2 - 0.1) * size.width, (_random.next() * 1.2 - 0.1) * size.height};
}

// Of the open popup, if there is one: a finger that only lands by chance would rarely get out again.
Point Monkey::onAControl() {
    const auto popups = _app.shownOf<vorla::PopupB>();
    // The last popup shown is taken. Only nodes with a name count as controls.
    std::vector<Node*> controls = _app.shown(popups.empty() ? nullptr : popups.back());
    std::erase_if(controls, [](const Node* node) { return node->name().empty(); });
    if (controls.empty()) {
        // No control is shown, so loading is brought to its end for the next action.
        _app.finishLoading();
        return anywhere();
    }
    const Node& control = *controls[below(controls.size())];
    const platform::Rect bounds = control.bounds();
    // The point is chosen in the control's own units and then converted, so position and scale are
    // accounted for.
    return control.localToGlobal({bounds.x + _random.next() * bounds.width, bounds.y + _random.next() * bounds.height});
}

void Monkey::tapAControl() {
    _app.press(onAControl());
    // One tap in twenty lasts for a block of sound.
    if (below(20) == 0) listen();
    _app.release();
}

void Monkey::drag() {
    _app.press(below(2) == 0 ? onAControl() : anywhere());
    // One to six moves, since the loop still runs at 0.
    for (int moves = below(6); moves >= 0; --moves) _app.moveTo(anywhere());
    // Now and then the finger stays down into the next action.
    if (below(10) != 0) _app.release();
}

void Monkey::typeSomething() {
    static const std::array<std::string, 9> KEYS{"\b\b4", "\b\b32", "\b\b1", "7",           "\b",
                                                 "temp",  "<b>é🎵",  " \"\\", "WWWWWWWWWWWW"};
    _app.type(KEYS[below(KEYS.size())]);
}

void Monkey::answerDialog() {
    auto& dialogs = _app.fakes.saveDialog;
    if (dialogs.showing.empty()) return;
    // Replacing the list drops a "new.wav" from an earlier answer. "old.wav" starts empty, so any
    // length later means it was written over.
    _app.fakes.files.written = {{"old.wav", platform::ByteBuffer()}};
    _app.fakes.files.unwritable = {"locked.wav"};
    const std::array<std::optional<std::string>, 4> answers{"new.wav", "old.wav", "locked.wav", std::nullopt};
    const auto& answer = answers[below(answers.size())];
    const std::size_t waiting = dialogs.showing.size();

    dialogs.answer(answer);
    _app.wait(0);
    const bool written = _app.fakes.files.written.contains("new.wav");
    // A take may be given up only by cancelling. After a name that cannot be used, as many dialogs
    // must be showing as before.
    check(!answer || written || dialogs.showing.size() == waiting, "a take was dropped");
    check(_app.fakes.files.written.at("old.wav").length() == 0, "a file was overwritten");
    _takes += written ? 1 : 0;
}

void Monkey::listen() {
    // Before the output has started, a missing block is no error.
    const bool playing = _app.fakes.soundOutput.starts > 0;
    const Sound sound = _app.playBlocks(1);
    check(!playing || sound.left.size() == BLOCK, "the sound stopped");
    check(std::isfinite(peak(sound)), "a sample is not finite");
    ++_blocks;
}

void Monkey::paint() {
    QCoreApplication::processEvents();
    // The colour is thrown away; what counts is that painting succeeds.
    _app.colourAt(onAControl());
}

void Monkey::restart() {
    // A desktop gets the first size, other devices any of the three. Screen and stage must agree
    // before the start.
    static const std::array<platform::Size, 3> SCREENS{{{480, 800}, {360, 780}, {1280, 720}}};
    _app.fakes.host.screen = _app.stageSize =
        SCREENS[_app.settings.deviceType == vorla::DeviceType::Desktop ? 0 : below(SCREENS.size())];
    // Otherwise listen() would demand sound before the new run has started its output.
    _app.fakes.soundOutput.starts = 0;
    _app.start();
    watchDeletions();
    ++_restarts;
}

void Monkey::watchDeletions() {
    _clicks = _app.stage().clicked.listen([this](const platform::PointerEvent& click) {
        const std::string& name = click.target.name();
        if (name.starts_with("delete")) ++_deleting;
        // Row buttons carry a number, so counting them would inflate the number of different
        // controls.
        if (!name.starts_with("delete") && !name.starts_with("load")) _tapped.insert(name);
    });
}

std::vector<Value> Monkey::namedSlots(const Value::Record& store) const {
    std::vector<Value> named;
    for (const Value& record : *store.at("slot").as<Value::Array>()) {
        // Goes by the type in element 18, so a slot that a user named "temp" still counts.
        if (!record.field("settings").element(18).as<std::string>()->ends_with("temp")) named.push_back(record);
    }
    return named;
}

// All that were there before must still be, in order, but for one for each tap on an "X".
void Monkey::checkSlots(const Value::Record& store) {
    std::vector<Value> now = namedSlots(store);
    // With A, B, C kept and A, C, D stored, B finds no match and counts as gone, and D is left
    // over as one new save. That is right only if exactly one delete button was tapped.
    auto next = now.begin();
    int gone = 0;
    for (const Value& slot : _kept) {
        if (next != now.end() && *next == slot) {
            ++next;
        } else {
            ++gone;
        }
    }
    check(gone == _deleting, "the named slots are not those that were saved");
    _saves += static_cast<int>(now.end() - next);
    // Resets the count, so a tap accounts for one deletion and not for another in a later check.
    _deletions += std::exchange(_deleting, 0);
    _kept = std::move(now);
}

std::string Monkey::summary() const {
    using std::to_string;
    return to_string(_tapped.size()) + " different controls, " + to_string(_blocks) + " blocks, " +
           to_string(_restarts) + " starts, " + to_string(_saves) + " slots saved, " + to_string(_deletions) +
           " deleted, " + to_string(_takes) + " takes written";
}

}  // namespace support
