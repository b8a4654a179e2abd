/*
 * Drives the app as a player would, by tapping its buttons, and reads the outcome from the fake
 * store's disk. saveAs() and load() go through the popups, while store() and stored() work on the
 * disk record directly.
 */
#include "support/TestApp.h"

#include "app/Preloader.h"

namespace support {

void TestApp::start() {
    open(stageSize);
    stage().add<vorla::Preloader>(settings);
}

void TestApp::startIn(const std::string& menuButton) {
    // A remembered screen would open in place of the menu, where the button is looked for.
    fakes.store.disk.erase("currentscreen");
    start();
    enter(menuButton);
}

void TestApp::enter(const std::string& menuButton) {
    tap(menuButton);
    finishLoading();
}

Value::Array TestApp::saveAs(const std::string& name) {
    tap("saveButton");
    type(name);
    tap("saveButton2");
    // A new save is appended, so the last entry is the one just made.
    return *fakes.store.disk.at("slot").as<Value::Array>()->back().field("settings").as<Value::Array>();
}

void TestApp::load(int storeIndex) {
    tap("loadButton");
    tap("load" + std::to_string(storeIndex));
}

void TestApp::store(const Value::Array& settings) {
    fakes.store.disk["visit"] = 3;
    // An existing list is kept, so repeated calls append slots in order.
    Value& list = fakes.store.disk.try_emplace("slot", Value::Array()).first->second;
    list.as<Value::Array>()->emplace_back(Value::Record{{"settings", settings}, {"date", "09:05, 03 Feb 2024"}});
}

std::vector<Value::Array> TestApp::stored(const std::string& type) const {
    std::vector<Value::Array> found;
    for (const Value& record : *fakes.store.disk.at("slot").as<Value::Array>()) {
        const Value& settings = record.field("settings");
        if (settings.element(18) == type) found.push_back(*settings.as<Value::Array>());
    }
    return found;
}

}  // namespace support
