#pragma once

#include "sonvale/core/Driver.h"
#include "sonvale/core/SignalProcessor.h"
#include "support/Sound.h"

namespace support {

/// A run with nothing but the engine, its driver started.
struct EngineRig {
    EngineRig() {
        driver.setEngine(&engine);
        driver.init();
    }

    /// As the sound output gets it.
    Sound play(int blocks) {
        Sound sound;
        while (blocks-- > 0) sound.append(fakes.soundOutput.request());
        return sound;
    }

    /// As `buffer` holds it after each block, in full precision.
    Sound tap(const sonvale::SignalBuffer& buffer, int blocks) {
        Sound sound;
        while (blocks-- > 0) {
            fakes.soundOutput.request();
            const sonvale::Signal* frame = buffer.current();
            for (int i = 0; i < BLOCK; ++i, frame = frame->next) {
                sound.left.push_back(frame->l);
                sound.right.push_back(frame->r);
            }
        }
        return sound;
    }

    FakeDevices fakes;
    platform::Run run{fakes.handles()};
    sonvale::Engine& engine = sonvale::Engine::getInstance();
    sonvale::Driver& driver = sonvale::Driver::getInstance();
};

/// Plays a formula of the frame's number on the left, and minus half of it on the right.
class FormulaSource final : public sonvale::SignalProcessor {
public:
    explicit FormulaSource(std::function<double(int frame)> formula) : _formula(std::move(formula)) {}

    sonvale::SignalBuffer output;

private:
    void processSignals(int /*numSignals*/) override {
        for (sonvale::Signal& frame : output.vector()) {
            frame.l = _formula(_frame++);
            frame.r = frame.l / -2;
        }
    }

    std::function<double(int)> _formula;
    int _frame = 0;
};

}  // namespace support
