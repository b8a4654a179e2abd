/*
 * Implements the fakes whose behaviour takes more than a line. Time moves only in advance() and
 * sound is rendered only in request(), so a test decides when anything happens. Results of file
 * creation travel through the same timers and so wait for advance() too.
 */
#include "support/FakeDevices.h"

namespace support {

Subscription ManualTime::after(milliseconds delay, std::function<void()> handler) {
    return start({_now + delay, milliseconds(0), std::move(handler)});
}

Subscription ManualTime::every(milliseconds interval, std::function<void()> handler) {
    return start({_now + interval, interval, std::move(handler)});
}

Subscription ManualTime::start(Timer timer) {
    _timers.emplace(_nextId, std::move(timer));
    // A one-shot timer that has fired is already gone when its subscription ends. Ids are not
    // reused, so the erase then finds nothing.
    return Subscription([this, id = _nextId++] { _timers.erase(id); });
}

void ManualTime::advance(milliseconds span) {
    const milliseconds end = _now + span;
    while (true) {
        // Looked up afresh each round, as a handler may start or stop timers. Among equal due
        // times the lowest id wins, which is the timer started first.
        const auto next = std::ranges::min_element(_timers, {}, [](const auto& entry) { return entry.second.due; });
        if (next == _timers.end() || next->second.due > end) break;
        // Copied, because the handler may end its own subscription and erase the entry while it
        // runs. From time 0, advance(100) fires a 30 ms interval at 30, 60 and 90, with uptime
        // showing those times, and ends at 100.
        const Timer timer = next->second;
        _now = timer.due;
        next->second.due += timer.interval;
        if (timer.interval.count() == 0) _timers.erase(next);
        const platform::Delivery delivery;
        timer.handler();
    }
    _now = end;
}

Subscription ManualSoundOutput::play(Source source) {
    ++starts;
    _source = std::move(source);
    return Subscription([this] { _source = nullptr; });
}

std::span<const std::uint8_t> ManualSoundOutput::request() {
    _block.clear();
    if (_source) _source({_frames, _block});
    // A source that writes nothing has ended its stream and is not asked again.
    if (_block.length() == 0) _source = nullptr;
    _frames += static_cast<double>(_block.length()) / BYTES_PER_FRAME;
    _meter.feed(_block.bytes());
    return _block.bytes();
}

MemoryStore::Outcome MemoryStore::open(const std::string& name) {
    openedName = name;
    _data = disk;
    return openOutcome;
}

void MemoryStore::write() {
    // A full store leaves the disk alone but keeps the working data, so the next write that
    // succeeds also carries the earlier changes.
    if (!full) disk = _data;
    written.send(!full);
}

Subscription MemoryFiles::create(const std::string& path, std::shared_ptr<const platform::ByteBuffer> bytes,
                                 std::function<void(bool)> done) {
    // An existing path is refused, not overwritten. The file appears at once and only the report
    // waits, so ending the subscription cancels the report but not the file.
    const bool created = !unwritable.contains(path) && written.emplace(path, *bytes).second;
    return _timers.after(milliseconds(0), [created, done = std::move(done)] { done(created); });
}

Subscription ManualSaveDialog::open(const std::string& title, const std::string& proposedPath, Handler done) {
    appearing.send();
    showing.push_back(std::make_shared<Showing>(Showing{title, proposedPath, std::move(done)}));
    return Subscription([this, dialog = showing.back()] { showing.remove(dialog); });
}

void ManualSaveDialog::answer(const std::optional<std::string>& path) {
    if (showing.empty()) throw std::logic_error("No dialog is open.");
    const auto dialog = showing.front();
    // Taken off the list before the handler runs, so the handler can open another dialog. The
    // local pointer keeps the handler alive meanwhile.
    showing.pop_front();
    dialog->done(path);
}

double ScriptedRandom::next() {
    if (script.empty()) return rest.next();
    const double draw = script.front();
    script.pop_front();
    return draw;
}

}  // namespace support
