#pragma once

#include "sonvale/core/Driver.h"
#include "sonvale/display/ParameterSlider.h"
#include "sonvale/display/Spectrum.h"

namespace sonvale {

/// The base of every screen that makes sound. It connects the driver to the engine and, 100 ms later, asks for the
/// sound output to start. Screens switch `Driver::running` themselves.
class AbstractApplication : public platform::Node {
public:
    AbstractApplication();

    /// Each below the last, from the top left.
    ParameterSlider& addParameterSlider(Parameter& parameter);

    bool showSpectrum() const { return _showSpectrum; }
    void setShowSpectrum(bool show);

    /// Null once the screen has closed.
    std::shared_ptr<Spectrum> spectrum = std::make_shared<Spectrum>();

protected:
    /// Runs once, when the screen first joins the stage. An override calls this one first.
    virtual void addedToStage();
    /// Runs on joining the stage and whenever the stage changes its size.
    virtual void resize();
    /// For a screen that closes: drops the spectrum panel and stops following the stage's size.
    void releaseStage();

    Driver& driver = Driver::getInstance();
    Engine& engine = Engine::getInstance();

private:
    bool _showSpectrum = false;
    int _sliderIndex = 0;
    platform::Subscription _firstAddition, _outputStart, _resizes;
};

}  // namespace sonvale
