/*
 * Fills the popup's message and button caption according to its frame label, and closes it on
 * either button.
 */
#include "shell/challengePopUp/ChallengePopUp.h"

#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "shell/ShellSeams.h"

using namespace platform;

// Two-part entries keep the default caption: "vote" gives message 4 C with caption 33 J, while
// "normalMode" gives 4 E with 38 K.
ChallengePopUp::Texts ChallengePopUp::textsOf(const std::string& label) {
    if (label == "challenge") return {4, "B"};
    if (label == "vote") return {4, "C"};
    if (label == "winner") return {4, "D"};
    if (label == "normalMode") return {4, "E", 38, "K"};
    if (label == "fashionWeek") return {4, "F", 38, "K"};
    return {};
}

void ChallengePopUp::checkFrameNum() {
    auto caption = requireChild<TextField>(*this, "btnCool/txt");
    caption->setText(shellseams::otherText(33, "J"));
    const Texts t = textsOf(currentFrameLabel());
    // Record 0 marks a label without an introduction: the default caption set above stays and no
    // handlers are added.
    if (t.record == 0) return;
    onClick("btnClose", [this] { close(); });
    onClick("btnCool", [this] { close(); });
    requireChild<TextField>(*this, "txt")->setText(shellseams::otherText(t.record, t.letter));
    caption->setText(shellseams::otherText(t.captionRecord, t.captionLetter));
}

void ChallengePopUp::close() {
    // Both buttons lose their handler at the first tap, so a second tap sends nothing.
    scope().clear();
    closePopup("removeChallengePopUp");
}
