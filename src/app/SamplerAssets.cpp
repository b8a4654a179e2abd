#include "app/SamplerAssets.h"

#include <cmath>

namespace vorla {
namespace {

std::shared_ptr<platform::ByteBuffer> soundFile(const std::string& name) {
    return std::make_shared<platform::ByteBuffer>(platform::devices().host.asset("sounds/" + name + ".wav"));
}

}  // namespace

Sounds::Sounds()
    : ONE_BAR_LOOP_1(soundFile("one-bar-loop-1")),
      ONE_BAR_LOOP_2(soundFile("one-bar-loop-2")),
      STRINGS_G_3(soundFile("strings-g-3")),
      STRINGS_G_6(soundFile("strings-g-6")),
      STRINGS_G_9(soundFile("strings-g-9")) {
    for (sonvale::WAVDecoder* sound : {&ONE_BAR_LOOP_1, &ONE_BAR_LOOP_2, &STRINGS_G_3, &STRINGS_G_6, &STRINGS_G_9}) {
        sound->requireSupported();
        // An empty or cut-off file fails here, and not as silence in the middle of play.
        platform::ByteBuffer lastFrame;
        if (sound->numSamples() < 1) throw platform::EndOfFileError();
        sound->extract(lastFrame, 1, std::floor(sound->numSamples()) - 1);
    }
}

}  // namespace vorla
