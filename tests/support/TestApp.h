#pragma once

#include "state/BuildSettings.h"
#include "support/TestStage.h"

namespace support {

using platform::Value;

/// The whole app. It does not run until `start` or `startIn`.
class TestApp : public TestStage {
public:
    /// Also restarts it, with what the last run stored.
    void start();
    /// Starts and goes from the menu into the instrument behind that button.
    void startIn(const std::string& menuButton);
    void enter(const std::string& menuButton);
    /// Waits out "loading..." and the start of the sound output.
    void finishLoading() { wait(1100); }
    void loseFocus() const { fakes.lifeCycle.focusLost.send(); }

    /// Through the SAVE popup. Returns the stored settings.
    Value::Array saveAs(const std::string& name);
    /// Through the LOAD popup.
    void load(int storeIndex);

    /// Puts a slot on the disk, for the next start.
    void store(const Value::Array& settings);
    /// The settings arrays of that type on the disk.
    std::vector<Value::Array> stored(const std::string& type) const;

    vorla::BuildSettings settings{.version = "1.2.0.31",
                                  .sonvaleLink = "https://one.example",
                                  .ostrevaneLink = "https://two.example/?a=1&b=<2>",
                                  .privacyLink = "https://three.example"};
    /// Of the window or, on a phone, of what the system bars leave.
    platform::Size stageSize{480, 800};
};

}  // namespace support
