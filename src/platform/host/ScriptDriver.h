#pragma once
// The headless script driver: runs a script of one command per line against a HeadlessHost; main()
// runs it for --script, and tests run it on a game of their own. Lines starting with '#' are
// comments. The first failing command stops the script; its line number and reason are the result,
// and main() turns that into exit code 1. print output goes to the given stream.
//
//   wait MS                      advance virtual time by MS (frames, timers, replies)
//   tap PATH                     tap the centre of the node at PATH; fails unless it takes the tap
//   tapat X Y                    tap at a stage point (on a phone, the bands around the stage too)
//   swipe left|right|up|down     a swipe across the middle of the stage
//   drag PATH DX DY              press the middle of what shows of the node at PATH (a list longer
//                                than its window: the part the window shows), move the pointer by
//                                DX, DY in twelve steps 60 ms apart and let go: slower than a swipe
//   wheel PATH NOTCHES           turn the mouse wheel there by NOTCHES (positive: away from the
//                                user, towards the top of a list; negative: down a list)
//   back                         the device's back key (one the game does not take ends the app)
//   type TEXT                    type into the focused input field
//   shot FILE                    save what the device shows as a PNG
//   expect screen ID             the current screen is ID
//   expect popup [ID]            the current popup is ID; without ID, no popup is open
//   expect text PATH VALUE       the text field at PATH reads VALUE (the rest of the line; in double
//                                quotes to keep spaces at its ends, "" for an empty text)
//   expect frame PATH N|LABEL    the movie clip at PATH shows frame N, or the frame labelled LABEL
//   expect visible PATH true|false  the node at PATH is shown: on the stage, it and every node
//                                above it visible
//   print screen|popup           print the current screen or popup id
//   print tree [PATH]            print the nodes under PATH (or the stage): names, types, frames,
//                                texts, hidden ones
//   print where PATH             print the stage point that "tap PATH" would hit, as "x y", so a
//                                test outside the program can click the same node in the real window
//
// A PATH is names joined by '/', starting at a screen or popup id (introScreen/btnContinue). Below
// it, each name is looked for among every child of that name, in order, until the whole path
// matches: siblings that share a name are all tried. A path that matches more than one node is an
// error (ambiguous), not a guess.
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/display/DisplayObject.h"

namespace platform {

class HeadlessHost;

struct ScriptResult {
    int exitCode = 0;     // 0: every command passed; 1: one failed
    int line = 0;         // the failing line (1-based), 0 when none failed
    std::string message;  // "<script>:<line>: <command>: <reason>"
};

class ScriptDriver {
  public:
    // The longest single wait, so a typo cannot make a run spin for days of virtual frames.
    static constexpr int64_t kMaxWaitMs = 24LL * 60 * 60 * 1000;

    ScriptDriver(HeadlessHost& host, std::ostream& out);

    ScriptResult run(const std::string& scriptName, const std::string& text);
    ScriptResult runFile(const std::string& path);
    // One command line; an error says why it failed.
    Status execute(const std::string& line);

    // Where tap PATH lands (also what "print where PATH" prints): the centre of the node's bounds
    // on the stage, or why it cannot be tapped there (missing, hidden, outside a mask, covered, not taking
    // taps).
    Result<Point> tapPoint(const std::string& path);

    // The one node at PATH, or why there is none (the deepest name missing) or more than one.
    Result<DisplayObjectPtr> resolve(const std::string& path);

  private:
    Status expect(const std::vector<std::string>& words, const std::string& line);
    Status tap(const std::string& path);
    Status tapAt(Point p);
    Status swipe(const std::string& direction);
    Status drag(const std::string& path, Point delta);
    Status wheel(const std::string& path, double notches);
    // tapPoint, or with visiblePart the middle of the part of the node that its masks and the
    // visible area let show.
    Result<Point> pressPoint(const std::string& path, bool visiblePart);
    Status print(const std::vector<std::string>& args);
    void printTree(const DisplayObject& node, int depth);

    HeadlessHost& host_;
    std::ostream& out_;
};

}  // namespace platform
