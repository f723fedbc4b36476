/*
 * Answers the story's questions as plain functions of a page number or a button's size and holds
 * no state; the story and tutorial screens apply the results.
 */
#include "career/story/StoryRules.h"

#include "shell/texts/TextTable.h"

namespace story {

std::vector<std::pair<std::string, std::string>> pageTexts(const TextTable& t, int page) {
    switch (page) {
        case 1:
            return {{"storytext1", t.other(1, "B")},
                    {"des1", t.other(2, "B")},
                    {"des11", t.other(2, "L")},
                    {"btnNext/txt", t.other(33, "B")}};
        case 2:
            return {{"storytext2", t.other(1, "C")},
                    {"des2", t.other(2, "C")},
                    {"btnNext/txt", t.other(33, "B")}};
        case 3:
            return {{"storytext3", t.other(1, "D")},
                    {"storytext4", t.other(2, "D")},
                    {"btnNext/txt", t.other(33, "B")}};
        case 4:
            return {{"storytext5", t.other(1, "E")}, {"btnTour/txt", t.other(33, "C")}};
        default:
            return {};
    }
}

std::string briefEvent(int page) {
    return "Story Brief - " + std::to_string(page);
}

// The height is the button's before scaling. With bottom 1000 and height 100 a phone gets y 820; a
// tablet gets 910, where the button is 80 tall and ends at 990.
Placement nextPlacement(double bottomY, double height, bool isPhone) {
    if (isPhone) return {bottomY - height - 80, 1};
    return {bottomY - height * 0.8 - 10, 0.8};
}

}  // namespace story
