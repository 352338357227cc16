/*
 * Builds a list of interface names by prompting for a prefix and three numbers (begin, end, step)
 * and handing them to RangeNSP. The values may be typed one per prompt or all on one line, since
 * the line is dropped only after the last number.
 */
#include "Gui.h"

#include "GuiInput.h"

#include "QorSwitchApi/Cli/Range.h"

#include <iostream>

using namespace GuiInput;

bool gui_range(std::vector<std::string>& names)
{
    std::string prefix;
    std::cout << "Interface prefix: " << std::flush;
    if (!readWord(prefix))
        return false;
    long long values[3] = {0, 0, 1};
    const char* const prompts[3] = {"Range begin: ", "Range end: ", "Range step: "};
    bool fits = true;
    for (int i = 0; i < 3; ++i)
    {
        std::cout << prompts[i] << std::flush;
        const NumberRead read = readNumber(values[i]);
        if (read == NumberRead::End)
            return false;
        // All three numbers are read even after one is TooBig, so the whole answer is used up
        // before discardLine.
        fits = fits && read == NumberRead::Number;
    }
    discardLine();
    if (!fits)
        return false;
    // Negative ports and steps below 1 name no interface (and must not wrap).
    if (values[0] < 0 || values[1] < 0 || values[2] < 1)
    {
        names.clear();
        return true;
    }
    // The casts cannot wrap: each value was checked to be at least 0, and readNumber keeps it
    // within int.
    names = QorSwitchApi::Cli::RangeNSP(prefix, static_cast<uint32_t>(values[0]), static_cast<uint32_t>(values[1]),
                                        static_cast<uint32_t>(values[2]));
    return true;
}
