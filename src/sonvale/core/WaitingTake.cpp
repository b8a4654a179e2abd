#include "sonvale/core/WaitingTake.h"

#include "platform/Report.h"
#include "platform/Run.h"

namespace sonvale {

using platform::devices;

WaitingTake::WaitingTake(std::shared_ptr<const platform::ByteBuffer> bytes, std::string fileName)
    : _bytes(std::move(bytes)), _fileName(std::move(fileName)) {
    offer();
}

void WaitingTake::offer() {
    const std::string proposal = devices().files.userDirectory() + "/" + _fileName;
    _awaited = devices().saveDialog.open("Save As", proposal, [this](const std::optional<std::string>& path) {
        if (path) return save(*path);
        _bytes.reset();
    });
}

void WaitingTake::save(const std::string& path) {
    if (devices().files.exists(path)) return offerAgain(path + " exists already");
    _awaited = devices().files.create(path, _bytes, [this, path](bool created) {
        if (!created) return offerAgain("cannot write " + path);
        _bytes.reset();
    });
}

void WaitingTake::offerAgain(const std::string& reason) {
    platform::report(reason + "; choose another file for the take");
    offer();
}

}  // namespace sonvale
