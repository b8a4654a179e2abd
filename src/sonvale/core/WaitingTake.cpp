/*
 * Leads a take from the save dialog into a file. A chosen path goes from `offer` to `save`, and a
 * refusal there returns through `offerAgain` to a new dialog. Writing the file and cancelling the
 * dialog both reset `_bytes`, which is what marks the take as settled.
 */
#include "sonvale/core/WaitingTake.h"

#include <algorithm>
#include <cctype>

#include "platform/Report.h"
#include "platform/Run.h"

namespace sonvale {
namespace {

using platform::devices;

const std::string TITLE = "Save As";

// Without a slash `rfind` gives npos, and adding 1 wraps it to 0, so the whole path is the name.
std::string fileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string withExtension(const std::string& path, const std::string& extension) {
    // The minimum keeps the start from underflowing when the path is shorter than the extension.
    const std::string ending = path.substr(path.size() - std::min(path.size(), extension.size()));
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(ending, extension, {}, lower, lower) ? path : path + extension;
}

}  // namespace

WaitingTake::WaitingTake(std::shared_ptr<const platform::ByteBuffer> bytes, const std::string& name,
                         std::string extension)
    : _bytes(std::move(bytes)), _extension(std::move(extension)) {
    offer(TITLE, devices().files.userDirectory() + "/" + name + _extension);
}

void WaitingTake::offer(const std::string& title, const std::string& proposal) {
    _awaited = devices().saveDialog.open(title, proposal, [this](const std::optional<std::string>& path) {
        if (path) return save(withExtension(*path, _extension));
        _bytes.reset();
    });
}

void WaitingTake::save(const std::string& path) {
    // Checked after the extension was added, since that can turn a new name into an existing one.
    if (devices().files.exists(path)) return offerAgain(path, fileNameOf(path) + " exists already");
    _awaited = devices().files.create(path, _bytes, [this, path](bool created) {
        if (!created) return offerAgain(path, "cannot write " + fileNameOf(path));
        _bytes.reset();
    });
}

// On the refused path: a dialog that came back blank would look like a stray second one, and be cancelled.
void WaitingTake::offerAgain(const std::string& path, const std::string& reason) {
    platform::report("the take is not saved: " + reason);
    offer(TITLE + " (" + reason + ")", path);
}

}  // namespace sonvale
