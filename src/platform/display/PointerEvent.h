#pragma once

#include "platform/Geometry.h"

namespace platform {

class Node;

enum class Cursor { Arrow, Hand, Text };

struct PointerEvent {
    /// The topmost node under the pointer now, also in the middle of a drag; the stage where there is none.
    Node& target;
    /// On the stage; see `Node::globalToLocal`.
    Point position;
    bool buttonDown = false;
    /// 3 a notch, positive away from the user.
    double wheelDelta = 0;
};

}  // namespace platform
