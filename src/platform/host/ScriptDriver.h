#pragma once
// The headless script driver: runs a script of one command per line against a HeadlessHost
// (wait, tap, tapat, swipe, drag, wheel, back, type, shot, expect, print; lines starting with '#'
// are comments). "drag PATH DX DY" presses the middle of what shows of the node at PATH (a list
// longer than its window: the part the window shows) and moves the pointer by DX, DY in twelve
// steps 60 ms apart before it lets go, slower than a swipe. "wheel PATH NOTCHES" turns the mouse
// wheel there by NOTCHES (positive: away from the user, towards the top of a list; negative: down
// a list). "print where PATH" prints the stage point that "tap PATH" would hit, as "x y", so
// a test outside the program can click the same node in the real window. The first failing command stops the
// script; its line number and reason are the result, and main() turns that into exit code 1. print output
// goes to the given stream.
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

    // Where tap PATH lands (also what "print where PATH" prints, as "x y"): the centre of the node's bounds
    // on the stage, or why it cannot be tapped there (missing, hidden, outside a mask, covered, not taking
    // taps).
    Result<Point> tapPoint(const std::string& path);

  private:
    Result<DisplayObjectPtr> resolve(const std::string& path);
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
