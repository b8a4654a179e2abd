#include "sonvale/core/WaitingTake.h"

#include "platform/Report.h"
#include "platform/Run.h"

namespace sonvale {

using platform::devices;

WaitingTake::WaitingTake(std::shared_ptr<const platform::ByteBuffer> bytes, const std::string& name,
                         std::string extension)
    : _bytes(std::move(bytes)), _extension(std::move(extension)) {
    offer(devices().files.userDirectory() + "/" + name + _extension);
}

void WaitingTake::offer(const std::string& proposal) {
    _awaited =
        devices().saveDialog.open("Save As", proposal, _extension, [this](const std::optional<std::string>& path) {
            if (path) return save(*path);
            _bytes.reset();
        });
}

void WaitingTake::save(const std::string& path) {
    if (devices().files.exists(path)) return offerAgain(path, "exists already");
    _awaited = devices().files.create(path, _bytes, [this, path](bool created) {
        if (!created) return offerAgain(path, "cannot be written");
        _bytes.reset();
    });
}

// On the refused path: a dialog that came back blank would look like a stray second one, and be cancelled.
void WaitingTake::offerAgain(const std::string& path, const std::string& reason) {
    platform::report(path + " " + reason + "; choose another file for the take");
    offer(path);
}

}  // namespace sonvale
