#pragma once

#include "platform/display/Node.h"
#include "state/BuildSettings.h"

namespace vorla {

/// The root of the app, in the stage's units. It measures the screen once, scales `Main` to fit it, and paints
/// the backdrop behind every screen.
class Preloader final : public platform::Node {
public:
    explicit Preloader(BuildSettings settings);

private:
    void startUp();
    void measureScreen();
    void drawBg();
    void addBackgroundPicture();
    static void deactivate();

    BuildSettings _settings;
    platform::Subscription _placing, _colourChanges;
    platform::Subscriptions _lifeCycleNotices;
};

}  // namespace vorla
