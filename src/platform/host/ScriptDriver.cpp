/*
 * Runs a text script, one command a line, against a headless host and stops at the first line that
 * fails, with a message naming that line. Commands that press something turn a slash path into
 * exactly one node, find a stage point where the press really lands on it, and feed pointer events
 * to the host's input. The loop is then drained, so a command's effects are in place before the
 * next line runs. The expect commands compare the game's state with the script, and print writes
 * it to the output stream. The navigation probe supplies the current screen and popup and the node
 * a path starts from.
 */
#include "platform/host/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/assets/Bind.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Navigation.h"
#include "platform/storage/FileIo.h"

namespace platform {
namespace {

std::string q(const std::string& s) {
    return "'" + s + "'";
}

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool parseNumber(const std::string& text, double& out) {
    // The whole text must be a number: "12px" stops at the p and fails, as do an empty text and a
    // leading plus sign. from_chars also reads "inf" and "nan", which the last check turns away.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// "(12.5, 40)": a stage point in messages, to a tenth of a unit.
// A stage coordinate as messages show it, to a tenth of a unit.
std::string number(double v) {
    std::ostringstream s;
    // 12.34 becomes 123.4, then 123, then 12.3. A whole value prints without a fraction, so 40
    // stays "40".
    s << std::round(v * 10) / 10;
    return s.str();
}

std::string at(Point p) {
    std::ostringstream s;
    s << "(" << number(p.x) << ", " << number(p.y) << ")";
    return s.str();
}

// A node's path as scripts write it: from the screen or popup it belongs to (the nearest node that
// the navigation probe names by its id), else from the stage's child down.
std::string scriptPath(const DisplayObject& node) {
    if (Stage* stage = node.stage()) {
        std::string tail;
        // Climbs towards the stage, putting each name in front of the tail, and stops at the first
        // node that the lookup returns for its own name. Comparing the nodes and not just the
        // names matters, as an inner node may share its name with a screen.
        for (const DisplayObject* n = &node; n && n != stage; n = n->parent()) {
            tail = tail.empty() ? n->name() : n->name() + "/" + tail;
            if (!n->name().empty() && findNavigationRoot(*stage, n->name()).get() == n) return tail;
        }
    }
    std::string p = nodePath(node);
    // Scripts start below the stage, so the six characters of "stage/" are dropped.
    if (p.rfind("stage/", 0) == 0) p = p.substr(6);
    return p;
}

std::string childNames(const DisplayObjectContainer& c) {
    std::string out;
    int shown = 0;
    for (auto& k : c.children()) {
        // Twelve names at most, to keep an error message readable when a container holds a long
        // list.
        if (shown == 12) {
            out += ", ...";
            break;
        }
        out += (out.empty() ? "" : ", ") + (k->name().empty() ? std::string("(unnamed)") : k->name());
        ++shown;
    }
    return out.empty() ? "no children" : "it has: " + out;
}

// Does n (or a descendant) draw or take hits at local, a point in n's parent's space?
bool coversPoint(const DisplayObject& n, Point local) {
    // The inverse matrix takes the point from the parent's space into n's own, which is in turn
    // the parent space that the calls for the children expect.
    Point p = n.matrix().inverted().apply(local);
    if (n.hitTestContent(p)) return true;
    if (auto* c = n.asContainer())
        for (auto& k : c->children())
            if (coversPoint(*k, p)) return true;
    return false;
}

bool maskCovers(const DisplayObject& masked, const DisplayObject& mask, Point stagePoint) {
    // A mask on the display list is where it is drawn; one off the list sits in the masked
    // node's parent space.
    const DisplayObject* space = mask.parent() ? mask.parent() : masked.parent();
    // When neither node has a parent there is no space to convert to, and the stage point is used
    // unchanged.
    Point local = space ? space->globalToLocal(stagePoint) : stagePoint;
    return coversPoint(mask, local);
}

}  // namespace

ScriptDriver::ScriptDriver(HeadlessHost& host, std::ostream& out) : host_(host), out_(out) {}

ScriptResult ScriptDriver::runFile(const std::string& path) {
    // A script may also come through a pipe (a shell's <(...), /dev/stdin).
    auto text = fileio::readStream(path, FileKind::Small);
    if (!text) return {1, 0, path + ": cannot read the script: " + text.error()};
    return run(path, *text);
}

ScriptResult ScriptDriver::run(const std::string& scriptName, const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    int exitedAt = 0;
    while (std::getline(in, line)) {
        // Blank lines and comments are counted too, so the number in a message is the line's place
        // in the script's text.
        ++number;
        std::string cmd = trim(line);
        if (cmd.empty() || cmd[0] == '#') continue;
        if (exitedAt) {
            return {1, number,
                    scriptName + ":" + std::to_string(number) + ": " + cmd + ": the app has ended (at line " +
                        std::to_string(exitedAt) + ")"};
        }
        Status s = execute(cmd);
        if (!s) return {1, number, scriptName + ":" + std::to_string(number) + ": " + cmd + ": " + s.error()};
        if (host_.exitRequested()) exitedAt = number;
    }
    return {};
}

Status ScriptDriver::execute(const std::string& line) {
    // The trimmed line is kept beside its words because "type" and "expect text" need the spaces
    // between words, which splitting loses.
    std::string cmdLine = trim(line);
    std::vector<std::string> w = words(cmdLine);
    if (w.empty()) return Status::success();
    const std::string& cmd = w[0];
    auto argCount = [&](size_t n, const char* usage) -> Status {
        // n counts the arguments without the command word itself, hence the one more.
        if (w.size() != n + 1) return Error{std::string("usage: ") + usage};
        return Status::success();
    };

    if (cmd == "wait") {
        if (Status s = argCount(1, "wait MS"); !s) return s;
        double ms = 0;
        // The checks come before the cast to an integer, so the cast is exact: "2.5" and "-1" are
        // refused, while "1e3" is read as 1000.
        if (!parseNumber(w[1], ms) || ms < 0 || ms != std::floor(ms) || ms > double(kMaxWaitMs))
            return Error{"bad number " + q(w[1]) + ": milliseconds, a whole number from 0 to " +
                         std::to_string(kMaxWaitMs)};
        host_.advance(int64_t(ms));
        return Status::success();
    }
    if (cmd == "tap") {
        if (Status s = argCount(1, "tap PATH"); !s) return s;
        return tap(w[1]);
    }
    if (cmd == "tapat") {
        if (Status s = argCount(2, "tapat X Y"); !s) return s;
        Point p;
        if (!parseNumber(w[1], p.x)) return Error{"bad number " + q(w[1])};
        if (!parseNumber(w[2], p.y)) return Error{"bad number " + q(w[2])};
        // What the device shows: the stage on a tablet, with the bands above and below it on a
        // phone.
        const Rect visible = host_.stage().visibleRect();
        if (!visible.contains(p.x, p.y)) {
            // The visible area equals the plain stage on a tablet, where the short message will
            // do; otherwise its limits are spelled out.
            if (visible == Rect{0, 0, Stage::kWidth, Stage::kHeight})
                return Error{at(p) + " is outside the 768 x 1024 stage"};
            return Error{at(p) + " is outside the visible area (x " + number(visible.x) + " to " +
                         number(visible.right()) + ", y " + number(visible.y) + " to " +
                         number(visible.bottom()) + ")"};
        }
        return tapAt(p);
    }
    if (cmd == "swipe") {
        if (Status s = argCount(1, "swipe left|right|up|down"); !s) return s;
        return swipe(w[1]);
    }
    if (cmd == "drag") {
        if (Status s = argCount(3, "drag PATH DX DY"); !s) return s;
        Point d;
        if (!parseNumber(w[2], d.x)) return Error{"bad number " + q(w[2])};
        if (!parseNumber(w[3], d.y)) return Error{"bad number " + q(w[3])};
        return drag(w[1], d);
    }
    if (cmd == "wheel") {
        if (Status s = argCount(2, "wheel PATH NOTCHES"); !s) return s;
        double n = 0;
        if (!parseNumber(w[2], n)) return Error{"bad number " + q(w[2])};
        return wheel(w[1], n);
    }
    if (cmd == "back") {
        if (Status s = argCount(0, "back"); !s) return s;
        // Not taken by the game: the back key leaves the app, as on the device.
        if (!host_.input().backKey()) host_.requestExit();
        host_.loop().drain();
        return Status::success();
    }
    if (cmd == "type") {
        // Skips the four letters of "type" and trims the ends, but keeps the spaces inside: "type
        // a  b" enters both spaces between the letters.
        std::string text = trim(cmdLine.substr(4));
        if (text.empty()) return Error{"usage: type TEXT"};
        if (!host_.input().hasTextFocus()) return Error{"no input field has focus"};
        host_.input().textInput(text);
        host_.loop().drain();
        return Status::success();
    }
    if (cmd == "shot") {
        if (Status s = argCount(1, "shot FILE"); !s) return s;
        return host_.saveShot(w[1]);
    }
    if (cmd == "expect") return expect(w, cmdLine);
    if (cmd == "print") return print(w);
    return Error{"unknown command " + q(cmd) +
                 " (commands: wait, tap, tapat, swipe, drag, wheel, back, type, shot, expect, print)"};
}

namespace {

// What a walk of a path's names found: every node the whole path names, and the deepest place a
// name was missing (for the message when nothing matched).
struct PathWalk {
    // Refers to the caller's vector, which must outlive the walk.
    const std::vector<std::string>& parts;
    std::vector<DisplayObjectPtr> found;
    size_t missingAt = 0;  // the index of the missing name, 0 while none is missing
    const DisplayObject* missingUnder = nullptr;

    // Every child of node named parts[i], in order, followed as far as the path goes: two
    // siblings may share a name, and only one of them may hold the rest of the path.
    void walk(const DisplayObjectPtr& node, size_t i) {
        // The whole path is used up, so this node is a match. The walk goes on with the siblings,
        // since a second match makes the path ambiguous.
        if (i == parts.size()) {
            found.push_back(node);
            return;
        }
        bool any = false;
        if (auto* c = node->asContainer())
            for (auto& k : c->children())
                if (k->name() == parts[i]) {
                    any = true;
                    walk(k, i + 1);
                }
        // Only a deeper miss replaces the one noted, so of several equally deep the first is
        // reported. For "menu/row/ok" where row has no ok, missingAt is 2 and missingUnder is row.
        // The walk starts at index 1, so the first miss beats the initial 0.
        if (!any && i > missingAt) {
            missingAt = i;
            missingUnder = node.get();
        }
    }
};

std::string joined(const std::vector<std::string>& parts, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += (i ? "/" : "") + parts[i];
    return out;
}

// The index of the first name on the path at which the two nodes' ancestors part.
size_t partingName(const DisplayObject& a, const DisplayObject& b, size_t length) {
    std::vector<const DisplayObject*> pa(length), pb(length);
    const DisplayObject* x = &a;
    const DisplayObject* y = &b;
    // Both nodes must lie length - 1 levels below the same root, as matches of one path do.
    // Filling from the back puts each ancestor at the index of its name in the path.
    for (size_t i = length; i-- > 0; x = x->parent(), y = y->parent()) {
        pa[i] = x;
        pb[i] = y;
    }
    // For "menu/row/ok" with two rows that each hold an ok, index 0 is the same menu and index 1
    // differs, so the answer is 1 and the message blames row. The bound leaves the last index as
    // the answer when nothing above it differs.
    size_t i = 0;
    while (i + 1 < length && pa[i] == pb[i]) ++i;
    return i;
}

}  // namespace

// Turns a slash path into the one node it names. No match and several matches are both errors, so
// a command can't act on whichever node happens to come first.
Result<DisplayObjectPtr> ScriptDriver::resolve(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        // The last piece is stored even when it is empty, so a slash at the end is refused below
        // just like "a//b" or one at the start.
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    for (auto& p : parts)
        if (p.empty()) return Error{"bad path " + q(path) + ": empty name"};
    Stage& stage = host_.stage();
    DisplayObjectPtr root = findNavigationRoot(stage, parts[0]);
    if (!root) {
        // With findRoot installed the stage's children are not what was searched, so listing them
        // would mislead.
        if (NavigationProbe::current().findRoot)
            return Error{"no screen or popup " + q(parts[0]) + " is open"};
        return Error{"no screen or popup " + q(parts[0]) + " (" + childNames(stage) + ")"};
    }
    PathWalk w{parts, {}, 0, nullptr};
    // The root already stands for the first name, so the walk begins at the second; a path of one
    // name matches at once.
    w.walk(root, 1);
    if (w.found.size() == 1) return w.found.front();
    if (w.found.empty()) {
        // missingUnder is set here: a walk that finds nothing has met a missing name at index 1 or
        // deeper. The node may be no container at all, hence the check on c.
        auto* c = w.missingUnder->asContainer();
        return Error{"no " + q(parts[w.missingAt]) + " under " + q(joined(parts, w.missingAt)) + " (" +
                     (c ? childNames(*c) : std::string("it has no children")) + ")"};
    }
    // Two matches are enough to show where the path splits; any further ones appear only in the
    // count.
    size_t i = partingName(*w.found[0], *w.found[1], parts.size());
    return Error{q(path) + " is ambiguous: " + std::to_string(w.found.size()) + " nodes match, through " +
                 "different " + q(parts[i]) + " under " + q(joined(parts, i))};
}

namespace {

// The rest of a command line after its first `count` words, without the spaces around it.
std::string afterWords(const std::string& line, size_t count) {
    size_t pos = 0;
    // Each pass skips blanks and then one word, leaving pos just after it. A line that runs out of
    // words, or ends right after the last one, gives an empty string.
    for (size_t i = 0; i < count; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return {};
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    return trim(line.substr(pos));
}

bool isWholeNumber(const std::string& s) {
    // At most nine digits, so 999999999 is the largest and std::stoi can't overflow. With signs
    // refused, "-1" is taken as a frame label, and a label made of up to nine digits reads as a
    // frame number.
    return !s.empty() && s.size() < 10 && s.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

Status ScriptDriver::expect(const std::vector<std::string>& w, const std::string& line) {
    const std::string what = w.size() > 1 ? w[1] : "";
    if (what == "screen" || what == "popup") {
        // A screen needs its ID, while for a popup the ID may be left out.
        if (w.size() > 3 || (what == "screen" && w.size() != 3)) return Error{"usage: expect screen ID"};
        auto& probe = NavigationProbe::current();
        auto& provider = what == "screen" ? probe.currentScreen : probe.currentPopup;
        // Without a provider the check fails instead of passing as "none", or "expect popup" would
        // succeed with nobody to answer it.
        if (!provider) return Error{"no current " + what + " is known (nothing reports it yet)"};
        std::string current = provider();
        // "expect popup" alone: no popup is open.
        std::string wanted = w.size() == 3 ? w[2] : "";
        if (current != wanted)
            return Error{"the current " + what + " is " + (current.empty() ? "none" : q(current)) + ", not " +
                         (wanted.empty() ? "none" : q(wanted))};
        return Status::success();
    }
    if (what == "text") {
        if (w.size() < 3) return Error{"usage: expect text PATH VALUE"};
        // Taken from the line, not from the words, so that spaces inside the value are compared
        // too. Of the quotes one pair at most is removed, and a lone quote mark stays as the
        // value.
        std::string wanted = afterWords(line, 3);
        // Quotes keep spaces at the ends, or stand for an empty text.
        if (wanted.size() >= 2 && wanted.front() == '"' && wanted.back() == '"')
            wanted = wanted.substr(1, wanted.size() - 2);
        auto node = resolve(w[2]);
        if (!node) return Error{node.error()};
        auto* tf = dynamic_cast<const TextField*>(node.value().get());
        if (!tf) return Error{q(w[2]) + " is not a text field (type " + nodeTypeName(*node.value()) + ")"};
        if (tf->text() != wanted)
            return Error{q(w[2]) + " reads \"" + tf->text() + "\", not \"" + wanted + "\""};
        return Status::success();
    }
    if (what == "frame") {
        if (w.size() != 4) return Error{"usage: expect frame PATH N|LABEL"};
        auto node = resolve(w[2]);
        if (!node) return Error{node.error()};
        auto* clip = dynamic_cast<const MovieClip*>(node.value().get());
        if (!clip) return Error{q(w[2]) + " is not a movie clip (type " + nodeTypeName(*node.value()) + ")"};
        // A number is the frame's number; anything else the label on the frame shown.
        bool match =
            isWholeNumber(w[3]) ? clip->currentFrame() == std::stoi(w[3]) : clip->currentFrameLabel() == w[3];
        if (match) return Status::success();
        std::string shows =
            "frame " + std::to_string(clip->currentFrame()) + " of " + std::to_string(clip->totalFrames());
        if (!clip->currentFrameLabel().empty()) shows += " (" + q(clip->currentFrameLabel()) + ")";
        return Error{q(w[2]) + " shows " + shows + ", not " + q(w[3])};
    }
    if (what == "visible") {
        if (w.size() != 4 || (w[3] != "true" && w[3] != "false"))
            return Error{"usage: expect visible PATH true|false"};
        auto node = resolve(w[2]);
        if (!node) return Error{node.error()};
        // Visible: on the stage, with the node and every node above it shown.
        Stage& stage = host_.stage();
        const DisplayObject* hiddenBy = nullptr;
        // Climbs from the node itself and stops at the nearest one switched off, which is the one
        // the message names. Alpha and masks play no part in this check.
        for (const DisplayObject* n = node.value().get(); n && n != &stage && !hiddenBy; n = n->parent())
            if (!n->visible()) hiddenBy = n;
        const bool onStage = node.value()->stage() == &stage;
        const bool visible = onStage && !hiddenBy;
        if (visible == (w[3] == "true")) return Status::success();
        // From here on the state differs from what the script wanted, so a visible node means it
        // asked for false. The lines below explain why a node is not visible.
        if (visible) return Error{q(w[2]) + " is visible"};
        if (!onStage) return Error{q(w[2]) + " is not on the stage"};
        if (hiddenBy == node.value().get()) return Error{q(w[2]) + " is hidden"};
        return Error{q(w[2]) + " is hidden: " + q(scriptPath(*hiddenBy)) + " is not visible"};
    }
    return Error{
        "usage: expect screen ID|popup [ID]|text PATH VALUE|frame PATH N|LABEL|visible PATH true|false"};
}

Result<Point> ScriptDriver::tapPoint(const std::string& path) {
    // Works with the node's whole bounds, so the centre of a node that is partly masked may be
    // refused.
    return pressPoint(path, false);
}

// Finds the stage point where a press lands on the node, or tells what prevents it. The checks run
// from the plainest cause to the least plain: path, stage, visibility, area, masks, then what the
// hit test returns. The order matters for the messages, as a hidden node would otherwise be
// reported as one that takes no tap.
Result<Point> ScriptDriver::pressPoint(const std::string& path, bool visiblePart) {
    auto found = resolve(path);
    if (!found) return Error{found.error()};
    DisplayObjectPtr node = found.value();
    Stage& stage = host_.stage();
    if (node->stage() != &stage) return Error{q(path) + " is not on the stage"};
    for (const DisplayObject* n = node.get(); n && n != &stage; n = n->parent()) {
        if (n->visible()) continue;
        if (n == node.get()) return Error{q(path) + " is hidden"};
        return Error{q(path) + " is hidden: " + q(scriptPath(*n)) + " is not visible"};
    }
    Rect b = node->getBounds(&stage);
    // For a list from y 200 to 2200 under a mask from 200 to 800, the overlap is 600 high and its
    // middle is 500, where the plain centre would be 1200 and out of sight.
    if (visiblePart) {
        // A list is longer than its window: press the middle of what shows of it.
        for (const DisplayObject* n = node.get(); n && n != &stage; n = n->parent())
            if (n->mask()) b = b.intersected(n->mask()->getBounds(&stage));
        b = b.intersected(stage.visibleRect());
    }
    // Also reached when the node has a size but none of it shows through its masks or in the
    // visible area.
    if (b.isEmpty()) return Error{q(path) + " has no area to tap"};
    Point c{b.x + b.width / 2, b.y + b.height / 2};
    for (const DisplayObject* n = node.get(); n && n != &stage; n = n->parent()) {
        // Still needed after the clipping above, which uses the masks' bounding rectangles: a mask
        // with a hole or a slanted edge can leave the centre uncovered.
        if (n->mask() && !maskCovers(*n, *n->mask(), c)) {
            std::string owner = n == node.get() ? "its mask" : "the mask of " + q(scriptPath(*n));
            return Error{"the centre " + at(c) + " of " + q(path) + " is outside " + owner};
        }
    }
    DisplayObjectPtr hit = stage.hitTest(c);
    auto* asContainer = node->asContainer();
    // A hit on something inside the node counts, as the topmost child at that point is usually
    // what the hit test returns.
    if (hit && (hit == node || (asContainer && asContainer->contains(hit.get())))) return c;
    if (!hit) return Error{"nothing takes a tap at the centre " + at(c) + " of " + q(path)};
    // The hit is a container around the node, so nothing lies over it: the node lets the press
    // through, or the container takes presses for its children.
    if (auto* hc = hit->asContainer(); hc && hc->contains(node.get()))
        return Error{q(path) + " does not take taps: at " + at(c) + " the tap goes to " +
                     q(scriptPath(*hit))};
    return Error{q(path) + " is covered by " + q(scriptPath(*hit)) + " at " + at(c)};
}

Status ScriptDriver::tap(const std::string& path) {
    auto p = tapPoint(path);
    if (!p) return Error{p.error()};
    return tapAt(p.value());
}

Status ScriptDriver::tapAt(Point p) {
    // Down and up come at the same point with no host time between them.
    host_.input().pointerDown(p);
    host_.input().pointerUp(p);
    host_.loop().drain();
    return Status::success();
}

Status ScriptDriver::drag(const std::string& path, Point delta) {
    auto from = pressPoint(path, true);
    if (!from) return Error{from.error()};
    // Slower than a swipe, as a finger that reads while it drags.
    constexpr int kSteps = 12;
    constexpr int64_t kStepMs = 60;
    const Point p = from.value();
    host_.input().pointerDown(p);
    // Twelve steps of 60 ms make a drag of 720 ms. With a DX of 120 each step moves 10 units, so
    // the third lands 30 from the start.
    for (int i = 1; i <= kSteps; ++i) {
        // Time moves before each move event, so the moves are spread out for code that works out a
        // speed from them.
        host_.advance(kStepMs);
        host_.input().pointerMove({p.x + delta.x * i / kSteps, p.y + delta.y * i / kSteps});
    }
    // The last move has already covered the whole distance, so the release adds no jump.
    host_.input().pointerUp({p.x + delta.x, p.y + delta.y});
    host_.loop().drain();
    return Status::success();
}

Status ScriptDriver::wheel(const std::string& path, double notches) {
    // Uses the part that shows, as drag does, so the wheel also reaches a list longer than its
    // window.
    auto at = pressPoint(path, true);
    if (!at) return Error{at.error()};
    host_.input().wheel(at.value(), notches);
    host_.loop().drain();
    return Status::success();
}

Status ScriptDriver::swipe(const std::string& direction) {
    // A swipe starts at the stage's centre, (384, 512), whatever lies there. Its 300 units end
    // inside the stage in each direction: x 84 or 684, y 212 or 812.
    Point from{Stage::kWidth / 2, Stage::kHeight / 2}, delta;
    if (direction == "left")
        delta = {-300, 0};
    else if (direction == "right")
        delta = {300, 0};
    else if (direction == "up")
        delta = {0, -300};
    else if (direction == "down")
        delta = {0, 300};
    else
        return Error{"usage: swipe left|right|up|down"};
    // Six moves of 50 units with no advance between them, so the whole swipe falls in one moment
    // of host time, unlike drag.
    constexpr int kSteps = 6;
    host_.input().pointerDown(from);
    for (int i = 1; i <= kSteps; ++i)
        host_.input().pointerMove({from.x + delta.x * i / kSteps, from.y + delta.y * i / kSteps});
    host_.input().pointerUp({from.x + delta.x, from.y + delta.y});
    host_.loop().drain();
    return Status::success();
}

Status ScriptDriver::print(const std::vector<std::string>& w) {
    auto& probe = NavigationProbe::current();
    if (w.size() == 2 && (w[1] == "screen" || w[1] == "popup")) {
        auto& provider = w[1] == "screen" ? probe.currentScreen : probe.currentPopup;
        // A missing provider prints as "(none)", the same as an empty answer, whereas expect
        // treats it as an error.
        std::string v = provider ? provider() : std::string();
        out_ << w[1] << ": " << (v.empty() ? "(none)" : v) << "\n";
        return Status::success();
    }
    if (w.size() == 3 && w[1] == "where") {
        // Goes through the same checks as tap, so it fails with the same message where a tap
        // would.
        auto p = tapPoint(w[2]);
        if (!p) return Error{p.error()};
        out_ << std::round(p->x) << " " << std::round(p->y) << "\n";
        return Status::success();
    }
    if ((w.size() == 2 || w.size() == 3) && w[1] == "tree") {
        if (w.size() == 2) {
            // The stage gets no line of its own; its children start at the left edge.
            for (auto& c : host_.stage().children()) printTree(*c, 0);
        } else {
            auto node = resolve(w[2]);
            if (!node) return Error{node.error()};
            printTree(*node.value(), 0);
        }
        out_.flush();
        return Status::success();
    }
    return Error{"usage: print screen|popup|tree [PATH]|where PATH"};
}

// Writes one line a node, children below their parent and two spaces further in. Nodes under a
// hidden one are listed too, and "hidden" tells only of a node's own flag.
void ScriptDriver::printTree(const DisplayObject& node, int depth) {
    out_ << std::string(size_t(depth) * 2, ' ') << (node.name().empty() ? "(unnamed)" : node.name()) << " ("
         << nodeTypeName(node);
    if (auto* clip = dynamic_cast<const MovieClip*>(&node); clip && clip->totalFrames() > 1) {
        out_ << " " << clip->currentFrame() << "/" << clip->totalFrames();
        if (!clip->currentFrameLabel().empty()) out_ << " " << q(clip->currentFrameLabel());
    }
    if (auto* tf = dynamic_cast<const TextField*>(&node)) {
        // Cuts at 40 bytes, then steps back while the cut falls on a UTF-8 continuation byte. If a
        // two-byte character fills bytes 39 and 40, the cut moves from 40 to 39 and leaves it out
        // whole.
        size_t cut = std::min<size_t>(tf->text().size(), 40);
        while (cut < tf->text().size() && (static_cast<unsigned char>(tf->text()[cut]) & 0xc0) == 0x80) --cut;
        std::string t = tf->text().substr(0, cut);
        // Line breaks in the text would split the node's entry over several lines.
        for (char& ch : t)
            if (ch == '\n' || ch == '\r') ch = ' ';
        out_ << " \"" << t << (cut < tf->text().size() ? "..." : "") << "\"";
    }
    out_ << ")";
    if (!node.visible()) out_ << " hidden";
    out_ << "\n";
    if (auto* c = node.asContainer())
        for (auto& k : c->children()) printTree(*k, depth + 1);
}

}  // namespace platform
