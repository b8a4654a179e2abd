// From the bytes of the store file through opening each instrument to loading each slot: no crash, only finite
// samples, and no named slot or unknown record lost.

#include <QCoreApplication>

#include "platform/qt/StoreJson.h"
#include "support/TestApp.h"

namespace {

using platform::Value;

void listen(support::TestApp& app) {
    const support::Sound sound = app.playBlocks(2);
    if (sound.left.empty() || !std::isfinite(support::peak(sound))) std::abort();
}

std::vector<std::string> listedRows(support::TestApp& app) {
    std::vector<std::string> rows;
    for (const platform::Node* node : app.shown()) {
        if (node->name().starts_with("load") && node->name() != "loadButton") rows.push_back(node->name());
    }
    return rows;
}

void loadEverySlot(support::TestApp& app) {
    app.tap("loadButton");
    for (const std::string& row : listedRows(app)) {
        // Sent to the button itself, which may be scrolled out of a finger's reach.
        platform::Node& button = app.find(row);
        button.parent()->clicked.send({button, {}});
        listen(app);
        app.tap("loadButton");
    }
    app.tap("closeButton");
}

Value::Array keptRecords(const Value& store) {
    const auto* list = store.field("slot").as<Value::Array>();
    Value::Array records = list ? *list : Value::Array();
    std::erase_if(records, [](const Value& record) {
        const Value& type = record.field("settings").element(18);
        return type == "seqtemp" || type == "drotemp";
    });
    return records;
}

}  // namespace

// Fontconfig links its tables by offsets, which the leak checker cannot follow while Qt is still alive.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: libFuzzer leaves through exit(), too late for Qt to free its fonts.
    [[maybe_unused]] static const auto* volatile qt = new support::OffscreenQt;
    const auto store =
        platform::parseStore(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!store) return 0;

    support::TestApp app;
    app.settings.deviceType = size % 2 == 0 ? vorla::DeviceType::Desktop : vorla::DeviceType::Android;
    app.fakes.store.disk = *store;
    app.start();
    app.finishLoading();
    if (app.shows("exitButton")) app.tap("exitButton");
    for (const char* instrument : {"fsqButton", "droneButton", "thereminButton"}) {
        app.enter(instrument);
        listen(app);
        loadEverySlot(app);
        app.tap("exitButton");
    }
    QCoreApplication::processEvents();

    const auto written = platform::parseStore(platform::serialiseStore(app.fakes.store.disk));
    const Value::Array before = keptRecords(*store);
    if (!written || (!before.empty() && keptRecords(*written) != before)) std::abort();
    return 0;
}
