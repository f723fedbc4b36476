/*
 * Feeds small JSON symbol definitions to a SymbolLibrary, as text or from a temporary folder, and
 * checks the clips it builds, the errors it records and the lines it logs. A typical test loads,
 * creates a clip by symbol name, moves it between frames and looks its children up by name. Three
 * things outlive a single test and have to be put back: the log sink, the current library that
 * bindSymbol works from, and the classes registered for symbol names. The last test damages copies
 * of the real symbol files at random and uses the result as a running screen would.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "fakes/TestFiles.h"
#include "fakes/TestPictures.h"
#include "platform/assets/Bind.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "platform/text/PangoTextEngine.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Filled by the sink and emptied when the next LogCapture starts, not when one ends.
std::vector<std::string> gLog;
// The level is dropped, so tests match on wording alone. Each line is copied into a string,
// because the view need not stay valid after the call.
void captureLog(LogLevel, std::string_view line) {
    gLog.emplace_back(line);
}

// Catches log lines for the length of a scope. Keep one alive at a time: a second would empty the
// shared log on entry and take the sink away from the first on exit.
struct LogCapture {
    LogCapture() {
        gLog.clear();
        setLogSink(captureLog);
    }
    ~LogCapture() { setLogSink(nullptr); }
    // Matches any part of a line, so a test can leave out whatever surrounds the words it cares
    // about.
    bool contains(const std::string& part) const {
        for (auto& l : gLog)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

// A panel with a shared title and a nested button on both frames, and an extra child only on
// the second frame.
const char* kPanel = R"({
  "format": 1,
  "styles": {"heading": {"size": 30, "color": "#102030", "bold": true, "align": "center"}},
  "symbols": [
    {"name": "Button", "art": [{"roundRect": [0, 0, 100, 40], "radius": 8, "fill": "#336699"}],
     "children": [{"name": "label", "text": "OK", "size": 16, "color": "#ffffff", "width": 100, "height": 40,
                   "mouseEnabled": false}]},
    {"name": "Panel",
     "children": [{"name": "title", "text": "Zażółć", "style": "heading", "size": 24, "width": 300, "height": 40},
                  {"name": "btnOk", "symbol": "Button", "x": 10, "y": 50}],
     "frames": [
       {"label": "first", "art": [{"rect": [0, 0, 400, 300], "fill": "#eeeeee", "line": "#000000", "lineWidth": 2}]},
       {"label": "second",
        "children": [{"name": "extra", "shape": [{"circle": [50, 50, 10], "fill": "#ff0000"}], "visible": false}]}
     ]}
  ]})";

TEST(SymbolLibrary, NestedSymbolsAndPerFrameChildren) {
    SymbolLibrary lib;
    ASSERT_TRUE(lib.loadText("symbols/panel.json", kPanel).ok());
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(lib.errors().empty()) << lib.errors().front();

    MovieClipPtr panel = lib.create("Panel");
    ASSERT_EQ(panel->totalFrames(), 2);
    // Frames count from 1, so the label on the second entry of "frames" answers 2 below.
    EXPECT_EQ(panel->currentFrame(), 1);
    EXPECT_FALSE(panel->isPlaying());
    EXPECT_EQ(panel->frameOfLabel("second"), 2);
    // Panel has no art of its own at symbol level; what is drawn here comes from the first frame's
    // "art".
    EXPECT_FALSE(panel->graphics().empty());  // frame art

    auto title = panel->child<TextField>("title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Zażółć");
    // "heading" says 30 and the child says 24. The keys the child leaves out, colour, bold and
    // align, still come from the style.
    EXPECT_EQ(title->format().size, 24);  // the child's key beats the style
    EXPECT_EQ(title->format().color, 0x102030u);
    EXPECT_TRUE(title->format().bold);
    EXPECT_EQ(title->format().align, TextAlign::Center);
    EXPECT_DOUBLE_EQ(title->boxWidth(), 300);

    auto btn = panel->child<MovieClip>("btnOk");
    ASSERT_TRUE(btn);
    EXPECT_DOUBLE_EQ(btn->x(), 10);
    EXPECT_DOUBLE_EQ(btn->y(), 50);
    auto label = btn->child<TextField>("label");
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->mouseEnabled());
    EXPECT_FALSE(btn->graphics().empty());
    // Still on frame 1, and "extra" is placed by frame 2 only.
    EXPECT_FALSE(panel->getChildByName("extra"));

    panel->gotoAndStop("second");
    auto extra = panel->child<Shape>("extra");
    // An invisible child is still on the display list and is found by name; "visible": false only
    // clears the flag.
    ASSERT_TRUE(extra);
    EXPECT_FALSE(extra->visible());
    // Stacking: shared children first, in their order, then the frame's own.
    EXPECT_EQ(panel->getChildIndex(title.get()), 0);
    // title is 0 and btnOk is 1, so the first child of the frame's own gets 2.
    EXPECT_EQ(panel->getChildIndex(extra.get()), 2);
    // The button spans both frames: one instance.
    EXPECT_EQ(panel->child<MovieClip>("btnOk"), btn);
}

// The child is absent from the first frame, so its whole placement has to be applied on entering
// the second one rather than when the clip is made.
TEST(SymbolLibrary, FramePlacementOfAChildThatStartsThere) {
    SymbolLibrary lib;
    ASSERT_TRUE(lib.loadText("symbols/p.json", R"({"symbols": [{"name": "P", "frames": [
        {"label": "a"},
        {"label": "b", "children": [{"name": "dot", "shape": [{"rect": [0, 0, 5, 5], "fill": "#000000"}],
                                     "x": 7, "y": 9, "rotation": 90, "scale": 2, "alpha": 0.25,
                                     "tint": "#ff0000"}]}]}]})")
                    .ok());
    auto p = lib.create("P");
    p->gotoAndStop("b");
    auto dot = p->getChildByName("dot");
    ASSERT_TRUE(dot);
    EXPECT_DOUBLE_EQ(dot->x(), 7);
    EXPECT_DOUBLE_EQ(dot->y(), 9);
    EXPECT_NEAR(dot->rotation(), 90, 1e-9);
    EXPECT_NEAR(dot->scaleX(), 2, 1e-9);
    EXPECT_DOUBLE_EQ(dot->alpha(), 0.25);
    EXPECT_EQ(dot->colorTransform(), ColorTransform::tint(0xff0000));
    // Going back to a frame that does not list the child takes it off the clip again.
    p->gotoAndStop("a");
    EXPECT_FALSE(p->getChildByName("dot"));
}

// {n} counts the copies from 1 and is not the frame number. One plain frame plus three copies
// makes four frames, so t3 is frame 4, and t2 is frame 3 holding caption2 with "Item 2". The
// number is put into labels, child names and texts alike.
TEST(SymbolLibrary, RepeatedFramesSubstituteTheirNumber) {
    SymbolLibrary lib;
    ASSERT_TRUE(lib.loadText("symbols/r.json", R"({"symbols": [{"name": "Thumbs", "frames": [
        {"label": "none"},
        {"repeat": 3, "label": "t{n}", "children": [{"name": "caption{n}", "text": "Item {n}"}]}]}]})")
                    .ok());
    auto t = lib.create("Thumbs");
    ASSERT_EQ(t->totalFrames(), 4);
    EXPECT_EQ(t->frameOfLabel("t3"), 4);
    t->gotoAndStop("t2");
    EXPECT_EQ(t->child<TextField>("caption2")->text(), "Item 2");
    EXPECT_FALSE(t->getChildByName("caption1"));
}

// The "text" key makes a child a text field even when its value is empty, as with nameInput.
TEST(SymbolLibrary, TextFieldKinds) {
    SymbolLibrary lib;
    ASSERT_TRUE(lib.loadText("symbols/t.json", R"({"symbols": [{"name": "Form", "children": [
        {"name": "nameInput", "text": "", "input": true, "maxChars": 12, "border": "#000000", "background": "#ffffff",
         "width": 200, "height": 30},
        {"name": "body", "text": "<b>Hi</b> there", "html": true, "multiline": true, "wrap": true,
         "autoSize": "left", "align": "right", "font": "DejaVu Serif", "leading": 3}]}]})")
                    .ok());
    auto form = lib.create("Form");
    auto input = form->child<TextField>("nameInput");
    EXPECT_EQ(input->type(), TextFieldType::Input);
    EXPECT_EQ(input->maxChars(), 12);
    EXPECT_TRUE(input->border());
    EXPECT_TRUE(input->background());
    auto body = form->child<TextField>("body");
    EXPECT_TRUE(body->isHtml());
    // text() gives the plain characters, without the markup that was loaded.
    EXPECT_EQ(body->text(), "Hi there");
    EXPECT_TRUE(body->multiline());
    EXPECT_TRUE(body->wordWrap());
    EXPECT_EQ(body->autoSize(), AutoSize::Left);
    EXPECT_EQ(body->format().align, TextAlign::Right);
    EXPECT_EQ(body->format().font, "DejaVu Serif");
    EXPECT_EQ(body->format().leading, 3);
}

// "mask" refers to a sibling by name, and the finished clip holds the very object of that name,
// not a copy. Naming a later sibling is a load error, which the mask case of the next test covers.
TEST(SymbolLibrary, MaskIsAnEarlierSibling) {
    SymbolLibrary lib;
    ASSERT_TRUE(lib.loadText("symbols/m.json", R"({"symbols": [{"name": "Scroller", "children": [
        {"name": "maskArea", "shape": [{"rect": [0, 0, 100, 100], "fill": "#000000"}]},
        {"name": "content", "mask": "maskArea"}]}]})")
                    .ok());
    auto s = lib.create("Scroller");
    EXPECT_EQ(s->getChildByName("content")->mask(), s->getChildByName("maskArea"));
}

// One faulty definition. The file name is both the path written under the application folder and
// the prefix seen in many of the messages. Its stem also names the case's own folder, so stems
// must differ between cases, or one folder would hold the files of two.
struct BadCase {
    const char* file;
    const char* text;
    const char* message;  // must appear in an error
};

TEST(SymbolLibrary, LoadErrorsNameTheFileAndTheItem) {
    // Each definition carries one fault, so the expected message can be tied to it. The message
    // may be just a part of the reported error, which is why some entries leave out the file name.
    const BadCase cases[] = {
        {"symbols/bad.json", "{\"symbols\": [", "symbols/bad.json: not valid JSON: parse error at line 1"},
        {"symbols/top.json", R"({"symbol": []})", "symbols/top.json: unknown key 'symbol'"},
        {"symbols/key.json", R"({"symbols": [{"name": "S", "children": [{"name": "c", "visble": false}]}]})",
         "symbols/key.json: symbol 'S' frame 1 child 'c': unknown key 'visble'"},
        {"symbols/col.json",
         R"({"symbols": [{"name": "S", "art": [{"rect": [0, 0, 1, 1], "fill": "red"}]}]})",
         "symbols/col.json: symbol 'S' art item 1: 'fill' must be a colour"},
        {"symbols/shape.json",
         R"({"symbols": [{"name": "S", "art": [{"rect": [0, 0, 1], "fill": "#000000"}]}]})",
         "art item 1: 'rect' must be a list of 4 numbers"},
        {"symbols/ref.json", R"({"symbols": [{"name": "S", "children": [{"name": "c", "symbol": "Nope"}]}]})",
         "symbols/ref.json: symbol 'S' frame 1 child 'c': unknown symbol 'Nope'"},
        {"symbols/lab.json", R"({"symbols": [{"name": "S", "frames": [{"label": "x"}, {"label": "x"}]}]})",
         "symbols/lab.json: symbol 'S' frame 2: label 'x' is used by an earlier frame"},
        {"symbols/mask.json",
         R"({"symbols": [{"name": "S", "children": [{"name": "a", "mask": "b"}, {"name": "b"}]}]})",
         "child 'a': mask 'b' must name a child placed before it"},
        {"symbols/noname.json", R"({"symbols": [{"name": "S", "children": [{"text": "x"}]}]})",
         "symbols/noname.json: symbol 'S' frame 1 child: every child needs a 'name'"},
        {"symbols/twice.json",
         R"({"symbols": [{"name": "S", "children": [{"name": "c"}], "frames": [{"children": [{"name": "c"}]}]}]})",
         "symbols/twice.json: symbol 'S' frame 1 child 'c': a child of this name is already on the frame"},
        {"symbols/moved.json",
         R"({"symbols": [{"name": "S", "frames": [{"children": [{"name": "c", "x": 1}]},
                                                  {"children": [{"name": "c", "x": 2}]}]}]})",
         "symbols/moved.json: symbol 'S' frame 2 child 'c': continues the child of this name on frame 1 as "
         "the "
         "same instance"},
        {"symbols/kind.json", R"({"symbols": [{"name": "S", "children": [{"name": "c", "size": 3}]}]})",
         "child 'c': 'size' belongs to a text child only"},
        {"symbols/two.json",
         R"({"symbols": [{"name": "S", "children": [{"name": "c", "text": "a", "picture": "p.png"}]}]})",
         "child 'c': may have only one of"},
        {"symbols/style.json",
         R"({"symbols": [{"name": "S", "children": [{"name": "c", "text": "a", "style": "zz"}]}]})",
         "child 'c': unknown text style 'zz'"},
        {"symbols/loop.json",
         R"({"symbols": [{"name": "A", "children": [{"name": "b", "symbol": "B"}]},
                         {"name": "B", "children": [{"name": "a", "symbol": "A"}]}]})",
         "symbols/loop.json: symbol 'A' contains itself: A -> B -> A"},
        {"symbols/pic.json",
         R"({"symbols": [{"name": "S", "children": [{"name": "p", "picture": "/etc/x.png"}]}]})",
         "child 'p': 'picture' must be a path relative to the application folder"},
    };
    // From a text, and from a folder, whose symbols are read only when asked for: errors() gives
    // the same messages either way.
    fakes::TempDir temp{"bad-symbols"};
    for (const BadCase& c : cases) {
        // Each case runs both ways, and the trace tells which one failed.
        for (bool fromFolder : {false, true}) {
            SCOPED_TRACE(fromFolder ? "folder" : "text");
            SymbolLibrary lib;
            // "symbols/bad.json" has the stem "bad", so the folder is <temp>/bad and the file
            // lands in <temp>/bad/symbols/bad.json, where loadFolder looks.
            fs::path app = temp.path() / fs::path(c.file).stem();
            if (fromFolder) {
                fakes::writeFile(app / c.file, c.text);
                // Loading a folder succeeds even when a file in it is malformed; the fault is
                // found through errors() instead.
                ASSERT_TRUE(lib.loadFolder(app.string()).ok());
            } else {
                // Either a failed status or a recorded error will do here; only a load that
                // reports nothing at all fails.
                EXPECT_FALSE(lib.loadText(c.file, c.text).ok() && lib.errors().empty()) << c.file;
            }
            bool found = false;
            // The wanted message may be any of the errors, since one fault can lead to others. No
            // symbol has been created, so in the folder case errors() itself has to bring out the
            // faults of symbols not yet read.
            for (auto& e : lib.errors()) found |= e.find(c.message) != std::string::npos;
            EXPECT_TRUE(found) << c.file << ": wanted \"" << c.message << "\", got \""
                               << (lib.errors().empty() ? std::string("no error") : lib.errors().front())
                               << "\"";
        }
    }
}

// A folder's symbols are read on first use: a broken one costs nothing, and says nothing, until it
// is asked for; styles and symbols of any file serve every other file, and a name defined twice
// keeps the first file's symbol.
TEST(SymbolLibrary, AFolderIsReadSymbolBySymbol) {
    // Has to exist before loadFolder, because two of the expected lines are logged during the
    // load.
    LogCapture log;
    fakes::TempDir temp{"lazy-symbols"};
    fakes::writeFile(temp.path() / "symbols/a.json", R"({"format": 1, "symbols": [
        {"name": "Card", "children": [{"name": "title", "text": "Hi", "style": "big"},
                                      {"name": "btn", "symbol": "Button"}]},
        {"name": "Broken", "children": [{"name": "c", "text": 5}]},
        {"name": "BadText", "art": [{"rect": [0, 0, 1, 1], "fill": tru}]}]})");
    // Supplies the style and the Button that a.json uses, and a second Card that has to lose to
    // the one in a.json.
    fakes::writeFile(temp.path() / "symbols/b.json", R"({"styles": {"big": {"size": 40}}, "symbols": [
        {"name": "Button", "children": [{"name": "label", "text": "OK"}]},
        {"name": "Card", "children": [{"name": "other", "text": "second"}]}]})");
    // The comma missing after the list breaks the structure of the file itself, not the text of
    // one symbol, so the whole file is refused and Lost never becomes a symbol.
    fakes::writeFile(temp.path() / "symbols/c.json", R"({"symbols": [{"name": "Lost"}] "oops"})");
    SymbolLibrary lib;
    ASSERT_TRUE(lib.loadFolder(temp.path().string()).ok());
    EXPECT_TRUE(log.contains("symbols/c.json: not valid JSON")) << "a malformed file is reported at once";
    EXPECT_TRUE(log.contains("symbols/b.json: symbol 'Card' is already defined in symbols/a.json"));

    auto card = lib.create("Card");
    auto title = card->child<TextField>("title");
    // getDescendant follows a path of names separated by slashes and does not know the wanted
    // type, hence the cast, which gives null for another kind of child.
    auto label = std::dynamic_pointer_cast<TextField>(card->getDescendant("btn/label"));
    ASSERT_TRUE(title && label) << (gLog.empty() ? std::string() : gLog.back());
    EXPECT_EQ(title->format().size, 40);
    EXPECT_EQ(label->text(), "OK");
    // "other" belongs to the Card in b.json; finding it would mean that the second definition had
    // won or been merged in.
    EXPECT_FALSE(card->getChildByName("other"));
    // This check must stay ahead of has("Broken") below, which makes the library read the symbol
    // and log its fault.
    EXPECT_FALSE(log.contains("'Broken'")) << "not read yet";

    // has() answers whether the symbol can be built, not whether its name occurs in a file.
    EXPECT_FALSE(lib.has("Broken"));
    EXPECT_TRUE(log.contains("symbols/a.json: symbol 'Broken' frame 1 child 'c'"));
    // A fault inside one symbol's text is placed in the whole file.
    auto bad = lib.tryCreate("BadText");
    ASSERT_FALSE(bad.ok());
    EXPECT_NE(bad.error().find("symbols/a.json: not valid JSON: parse error at line 5"), std::string::npos)
        << bad.error();
    // Broken and BadText are left out because they did not load, and Lost because its file was
    // refused.
    EXPECT_EQ(lib.symbolNames(), (std::vector<std::string>{"Button", "Card"}));
    // The four are the malformed c.json, the second Card, Broken and BadText. Asking for a symbol
    // again must not add its error twice.
    EXPECT_EQ(lib.errors().size(), 4u) << lib.errors().front();
}

TEST(SymbolLibrary, ABadSymbolDoesNotStopTheOthers) {
    LogCapture log;
    SymbolLibrary lib;
    // The errors are checked below.
    (void)lib.loadText("symbols/mixed.json", R"({"symbols": [
        {"name": "Good", "children": [{"name": "c", "text": "fine"}]},
        {"name": "Broken", "children": [{"name": "c", "text": 5}]}]})");
    EXPECT_TRUE(lib.has("Good"));
    EXPECT_FALSE(lib.has("Broken"));
    // A symbol that was found but failed to load repeats its load error after "did not load". A
    // name that was never defined gets the shorter message checked further down.
    auto r = lib.tryCreate("Broken");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(
        r.error().find("symbol 'Broken' did not load: symbols/mixed.json: symbol 'Broken' frame 1 child 'c'"),
        std::string::npos)
        << r.error();
    EXPECT_EQ(lib.tryCreate("Nothing").error(), "no symbol 'Nothing' in the library");

    // create() never fails: an empty clip stands in, and the log says why.
    auto stand = lib.create("Nothing");
    ASSERT_TRUE(stand);
    EXPECT_EQ(stand->numChildren(), 0);
    EXPECT_TRUE(log.contains("no symbol 'Nothing'"));

    // Loading a second file with the same symbol keeps the first and says so.
    (void)lib.loadText("symbols/other.json", R"({"symbols": [{"name": "Good"}]})");  // checked below
    // New errors go to the end of the list, so the last one belongs to the second file.
    EXPECT_NE(lib.errors().back().find(
                  "symbols/other.json: symbol 'Good' is already defined in symbols/mixed.json"),
              std::string::npos);
    // The second Good has no children, so finding "c" with its text proves that the first
    // definition was kept.
    EXPECT_EQ(lib.create("Good")->child<TextField>("c")->text(), "fine");
}

TEST(SymbolLibrary, AMissingFolderIsAnError) {
    SymbolLibrary lib;
    Status s = lib.loadFolder("/nonexistent/app");
    ASSERT_FALSE(s.ok());
    // The error names the "symbols" folder inside the given path, which is the place loadFolder
    // reads from.
    EXPECT_NE(s.error().find("/nonexistent/app/symbols"), std::string::npos);
}

// Has no binding code of its own, so the children it gets can only have come from the library that
// makes it.
class CustomButton : public MovieClip {
  public:
    int tag = 7;
};

// Binds itself from its constructor, when no shared_ptr owns the object yet. The fill therefore
// waits for the first "added" event, and the tests keep a current library installed from before
// construction until the object has been added.
class SelfBound : public MovieClip {
  public:
    SelfBound() { bindSymbol(*this, "Button"); }
};

TEST(SymbolLibrary, ClassesBindToSymbols) {
    SymbolLibrary lib;
    ASSERT_TRUE(lib.loadText("symbols/panel.json", kPanel).ok());
    // bindSymbol takes no library argument and works from the current one. It is a plain pointer
    // to a local here, so it is cleared at the end of the test.
    SymbolLibrary::setCurrent(&lib);

    // Registration is static and not tied to this library. Without the matching unregisterClass,
    // Button would be made as this class in later tests too.
    registerSymbolClass<CustomButton>("Button");
    auto panel = lib.create("Panel");
    auto btn = std::dynamic_pointer_cast<CustomButton>(panel->getChildByName("btnOk"));
    ASSERT_TRUE(btn);  // the nested instance is made as the bound class
    EXPECT_TRUE(btn->getChildByName("label"));
    SymbolLibrary::unregisterClass("Button");

    // bindSymbol on a live object fills it at once.
    auto late = std::make_shared<MovieClip>();
    // The object is already owned by a shared_ptr, so unlike in a constructor nothing is put off.
    EXPECT_TRUE(bindSymbol(*late, "Button").ok());
    EXPECT_TRUE(late->getChildByName("label"));
    EXPECT_FALSE(bindSymbol(*late, "Nope").ok());

    // Inside a constructor the frames arrive with the first "added", before added-to-stage.
    auto self = std::make_shared<SelfBound>();
    // Bound but not yet added anywhere, so still empty.
    EXPECT_EQ(self->numChildren(), 0);
    bool hadLabelOnStage = false;
    // The listener records whether the label was there at the moment of the event; looking after
    // addChild returns would not show the order. It captures self by reference, so the clip does
    // not own itself through its own listener.
    self->addEventListener(Event::ADDED_TO_STAGE,
                           [&](Event&) { hadLabelOnStage = bool(self->getChildByName("label")); });
    auto stage = std::make_shared<Stage>();
    stage->addChild(self);
    EXPECT_TRUE(hadLabelOnStage);
    // A registered class whose constructor binds is filled once, not twice.
    registerSymbolClass<SelfBound>("Button");
    // Two fills compete here: the one the constructor asked for and the one the library does for
    // the clip it creates. One label means that only one of them ran.
    auto made = lib.create("Button");
    EXPECT_EQ(made->numChildren(), 1);
    // Adding the clip sends the event the constructor's binding would have waited for. A listener
    // left behind would show up as a second label.
    stage->addChild(made);
    EXPECT_EQ(made->numChildren(), 1);
    SymbolLibrary::unregisterClass("Button");
    SymbolLibrary::setCurrent(nullptr);
}

TEST(SymbolLibrary, BindingKeepsItsBookkeepingOutOfThePropertyBag) {
    SymbolLibrary lib;
    ASSERT_TRUE(lib.loadText("symbols/panel.json", kPanel).ok());
    // Installs the library for the rest of the test. Being declared after lib, it is destroyed
    // first, so the current pointer does not outlast the library.
    SymbolLibrary::Scope installed(lib);
    auto self = std::make_shared<SelfBound>();
    EXPECT_TRUE(self->symbolName().empty()) << "still waiting for its first added";
    auto stage = std::make_shared<Stage>();
    stage->addChild(self);
    EXPECT_EQ(self->symbolName(), "Button");
    auto panel = lib.create("Panel");
    EXPECT_EQ(panel->symbolName(), "Panel");
    // The element type is spelled out because the two pointers have different types and a bare
    // braced list could not be deduced.
    for (const MovieClip* clip : std::initializer_list<const MovieClip*>{self.get(), panel.get()})
        EXPECT_TRUE(clip->props().empty()) << "the property bag belongs to game code";
    // Filled again later: the listener of the constructor's binding is gone, no second fill.
    stage->removeChild(self);
    // Sends "added" a second time.
    stage->addChild(self);
    EXPECT_EQ(self->numChildren(), 1);
}

TEST(SymbolLibrary, RequireChildNeverGivesNull) {
    LogCapture log;
    SymbolLibrary lib;
    ASSERT_TRUE(lib.loadText("symbols/panel.json", kPanel).ok());
    auto stage = std::make_shared<Stage>();
    auto panel = lib.create("Panel");
    // The name shows up in the logged path, "stage/panel".
    panel->setName("panel");
    stage->addChild(panel);

    EXPECT_EQ(requireChild<TextField>(*panel, "btnOk/label")->text(), "OK");
    auto missing = requireChild<MovieClip>(*panel, "btnCancel");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->parent(), nullptr);
    EXPECT_TRUE(log.contains("missing child 'btnCancel' under 'stage/panel'"));
    // btnOk exists but is of another class. The caller still gets a usable TextField, and the log
    // names both types.
    auto wrong = requireChild<TextField>(*panel, "btnOk");
    ASSERT_TRUE(wrong);
    EXPECT_TRUE(log.contains("child 'btnOk' under 'stage/panel' is a MovieClip, not a TextField"));
}

TEST(SymbolLibrary, PicturesComeFromTheApplicationFolder) {
    LogCapture log;
    fakes::TempDir temp{"assets"};
    const fs::path& root = temp.path();
    // Patterns lies beside the application folder "game", not inside it. "../Patterns" therefore
    // works only when taken from game; taken from game/symbols it would point to game/Patterns,
    // which does not exist.
    fs::create_directories(root / "Patterns");
    // The pixel value has alpha in the top byte, so this is opaque red.
    ASSERT_TRUE(fakes::writePng((root / "Patterns" / "Pattern1.png").string(), 20, 10, 0xffff0000));
    fakes::writeFile(root / "game" / "symbols" / "pics.json", R"({"symbols": [{"name": "Swatch", "children": [
        {"name": "pic", "picture": "../Patterns/Pattern1.png", "width": 40, "x": 5},
        {"name": "gone", "picture": "../Patterns/Pattern99.png"}]}]})");

    SymbolLibrary lib;
    ASSERT_TRUE(lib.loadFolder((root / "game").string()).ok());
    // A picture that is not there is no load error; it is logged when the symbol is built.
    EXPECT_TRUE(lib.errors().empty());
    auto swatch = lib.create("Swatch");
    auto pic = swatch->child<Bitmap>("pic");
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->bitmapData()->width(), 20);
    EXPECT_EQ(pic->bitmapData()->getPixel32(3, 3), 0xffff0000u);
    // "width" stretches the bitmap on the stage, here from 20 to 40, and leaves the pixel data at
    // 20.
    EXPECT_NEAR(pic->width(), 40, 1e-9);
    EXPECT_NEAR(pic->height(), 10, 1e-9);  // only the width was asked for
    EXPECT_DOUBLE_EQ(pic->x(), 5);

    auto gone = swatch->child<Bitmap>("gone");
    ASSERT_TRUE(gone);  // a missing picture is an empty bitmap, not a missing child
    EXPECT_EQ(gone->bitmapData()->width(), 0);
    EXPECT_TRUE(
        log.contains("symbols/pics.json: symbol 'Swatch' frame 1 child 'gone': cannot load picture "
                     "'../Patterns/Pattern99.png'"));
}

// The art that ships must load cleanly and every symbol must build.
TEST(SymbolLibrary, CheckedInSymbolsLoadWithoutErrors) {
    SymbolLibrary lib;
    ASSERT_TRUE(lib.loadFolder(build::kAppDir).ok());
    for (auto& e : lib.errors()) ADD_FAILURE() << e;
    // Without this an empty symbol list would pass, since the loop below would have nothing to
    // check.
    EXPECT_FALSE(lib.symbolNames().empty());
    // Started after the load, so it holds only what building the symbols logs. A build can succeed
    // and still log, as with a missing picture, so each line counts as a failure.
    LogCapture log;
    for (auto& name : lib.symbolNames()) EXPECT_TRUE(lib.tryCreate(name).ok()) << name;
    for (auto& l : gLog) ADD_FAILURE() << l;
}

}  // namespace

// Damaged copies of the real symbol library (members dropped, values of the wrong kind, whole symbols
// gone): every symbol is made, every child the intact library places is looked up and kept by a weak
// reference, as screens keep them, and used; the stage draws. Nothing crashes.
TEST(SymbolLibrary, DamagedLibrariesNeverCrashTheirUsers) {
    // The intact files are parsed once and kept unchanged; each round damages its own copies.
    std::vector<nlohmann::json> files;
    for (auto& e : fs::directory_iterator(fs::path(build::kSourceDir) / "assets/symbols")) {
        std::ifstream in(e.path());
        files.push_back(nlohmann::json::parse(in));
    }
    // Symbol name -> the names of the children it places (on any frame).
    std::map<std::string, std::set<std::string>> placed;
    for (const auto& file : files) {
        for (const auto& symbol : file.value("symbols", nlohmann::json::array())) {
            // Definitions of the same name in several files share one entry, and the set drops a
            // child that is repeated over several frames.
            auto& names = placed[symbol.value("name", "")];
            for (const auto& c : symbol.value("children", nlohmann::json::array()))
                names.insert(c.value("name", ""));
            for (const auto& f : symbol.value("frames", nlohmann::json::array()))
                for (const auto& c : f.value("children", nlohmann::json::array()))
                    names.insert(c.value("name", ""));
        }
    }
    installPangoTextEngine();
    // The fixed seed gives the same sequence of numbers on each run.
    std::mt19937 random(911);
    // A null, two numbers, a string and an empty list and object, so a replacement usually has
    // another type than the reader expects.
    const nlohmann::json oddValues[] = {
        nullptr, 7, -1.5, "x", nlohmann::json::array(), nlohmann::json::object()};
    // Every other library is a folder, whose symbols are read as they are first made.
    fakes::TempDir folder{"damaged-symbols"};
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        const bool fromFolder = round % 2 == 1;
        // Keeps the many expected reports out of the test output, and starts each round with an
        // empty log.
        LogCapture log;
        SymbolLibrary lib;
        for (std::size_t f = 0; f < files.size(); ++f) {
            // A copy, so that damage does not pile up from round to round.
            nlohmann::json mutated = files[f];
            // One to four cuts on the same copy, so a later cut can meet a part that an earlier
            // one already damaged.
            for (int cut = 0, cuts = 1 + int(random() % 4); cut < cuts; ++cut) {
                // Walk down to a random container and drop or replace one of its members.
                nlohmann::json* at = &mutated;
                // The walk stops at an empty container, which also keeps the remainder by size()
                // below from dividing by zero. A walk that ends this way changes nothing.
                for (int depth = 0; depth < 8 && (at->is_object() || at->is_array()) && !at->empty();
                     ++depth) {
                    auto it = at->begin();
                    // Iterators over JSON objects do not support adding an offset, so the position
                    // is reached step by step.
                    std::advance(it, long(random() % at->size()));
                    // A plain value is always hit. A container is hit one time in three and
                    // otherwise entered, so damage falls at different depths, up to whole symbols.
                    if (!(it->is_object() || it->is_array()) || random() % 3 == 0) {
                        if (random() % 2)
                            at->erase(it);
                        else
                            *it = oddValues[random() % std::size(oddValues)];
                        // Needed after the erase: the iterator is no longer valid and must not be
                        // followed on the next line.
                        break;
                    }
                    at = &*it;
                }
            }
            std::string file = "symbols/file" + std::to_string(f) + ".json";
            // Each round writes to its own subfolder, since loadFolder would otherwise pick up
            // files of earlier rounds too.
            if (fromFolder)
                fakes::writeFile(folder.path() / std::to_string(round) / file, mutated.dump(1));
            else
                (void)lib.loadText(file, mutated.dump());
        }
        // Loaded only once all the files are written. The files are still valid JSON and the
        // folder exists, so the load itself must succeed whatever the symbols contain.
        if (fromFolder) {
            ASSERT_TRUE(lib.loadFolder((folder.path() / std::to_string(round)).string()).ok());
        }
        SymbolLibrary::setCurrent(&lib);
        {
            // The inner block ends the host, and the stage with it, while the library is still
            // current and alive.
            HeadlessHost host;
            std::vector<std::weak_ptr<DisplayObject>> children;
            std::vector<std::string> labels;
            for (const auto& [name, childNames] : placed) {
                // A symbol that was cut away or no longer loads gives an empty clip, so the result
                // is never null.
                MovieClipPtr clip = lib.create(name);
                ASSERT_TRUE(clip);
                host.stage().addChild(clip);
                // Children of other frames go with their frame; look up on the frame that stays.
                clip->gotoAndStop(clip->totalFrames());
                for (const auto& child : childNames) {
                    children.push_back(requireChild<DisplayObject>(*clip, child));
                    // Runs parallel to children: the same index names the symbol and child in a
                    // failure message.
                    labels.push_back(name + "/" + child);
                }
            }
            for (std::size_t i = 0; i < children.size(); ++i) {
                // Checked after all the clips are made, so a reference that died while later
                // symbols were being built is noticed.
                auto child = children[i].lock();
                ASSERT_TRUE(child) << labels[i];
                child->setX(child->x() + 1);
            }
            // Lets time pass and then draws a frame, so the damaged clips also go through updating
            // and rendering.
            host.advance(100);
            (void)host.frame();
        }
        SymbolLibrary::setCurrent(nullptr);
    }
}
