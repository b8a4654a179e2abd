/*
 * Checks whom a parameter notifies, in which order and how often, by letting the observers write
 * to one shared string.
 */
#include "sonvale/core/Parameter.h"
#include "support/Checks.h"

namespace sonvale {

TEST(Parameter, TellsEachObserverOnceTheLastFirstAndOnlyOfRealChanges) {
    struct Observer : IParameterObserver {
        Observer(std::string& log, char letter) : log(log), letter(letter) {}
        void onParameterChanged(Parameter& parameter) override {
            log += letter + platform::shortestDecimal(parameter.value());
        }
        std::string& log;
        char letter;
    };
    std::string log;
    Observer a(log, 'a'), b(log, 'b');
    Parameter parameter("Vol", 0.5);
    for (Observer* observer : {&a, &b, &a}) parameter.addObserver(*observer);

    parameter.setValue(0.5);
    parameter.setValue(2);
    parameter.removeObserver(b);
    parameter.setValue(3);
    // The second adding of a has no effect, setting 0.5 again tells nobody, and 2 reaches b before
    // a.
    EXPECT_EQ(log, "b2a2a3");
}

}  // namespace sonvale
