#pragma once

// The sample formats that a WAV file can hold, each with one shared `INSTANCE`.

#include "sonvale/format/pcm/PCMStrategies.h"

namespace sonvale {

/// Marks a strategy as fit for WAV files.
class IWAVIOStrategy : public virtual IPCMIOStrategy {};

template <class Pcm, auto... ARGUMENTS>
class WAVFlavour final : public Pcm, public IWAVIOStrategy {
public:
    WAVFlavour() : Pcm(ARGUMENTS...) {}

    static const WAVFlavour INSTANCE;
};

template <class Pcm, auto... ARGUMENTS>
const WAVFlavour<Pcm, ARGUMENTS...> WAVFlavour<Pcm, ARGUMENTS...>::INSTANCE;

constexpr int WAV_INTEGER_TAG = 1;
constexpr int WAV_FLOAT_TAG = 3;

using WAV16BitStereo44Khz = WAVFlavour<PCM16BitStereo44Khz, WAV_INTEGER_TAG>;
using WAV16BitMono44Khz = WAVFlavour<PCM16BitMono44Khz, WAV_INTEGER_TAG>;
using WAV32BitStereo44Khz = WAVFlavour<PCM32BitFloatStereo44Khz, WAV_FLOAT_TAG>;
using WAV32BitMono44Khz = WAVFlavour<PCM32BitFloatMono44Khz, WAV_FLOAT_TAG>;
using WAV24BitStereo44Khz = WAVFlavour<PCM24BitStereo44Khz, WAV_INTEGER_TAG>;
using WAV24BitMono44Khz = WAVFlavour<PCM24BitMono44Khz, WAV_INTEGER_TAG>;
using WAV8BitStereo44Khz = WAVFlavour<PCM8BitStereo44Khz, /*isSigned=*/false, WAV_INTEGER_TAG>;
using WAV8BitMono44Khz = WAVFlavour<PCM8BitMono44Khz, /*isSigned=*/false, WAV_INTEGER_TAG>;

}  // namespace sonvale
