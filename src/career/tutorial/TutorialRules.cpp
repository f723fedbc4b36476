/*
 * Maps a tutorial page number to its texts, its successor, its events and its phone layout, and
 * decides whether a daily bonus follows. The functions keep no state: TutorialScreen passes in its
 * current page and the saved values, and acts on what comes back. Page numbers are art frames, so
 * they start at 5 and skip 9.
 */
#include "career/tutorial/TutorialRules.h"

#include "shell/texts/TextTable.h"

namespace tutorial {

// A path with a slash names a field inside a child clip, as in tut2/txtColor. A page without a
// case gives an empty list, so nothing is written.
std::vector<std::pair<std::string, std::string>> pageTexts(const TextTable& t, int page) {
    const std::string title = t.other(36, "I");
    const std::string skip = t.other(33, "D");
    switch (page) {
        case 5:
            return {{"tutText", title},
                    {"tutText1", t.other(1, "F")},
                    {"btnSkip/txt", skip},
                    {"txtDress", t.other(40, "C")},
                    {"txtJacket", t.other(40, "D")},
                    {"txtScarf", t.other(40, "F")},
                    {"txtStart1", t.other(38, "C")},
                    {"txtStart2", t.other(38, "C")},
                    {"txtStart3", t.other(38, "C")},
                    {"btnNext/txt", t.other(33, "B")}};
        case 6:
            return {{"tutText", title},
                    {"tut1/tutText2", t.other(1, "G")},
                    {"btnSkip/txt", skip},
                    {"btnNext/txt", t.other(33, "B")}};
        case 7:
            return {{"tutText", title},
                    {"tut2/tutText3", t.other(1, "H")},
                    {"tut2/txtColor", t.other(7, "B")},
                    {"tut2/txtPrint", t.other(7, "C")},
                    {"tut2/txtPattern", t.other(7, "D")},
                    {"tut2/txtAdon", t.other(7, "E")},
                    {"tut2/txtView", t.other(33, "E")},
                    {"btnSkip/txt", skip},
                    {"btnNext/txt", t.other(33, "B")}};
        case 8:
            return {{"tutText", title},
                    {"tutText4", t.other(1, "I")},
                    {"btnSkip/txt", skip},
                    {"txtStartP", t.other(33, "N")},
                    {"btnNext/txt", t.other(33, "B")}};
        case 10: {
            // The farewell line stands one line below the closing text.
            std::string farewell = t.other(2, "K");
            // The break goes in front of the translated text itself, so the table needs no leading
            // blank line.
            farewell.insert(farewell.begin(), '\n');
            return {{"tutText6", t.other(1, "K")}, {"tutText7", farewell}, {"btnCool/txt", t.other(33, "J")}};
        }
        default:
            return {};
    }
}

// Page 0 in the answer means finish, which is also what a page without a case gets. Several events
// on one step stand for stages that this tutorial passes with a single tap: leaving page 7 sends
// two, leaving page 8 sends three.
Step next(int page) {
    switch (page) {
        case 5:
            return {6, {"Tutorial 2"}};
        case 6:
            return {7, {"Tutorial 3"}};
        case 7:
            return {8, {"Tutorial 3 - View", "Tutorial 4"}};
        case 8:
            return {10, {"Tutorial 4 - Start Production", "Tutorial 5", "Tutorial 5 - Instant Finish"}};
        default:
            return {0, {"Tutorial 6 - Cool"}};
    }
}

// Skip events count from 1 while pages count from 5: page 5 gives "Tutorial - Skip 1", page 8
// gives "Tutorial - Skip 4".
std::string skipEvent(int page) {
    return "Tutorial - Skip " + std::to_string(page - 4);
}

// daysCount indexes bonusReceived directly. With five entries, day 4 is due if entry 4 is false,
// while day 5 lies past the end and is refused. A true notError blocks the bonus.
bool dailyBonusDue(bool online, const std::vector<bool>& bonusReceived, int daysCount, bool notError) {
    if (!online || notError || daysCount == 0) return false;
    // A day the bonus table does not hold has no bonus to give.
    if (daysCount < 0 || std::size_t(daysCount) >= bonusReceived.size()) return false;
    return !bonusReceived[std::size_t(daysCount)];
}

PhonePlace phoneNext(int page) {
    // The phone art keeps Next on the bottom row beside Skip, a little smaller on the busier pages.
    switch (page) {
        case 6:
        case 7:
        case 8:
            return {452, 936, 0.9};
        default:
            return {440, 930, 1};
    }
}

}  // namespace tutorial
