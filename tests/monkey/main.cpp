/*
 * Replays a seeded random run from the command line and prints a summary, or how many actions were
 * completed before the first exception.
 */
#include <iostream>

#include "monkey/Monkey.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 3 || (arguments[0] != "desktop" && arguments[0] != "phone")) {
        std::cerr << "usage: vorla-monkey desktop|phone SEED ACTIONS\n";
        return 2;
    }

    const support::OffscreenQt qt;
    // Lives outside the try block so that the handler can report it. Arguments that are no numbers
    // end up there too.
    long done = 0;
    try {
        support::Monkey monkey(arguments[0] == "phone" ? vorla::DeviceType::Android : vorla::DeviceType::Desktop,
                               std::stoull(arguments[1]));
        for (const long actions = std::stol(arguments[2]); done < actions; ++done) monkey.act();
        std::cout << done << " actions: " << monkey.summary() << "\n";
    } catch (const std::exception& error) {
        std::cerr << "after " << done << " actions: " << error.what() << "\n";
        return 1;
    }
}
