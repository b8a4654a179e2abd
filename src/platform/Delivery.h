#pragma once

#include <memory>

namespace platform {

/// Spans the delivery of a notice. Whatever a handler drops through `release` lives until the outermost
/// delivery is over, so a screen may close itself from its own "exit" handler.
class Delivery {
public:
    Delivery();
    ~Delivery();
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

    /// Lets go of `object`: at once, or at the end of the delivery under way.
    static void release(std::shared_ptr<void> object);
};

}  // namespace platform
