#include "platform/Delivery.h"

#include <utility>
#include <vector>

namespace platform {
namespace {

int depth = 0;
std::vector<std::shared_ptr<void>> released;

}  // namespace

Delivery::Delivery() { ++depth; }

Delivery::~Delivery() {
    // Taken out of the list first: a destructor may start a delivery of its own.
    if (--depth == 0) std::exchange(released, {}).clear();
}

void Delivery::release(std::shared_ptr<void> object) {
    if (depth > 0) released.push_back(std::move(object));
}

}  // namespace platform
