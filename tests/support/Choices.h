#pragma once

#include "support/Checks.h"
#include "support/TestApp.h"

namespace support {

struct ChoiceCase {
    const char *button, *text;
    int element;
    /// Of the first oscillator, where the element has an entry for each.
    Value value;
    /// The button that opens its popup, if it is in one.
    const char* popup = nullptr;
};

/// Taps each button and saves. Every case has to change its element, so that a dead button cannot pass.
inline void expectChoices(TestApp& app, const std::vector<ChoiceCase>& cases) {
    for (const ChoiceCase& test : cases) {
        SCOPED_TRACE(test.button);
        const auto saved = [&] {
            const Value element = app.saveAs("").at(test.element);
            return element.as<Value::Array>() ? element.element(0) : element;
        };
        EXPECT_NE(saved(), test.value);
        if (test.popup) app.tap(test.popup);
        EXPECT_EQ(app.textOf(test.button), test.text);
        app.tap(test.button);
        if (test.popup) app.tap("closeButton");
        EXPECT_EQ(saved(), test.value);
    }
}

}  // namespace support
