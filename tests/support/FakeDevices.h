/*
 * Gives a run devices that act only when a test tells them to, and that keep what the app did to
 * them in public fields. FakeDevices owns one of each and passes them to a platform::Run through
 * handles(). The run works on these very objects, so they have to outlive it, and a test can
 * change or read them while it runs.
 */
#pragma once

// Every device of the platform, cranked by hand.

#include <deque>
#include <list>
#include <map>
#include <set>

#include "platform/Run.h"

namespace support {

using platform::Subscription;
using std::chrono::milliseconds;

// Keeps two separate times: uptime, which moves with advance(), and the calendar date, a plain
// field that stays put until a test sets it.
class ManualTime final : public platform::Timers, public platform::Clock {
public:
    Subscription after(milliseconds delay, std::function<void()> handler) override;
    Subscription every(milliseconds interval, std::function<void()> handler) override;
    platform::DateTime now() const override { return date; }
    milliseconds uptime() const override { return _now; }

    /// Fires the timers that fall due, in order.
    void advance(milliseconds span);
    // One-shot timers that have fired no longer count.
    std::size_t runningTimers() const { return _timers.size(); }

    platform::DateTime date{2024, 3, 5, 9, 7, 3};

private:
    struct Timer {
        // The due time is measured on the scale of uptime. An interval of 0 marks a one-shot
        // timer.
        milliseconds due, interval;
        std::function<void()> handler;
    };

    Subscription start(Timer timer);

    milliseconds _now{0};
    int _nextId = 0;
    std::map<int, Timer> _timers;
};

// Works by pulling: play() only stores the source, and a block is rendered when a test requests
// it. The reported position is whatever the test put in heardMillis; it does not follow the
// rendered frames.
class ManualSoundOutput final : public platform::SoundOutput {
public:
    Subscription play(Source source) override;
    double position() const override { return heardMillis; }
    const platform::SoundMeter& meter() const override { return _meter; }

    /// Asks for one block. The view lasts until the next request, and is empty while no stream plays.
    std::span<const std::uint8_t> request();

    int starts = 0;
    double heardMillis = 0;

private:
    Source _source;
    // In native byte order, because Sound::append copies the bytes straight into floats.
    platform::ByteBuffer _block{0, std::endian::native};
    // Frames handed out so far, which tell the source where its next block starts. A new play()
    // does not reset the count.
    double _frames = 0;
    platform::SoundMeter _meter;
};

// The working data and the disk meet only in open(), which copies the disk in, and in write(),
// which copies the data out. close() drops the working data without writing it.
class MemoryStore final : public platform::LocalStore {
public:
    Outcome open(const std::string& name) override;
    platform::Value::Record& data() override { return _data; }
    void write() override;
    void close() override { _data.clear(); }

    /// What the next run will find.
    platform::Value::Record disk;
    std::string openedName;
    // With Pending, the test itself has to send the answer through the opened notice.
    Outcome openOutcome = Outcome::Written;
    bool full = false;

private:
    platform::Value::Record _data;
};

class MemoryFiles final : public platform::Files {
public:
    explicit MemoryFiles(platform::Timers& timers) : _timers(timers) {}

    std::string userDirectory() const override { return "/home/player"; }
    bool exists(const std::string& path) const override { return written.contains(path); }
    /// Reports when time next advances.
    Subscription create(const std::string& path, std::shared_ptr<const platform::ByteBuffer> bytes,
                        std::function<void(bool)> done) override;

    std::map<std::string, platform::ByteBuffer> written;
    // Creating one of these paths fails, though exists() does not report it.
    std::set<std::string> unwritable;

private:
    platform::Timers& _timers;
};

class ManualSaveDialog final : public platform::SaveDialog {
public:
    struct Showing {
        std::string title, proposedPath;
        Handler done;
    };

    Subscription open(const std::string& title, const std::string& proposedPath, Handler done) override;
    /// Answers the oldest open dialog; no path is a cancel.
    void answer(const std::optional<std::string>& path);

    // Oldest first. A dialog leaves when it is answered or when its subscription ends.
    std::list<std::shared_ptr<Showing>> showing;
};

struct FakeLifeCycle final : platform::LifeCycle {
    // Only notes the status, so the test process carries on after the app quits.
    void quit(int status) override { exitStatus = status; }

    std::optional<int> exitStatus;
};

struct ManualAccelerometer final : platform::Accelerometer {
    Subscription listen(std::function<void(platform::Acceleration)> handler) override {
        return readings.listen(std::move(handler));
    }

    platform::Notice<platform::Acceleration> readings;
};

struct FakeHost final : platform::Host {
    platform::Size fullScreenSize() const override { return screen; }
    void setTitleRemark(const std::string& remark) override { titleRemark = remark; }
    void openLink(const std::string& address) override { openedLinks.push_back(address); }
    platform::ByteBuffer asset(const std::string& path) const override {
        // A replaced asset wins over the real one. Without a replacement readRealAsset must be
        // set, as TestStage::open does, since calling an empty std::function throws.
        return replacedAssets.contains(path) ? replacedAssets.at(path) : readRealAsset(path);
    }
    std::size_t memoryInUse() const override { return 42'000'000; }

    platform::Size screen{480, 800};
    std::string titleRemark;
    std::vector<std::string> openedLinks;
    std::map<std::string, platform::ByteBuffer> replacedAssets;
    std::function<platform::ByteBuffer(const std::string& path)> readRealAsset;
};

/// Gives the scripted draws first, then a fixed sequence.
struct ScriptedRandom final : platform::RandomSource {
    // PlainNoise starts its own generator from the same seed, to repeat the draws of a run.
    static constexpr std::uint64_t SEED = 1;

    double next() override;

    std::deque<double> script;
    platform::SeededRandom rest{SEED};
};

/// They outlast a run, as the store and the files outlast the real app.
struct FakeDevices {
    platform::Devices handles() {
        // A test can put a real sensor in place of the fake; it is picked up when the handles are
        // next made.
        platform::Accelerometer& sensor = realAccelerometer ? *realAccelerometer : accelerometer;
        // The time object goes in twice, once as the clock and once as the timers.
        return {sensor, time, files, host, lifeCycle, store, random, saveDialog, soundOutput, time};
    }

    ManualTime time;
    ManualAccelerometer accelerometer;
    platform::Accelerometer* realAccelerometer = nullptr;
    // Needs the time object, which is therefore declared before it.
    MemoryFiles files{time};
    FakeHost host;
    FakeLifeCycle lifeCycle;
    MemoryStore store;
    ScriptedRandom random;
    ManualSaveDialog saveDialog;
    ManualSoundOutput soundOutput;
};

}  // namespace support
