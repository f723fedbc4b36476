// Reader of the symbol file format documented in assets/README.md. Every key is checked: an
// unknown key is an error rather than silently ignored, because a typo in hand-written art data
// otherwise shows up only as a wrongly drawn screen.
//
// Each kind of object (art item, text format, text child, child, symbol, frame, file) is read by
// walking its keys in file order and handing each to the reader its kind's key table names for
// it; a key the table lacks is unknown (or, for a child, decided once its kind is known). To add a
// key, add one table row.
//
// Index
//   [SECTION] Errors and value readers
//   [SECTION] Key tables
//   [SECTION] Art
//   [SECTION] Text formats and text children
//   [SECTION] Children
//   [SECTION] Symbols and frames
//   [SECTION] Files and styles
//   [SECTION] Drawing
#include <cmath>
#include <set>
#include <string_view>

#include "platform/assets/SymbolDefs.h"

namespace platform {
namespace {

using nlohmann::json;

//-------------------------------------------------------------------------------------------------
// [SECTION] Errors and value readers
//-------------------------------------------------------------------------------------------------

// Collects the errors of one item; `where` names the item for every message.
struct Ctx {
    std::string where;
    // Shared by the context and every sub-context made from it, so messages land in one list in
    // the order they were found. The list must outlive them all.
    std::vector<std::string>* errors;
    // Covers this item only. A sub-context has its own flag, so whoever made it must copy a false
    // back up by hand, or the parent item passes as good.
    bool ok = true;

    // Records the problem and returns normally; parsing goes on, so one pass can report several
    // mistakes in the same item.
    void fail(const std::string& message) {
        ok = false;
        errors->push_back(where + ": " + message);
    }
    // The names chain into a path: "a.json: symbol 'S'" with "frame 2" gives "a.json: symbol 'S'
    // frame 2". The new flag starts true whatever this one holds.
    Ctx sub(const std::string& item) const { return Ctx{where + " " + item, errors, true}; }
};

std::string q(const std::string& s) {
    return "'" + s + "'";
}

// Keeps messages short when the wrong value is a large object: a dump of more than 40 bytes
// becomes its first 37 plus three dots, 40 in all.
std::string describe(const json& v) {
    std::string s = v.dump();
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}

// Like the other single-value readers below, writes out only on success, so the default already in
// the target survives a bad value. Integers are accepted too and widened to double; a value that
// is not finite is refused.
bool readNumber(const json& v, const std::string& key, double& out, Ctx& c) {
    if (!v.is_number() || !std::isfinite(v.get<double>())) {
        c.fail(q(key) + " must be a number, not " + describe(v));
        return false;
    }
    out = v.get<double>();
    return true;
}

bool readBool(const json& v, const std::string& key, bool& out, Ctx& c) {
    if (!v.is_boolean()) {
        c.fail(q(key) + " must be true or false, not " + describe(v));
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool readString(const json& v, const std::string& key, std::string& out, Ctx& c) {
    if (!v.is_string()) {
        c.fail(q(key) + " must be a text, not " + describe(v));
        return false;
    }
    out = v.get<std::string>();
    return true;
}

bool readColor(const json& v, const std::string& key, uint32_t& out, Ctx& c) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        // Exactly '#' and six hex digits pass; short forms such as "#fff" do not. With every digit
        // checked here, the stoul below cannot throw. "#ff8000" yields 0xff8000.
        bool hex = s.size() == 7 && s[0] == '#';
        for (size_t i = 1; hex && i < s.size(); ++i)
            hex = std::isxdigit(static_cast<unsigned char>(s[i])) != 0;
        if (hex) {
            out = uint32_t(std::stoul(s.substr(1), nullptr, 16));
            return true;
        }
    }
    c.fail(q(key) + " must be a colour \"#rrggbb\", not " + describe(v));
    return false;
}

// Takes a list of exactly count finite numbers. The loop stops at the first bad element, which
// leaves out shorter than count, and that one size test then covers a non-list, a wrong length and
// a bad element alike. After a failure out may hold the leading numbers, so callers must look at
// the result first.
bool readNumbers(const json& v, const std::string& key, size_t count, std::vector<double>& out, Ctx& c) {
    out.clear();
    if (v.is_array() && v.size() == count) {
        for (auto& e : v) {
            if (!e.is_number() || !std::isfinite(e.get<double>())) break;
            out.push_back(e.get<double>());
        }
    }
    if (out.size() == count) return true;
    c.fail(q(key) + " must be a list of " + std::to_string(count) + " numbers, not " + describe(v));
    return false;
}

bool readPoints(const json& v, const std::string& key, std::vector<Point>& out, Ctx& c) {
    out.clear();
    // Two points are the least that make a line. The same minimum serves polygons, since both come
    // through here. As in readNumbers, a failure can leave the points read so far in out.
    bool good = v.is_array() && v.size() >= 2;
    for (size_t i = 0; good && i < v.size(); ++i) {
        const json& p = v[i];
        good = p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number() &&
               std::isfinite(p[0].get<double>()) && std::isfinite(p[1].get<double>());
        if (good) out.push_back({p[0].get<double>(), p[1].get<double>()});
    }
    if (good) return true;
    c.fail(q(key) + " must be a list of at least two [x, y] points, not " + describe(v));
    return false;
}

// Matching is exact, including case. The map doubles as the help text: its keys are listed in the
// error in sorted order, so a wrong autoSize is answered with "center, left, none, right".
template <typename E>
bool readEnum(const json& v, const std::string& key, const std::map<std::string, E>& names, E& out, Ctx& c) {
    if (v.is_string()) {
        auto it = names.find(v.get<std::string>());
        if (it != names.end()) {
            out = it->second;
            return true;
        }
    }
    std::string options;
    for (auto& [n, e] : names) options += (options.empty() ? "" : ", ") + n;
    c.fail(q(key) + " must be one of " + options + ", not " + describe(v));
    return false;
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Key tables
//-------------------------------------------------------------------------------------------------

// The readers of one kind of object: key -> what to do with its value. Readers get the object's
// parse state, which holds the object being filled and its error context.
template <typename State>
using KeyReader = void (*)(State& st, const std::string& key, const json& v);
// The readers are plain function pointers, so lambdas in a table must not capture; all they need
// comes through the state. The key is passed along so that one reader can serve several rows, as
// readBoxShape does for rect, roundRect and ellipse.
template <typename State>
using KeyTable = std::map<std::string, KeyReader<State>, std::less<>>;

// Runs the table's reader for key; false when the table has none.
template <typename State>
bool readKey(const KeyTable<State>& table, State& st, const std::string& key, const json& v) {
    // True means the key was recognised, not that its value was good. A bad value is reported by
    // the reader itself, through the context in the state.
    auto it = table.find(key);
    if (it == table.end()) return false;
    it->second(st, key, v);
    return true;
}

// Every key of obj through the table, in file order; a key in skip is left alone, any other key
// the table lacks is an error.
template <typename State>
void readKeys(const KeyTable<State>& table, State& st, const json& obj, Ctx& c,
              std::initializer_list<std::string_view> skip = {}) {
    for (auto& [key, v] : obj.items()) {
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
        // c should be the same context the state carries, so that unknown keys and bad values mark
        // the same item as failed.
        if (!readKey(table, st, key, v)) c.fail("unknown key " + q(key));
    }
}

// A list kept for later reading: the state's member points at it.
template <typename State, const json* State::*member>
void keepList(State& st, const std::string& key, const json& v) {
    // Only the address is stored, so the JSON document has to stay alive and unchanged while the
    // state is in use. On a wrong type the member stays null, which readers of the state take as
    // "not given".
    if (v.is_array())
        st.*member = &v;
    else
        st.c.fail(q(key) + " must be a list");
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Art
//-------------------------------------------------------------------------------------------------

struct ArtItemParse {
    // The shape and the context belong to the caller; this state lives only for the one call of
    // parseArtItem and holds what cannot be judged until all keys are seen.
    GraphicsShape& s;
    Ctx& c;
    int shapeKeys = 0;
    double radius = 0;
    bool hasRadius = false;
};

void readBoxShape(ArtItemParse& a, const std::string& key, const json& v) {
    // Counted before the value is checked, so a malformed rect gets its own error without a second
    // one claiming that no shape was given.
    ++a.shapeKeys;
    std::vector<double> nums;
    if (!readNumbers(v, key, 4, nums, a.c)) return;
    a.s.kind = key == "rect"        ? GraphicsShape::Kind::Rect
               : key == "roundRect" ? GraphicsShape::Kind::RoundRect
                                    : GraphicsShape::Kind::Ellipse;
    a.s.rect = {nums[0], nums[1], nums[2], nums[3]};
}

void readPathShape(ArtItemParse& a, const std::string& key, const json& v) {
    ++a.shapeKeys;
    a.s.kind = GraphicsShape::Kind::Path;
    // The key is the only difference between the two path shapes: polygon closes the outline,
    // polyline leaves it open. drawShapes picks its call by this flag.
    a.s.closed = key == "polygon";
    readPoints(v, key, a.s.points, a.c);
}

const KeyTable<ArtItemParse> kArtKeys{
    {"rect", readBoxShape},
    {"roundRect", readBoxShape},
    {"ellipse", readBoxShape},
    {"circle",
     [](ArtItemParse& a, const std::string& key, const json& v) {
         ++a.shapeKeys;
         std::vector<double> n;
         if (!readNumbers(v, key, 3, n, a.c)) return;
         a.s.kind = GraphicsShape::Kind::Ellipse;
         // A circle is stored as an ellipse in its bounding box, from centre and radius: [50, 40,
         // 10] becomes x 40, y 30, width 20, height 20. No separate kind is needed for drawing.
         a.s.rect = {n[0] - n[2], n[1] - n[2], 2 * n[2], 2 * n[2]};
     }},
    {"polygon", readPathShape},
    {"polyline", readPathShape},
    {"radius", [](ArtItemParse& a, const std::string& key,
                  const json& v) { a.hasRadius = readNumber(v, key, a.radius, a.c); }},
    {"fill", [](ArtItemParse& a, const std::string& key,
                const json& v) { a.s.fill.enabled = readColor(v, key, a.s.fill.color, a.c); }},
    {"fillAlpha",
     [](ArtItemParse& a, const std::string& key, const json& v) { readNumber(v, key, a.s.fill.alpha, a.c); }},
    {"line", [](ArtItemParse& a, const std::string& key,
                const json& v) { a.s.line.enabled = readColor(v, key, a.s.line.color, a.c); }},
    {"lineWidth", [](ArtItemParse& a, const std::string& key,
                     const json& v) { readNumber(v, key, a.s.line.thickness, a.c); }},
    {"lineAlpha",
     [](ArtItemParse& a, const std::string& key, const json& v) { readNumber(v, key, a.s.line.alpha, a.c); }},
};

// One art item: a single shape key plus fill and line.
bool parseArtItem(const json& item, GraphicsShape& s, Ctx& c) {
    // Works in two steps: the table fills the shape key by key, then the rules that involve
    // several keys are checked. This keeps the result independent of the order in which the keys
    // are visited. The shape is usable only when the return value is true.
    if (!item.is_object()) {
        c.fail("must be an object, not " + describe(item));
        return false;
    }
    ArtItemParse a{s, c};
    readKeys(kArtKeys, a, item, c);
    const bool hasRadius = a.hasRadius;
    const double radius = a.radius;
    if (a.shapeKeys != 1) c.fail("needs exactly one of rect, roundRect, circle, ellipse, polygon, polyline");
    // The radius could not be put into the shape while reading, because the shape key may come
    // after it. A roundRect without one gets radius 0, that is, square corners.
    if (hasRadius && s.kind != GraphicsShape::Kind::RoundRect) c.fail("'radius' belongs to a roundRect only");
    if (s.kind == GraphicsShape::Kind::RoundRect) s.radiusX = s.radiusY = radius;
    // The enabled flags come from readColor, so a fill or line counts only when its colour was
    // valid. A lineWidth or fillAlpha alone does not make a shape visible.
    if (!s.fill.enabled && !s.line.enabled) c.fail("needs a fill or a line");
    // Out-of-range numbers are pulled into range here without an error: an alpha of 1.5 becomes 1,
    // a line width of -2 becomes 0.
    s.fill.alpha = std::clamp(s.fill.alpha, 0.0, 1.0);
    s.line.alpha = std::clamp(s.line.alpha, 0.0, 1.0);
    s.line.thickness = std::max(0.0, s.line.thickness);
    return c.ok;
}

// Appends to out and never clears it. The frame code relies on this: a frame's list already holds
// the symbol's shared art when the frame's own art is added behind it.
void parseArt(const json& v, std::vector<GraphicsShape>& out, Ctx& c) {
    if (!v.is_array()) {
        c.fail("'art' must be a list of shapes, not " + describe(v));
        return;
    }
    for (size_t i = 0; i < v.size(); ++i) {
        Ctx ic = c.sub("art item " + std::to_string(i + 1));
        GraphicsShape s;
        if (parseArtItem(v[i], s, ic)) out.push_back(std::move(s));
        // Good items are kept even when a neighbour fails, but the failure has to reach the
        // owner's context, since the item's own flag is dropped at the end of each round.
        if (!ic.ok) c.ok = false;
    }
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Text formats and text children
//-------------------------------------------------------------------------------------------------

const std::map<std::string, TextAlign> kAligns{
    {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
// These keys are the exact words accepted in the file, and they also appear in the error message
// that readEnum builds.
const std::map<std::string, AutoSize> kAutoSizes{{"none", AutoSize::None},
                                                 {"left", AutoSize::Left},
                                                 {"center", AutoSize::Center},
                                                 {"right", AutoSize::Right}};

// Pairs the format being filled with the context for its errors. The same table serves named
// styles and text children, which is why it knows a TextFormat and not a whole TextDef.
struct FormatParse {
    TextFormat& f;
    Ctx& c;
};

// Each row writes straight into the format, so reading a style first and the child's own keys
// afterwards lets the child override single values and keep the rest.
const KeyTable<FormatParse> kFormatKeys{
    {"font",
     [](FormatParse& p, const std::string& key, const json& v) { readString(v, key, p.f.font, p.c); }},
    {"size",
     [](FormatParse& p, const std::string& key, const json& v) {
         // The number is already stored when the check fails. That is harmless only because the
         // failed context keeps the item from being used.
         if (readNumber(v, key, p.f.size, p.c) && p.f.size <= 0) p.c.fail("'size' must be above 0");
     }},
    {"color",
     [](FormatParse& p, const std::string& key, const json& v) { readColor(v, key, p.f.color, p.c); }},
    {"bold", [](FormatParse& p, const std::string& key, const json& v) { readBool(v, key, p.f.bold, p.c); }},
    {"align", [](FormatParse& p, const std::string& key,
                 const json& v) { readEnum(v, key, kAligns, p.f.align, p.c); }},
    {"leading",
     [](FormatParse& p, const std::string& key, const json& v) { readNumber(v, key, p.f.leading, p.c); }},
};

// Text format keys, shared by styles and text children. Returns false when key is not one.
bool parseFormatKey(const std::string& key, const json& v, TextFormat& f, Ctx& c) {
    // Returning true with a bad value is intended: the key is known and the error is already in c.
    // Callers report "unknown key" on false only, so one mistake does not give two messages.
    FormatParse p{f, c};
    return readKey(kFormatKeys, p, key, v);
}

// The same pairing as for formats, one level up: keys that belong to the text field itself instead
// of its lettering.
struct TextParse {
    TextDef& t;
    Ctx& c;
};

// A flag of the text child: its member.
template <bool TextDef::*member>
void readTextFlag(TextParse& p, const std::string& key, const json& v) {
    // The member is a template argument, so each flag gets its own plain function that fits the
    // key table without a capture.
    readBool(v, key, p.t.*member, p.c);
}

void readTextSize(TextParse& p, const std::string& key, const json& v) {
    // Read into a local first, so a negative size never reaches the definition; the default of 100
    // by 20 stays. Zero is allowed.
    double n = 0;
    if (!readNumber(v, key, n, p.c)) return;
    if (n < 0)
        p.c.fail(q(key) + " must not be negative");
    else
        (key == "width" ? p.t.width : p.t.height) = n;
}

// Rows here must not repeat a key of kFormatKeys: parseTextKey asks that table first, so a row
// with the same key would never be reached.
const KeyTable<TextParse> kTextKeys{
    {"html", readTextFlag<&TextDef::html>},
    {"multiline", readTextFlag<&TextDef::multiline>},
    {"wrap", readTextFlag<&TextDef::wordWrap>},
    {"input", readTextFlag<&TextDef::input>},
    {"password", readTextFlag<&TextDef::password>},
    {"selectable", readTextFlag<&TextDef::selectable>},
    {"autoSize", [](TextParse& p, const std::string& key,
                    const json& v) { readEnum(v, key, kAutoSizes, p.t.autoSize, p.c); }},
    {"maxChars",
     [](TextParse& p, const std::string& key, const json& v) {
         double n = 0;
         if (!readNumber(v, key, n, p.c)) return;
         // 2.5 and -1 are refused, and so is anything above one million, which also keeps the
         // conversion to int in range.
         if (n < 0 || n != std::floor(n) || n > 1e6)
             p.c.fail("'maxChars' must be a whole number from 0");
         else
             p.t.maxChars = int(n);
     }},
    {"width", readTextSize},
    {"height", readTextSize},
    {"background",
     [](TextParse& p, const std::string& key, const json& v) {
         // The optional is set only from a valid colour. An absent key leaves it empty, which
         // keeps "no background" distinct from black, whose value is 0.
         uint32_t color = 0;
         if (readColor(v, key, color, p.c)) p.t.background = color;
     }},
    {"border",
     [](TextParse& p, const std::string& key, const json& v) {
         uint32_t color = 0;
         if (readColor(v, key, color, p.c)) p.t.border = color;
     }},
};

// Last stop for a key on a text child: first the lettering, then the field, and what neither table
// knows is an error.
void parseTextKey(const std::string& key, const json& v, TextDef& t, Ctx& c) {
    if (parseFormatKey(key, v, t.format, c)) return;
    TextParse p{t, c};
    if (!readKey(kTextKeys, p, key, v)) c.fail("unknown key " + q(key));
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Children
//-------------------------------------------------------------------------------------------------

struct TransformParts {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
    // Set once a single part was read well, even if its value equals the default. An explicit "x":
    // 0 beside a matrix therefore still counts as a conflict.
    bool any = false;
    // When present it replaces all the parts above; parseChild refuses a child that gives both.
    std::optional<Matrix> matrix;
};

Matrix composeMatrix(const TransformParts& t) {
    if (t.matrix) return *t.matrix;
    // Degrees become radians, then scale is applied before rotation and the position last. With
    // scaleX 2, scaleY 1 and rotation 90 the first four values come out as about 0, 2, -1, 0: the
    // x axis now points along y at double length.
    double r = t.rotation * 3.14159265358979323846 / 180.0;
    return {t.scaleX * std::cos(r),
            t.scaleX * std::sin(r),
            -t.scaleY * std::sin(r),
            t.scaleY * std::cos(r),
            t.x,
            t.y};
}

// Collects a child while its keys are read in whatever order they come. Parts that depend on each
// other (transform, tint, keys tied to a kind) wait here until parseChild has seen them all.
struct ChildParse {
    ChildDef& d;
    Ctx& c;
    TransformParts tp{};
    // Held apart from the colour transform because both may be given; parseChild merges them at
    // the end. An amount without a tint has no effect.
    std::optional<uint32_t> tint{};
    double tintAmount = 1;
    // Number of kind keys seen. Zero is legal and leaves the child a Holder, the default; more
    // than one is an error.
    int kinds = 0;
    // Keys that only some kinds take, checked once the kind is known.
    std::vector<std::pair<std::string, const json*>> textKeys{};
    // Like the text list, this holds pointers into the child's JSON, which must outlive the parse
    // state.
    std::vector<std::pair<std::string, const json*>> pictureKeys{};
};

// A transform part: x, y, scaleX, scaleY, rotation.
template <double TransformParts::*member>
void readTransformPart(ChildParse& p, const std::string& key, const json& v) {
    // The |= matters: with a plain assignment a later bad part would wipe out the fact that an
    // earlier one was given.
    p.tp.any |= readNumber(v, key, p.tp.*member, p.c);
}

// An optional flag of the child (unset keeps the symbol's own setting).
template <std::optional<bool> ChildDef::*member>
void readOptionalFlag(ChildParse& p, const std::string& key, const json& v) {
    bool b = true;
    if (readBool(v, key, b, p.c)) p.d.*member = b;
}

// While keys are being read the kind may still be unknown, so the key is put on both lists. Each
// kind then reads the list that concerns it, and the picture branch skips these keys on the text
// list.
void readSizeOrSmoothing(ChildParse& p, const std::string& key, const json& v) {
    p.pictureKeys.emplace_back(key, &v);
    p.textKeys.emplace_back(key, &v);
}

const KeyTable<ChildParse> kChildKeys{
    {"symbol",
     [](ChildParse& p, const std::string& key, const json& v) {
         // All four kind keys count themselves before reading their value, so a bad value still
         // settles the kind and the later checks judge the child by what it was meant to be.
         ++p.kinds;
         p.d.kind = ChildDef::Kind::Symbol;
         readString(v, key, p.d.symbol, p.c);
     }},
    {"text",
     [](ChildParse& p, const std::string& key, const json& v) {
         ++p.kinds;
         p.d.kind = ChildDef::Kind::Text;
         readString(v, key, p.d.text.text, p.c);
     }},
    {"shape",
     [](ChildParse& p, const std::string&, const json& v) {
         ++p.kinds;
         p.d.kind = ChildDef::Kind::Shape;
         // The extra context only adds "shape" to the messages. Its flag is copied back below,
         // since parseArt reports failure in no other way.
         Ctx sc = p.c.sub("shape");
         parseArt(v, p.d.shapes, sc);
         if (!sc.ok) p.c.ok = false;
     }},
    {"picture",
     [](ChildParse& p, const std::string& key, const json& v) {
         ++p.kinds;
         p.d.kind = ChildDef::Kind::Picture;
         if (readString(v, key, p.d.picture.path, p.c) &&
             (p.d.picture.path.empty() || p.d.picture.path[0] == '/'))
             p.c.fail("'picture' must be a path relative to the application folder");
     }},
    {"x", readTransformPart<&TransformParts::x>},
    {"y", readTransformPart<&TransformParts::y>},
    {"scaleX", readTransformPart<&TransformParts::scaleX>},
    {"scaleY", readTransformPart<&TransformParts::scaleY>},
    {"rotation", readTransformPart<&TransformParts::rotation>},
    {"scale",
     [](ChildParse& p, const std::string& key, const json& v) {
         // One number for both axes. The comma expression keeps all three assignments under the
         // one condition, so a bad value changes neither scaleY nor the conflict flag.
         if (readNumber(v, key, p.tp.scaleX, p.c)) p.tp.scaleY = p.tp.scaleX, p.tp.any = true;
     }},
    {"matrix",
     [](ChildParse& p, const std::string& key, const json& v) {
         std::vector<double> m;
         // Deliberately leaves the flag for single parts alone, as the two are compared later to
         // find a child that gives both.
         if (readNumbers(v, key, 6, m, p.c)) p.tp.matrix = Matrix{m[0], m[1], m[2], m[3], m[4], m[5]};
     }},
    {"alpha",
     [](ChildParse& p, const std::string& key, const json& v) {
         if (readNumber(v, key, p.d.alpha, p.c)) p.d.alpha = std::clamp(p.d.alpha, 0.0, 1.0);
     }},
    {"visible",
     [](ChildParse& p, const std::string& key, const json& v) { readBool(v, key, p.d.visible, p.c); }},
    {"tint",
     [](ChildParse& p, const std::string& key, const json& v) {
         uint32_t col = 0;
         if (readColor(v, key, col, p.c)) p.tint = col;
     }},
    {"tintAmount",
     [](ChildParse& p, const std::string& key, const json& v) { readNumber(v, key, p.tintAmount, p.c); }},
    {"colorTransform",
     [](ChildParse& p, const std::string&, const json& v) {
         if (!v.is_object()) {
             p.c.fail("'colorTransform' must be an object");
             return;
         }
         // The map points at the fields of the child's own transform, so readNumber writes
         // straight into it and fields not mentioned keep their defaults. Unlike alpha, these
         // numbers are not clamped.
         ColorTransform& ct = p.d.colorTransform;
         const std::map<std::string, double*> fields{
             {"redMultiplier", &ct.redMultiplier},   {"greenMultiplier", &ct.greenMultiplier},
             {"blueMultiplier", &ct.blueMultiplier}, {"alphaMultiplier", &ct.alphaMultiplier},
             {"redOffset", &ct.redOffset},           {"greenOffset", &ct.greenOffset},
             {"blueOffset", &ct.blueOffset},         {"alphaOffset", &ct.alphaOffset}};
         for (auto& [ck, cv] : v.items()) {
             auto f = fields.find(ck);
             if (f == fields.end())
                 p.c.fail("unknown key " + q(ck) + " in 'colorTransform'");
             else
                 readNumber(cv, ck, *f->second, p.c);
         }
     }},
    {"mask", [](ChildParse& p, const std::string& key, const json& v) { readString(v, key, p.d.mask, p.c); }},
    {"mouseEnabled", readOptionalFlag<&ChildDef::mouseEnabled>},
    {"mouseChildren", readOptionalFlag<&ChildDef::mouseChildren>},
    {"buttonMode",
     [](ChildParse& p, const std::string& key, const json& v) { readBool(v, key, p.d.buttonMode, p.c); }},
    {"frame",
     [](ChildParse& p, const std::string&, const json& v) {
         // Number and label end up in one text field: 3 is stored as "3". An empty text is refused
         // because an empty startFrame stands for "not given", here and in the kind check of
         // parseChild.
         if (v.is_string() && !v.get<std::string>().empty())
             p.d.startFrame = v.get<std::string>();
         else if (v.is_number_integer() && v.get<int64_t>() >= 1)
             p.d.startFrame = std::to_string(v.get<int64_t>());
         else
             p.c.fail("'frame' must be a frame number from 1 or a label, not " + describe(v));
     }},
    {"play", readOptionalFlag<&ChildDef::play>},
    {"width", readSizeOrSmoothing},
    {"height", readSizeOrSmoothing},
    {"smoothing", readSizeOrSmoothing},
};

// Runs in three steps: the style, then all keys through the table, then the checks that need the
// kind or several keys together. The definition is returned even after errors; the caller must
// look at c.ok before using it. The name is left for the caller to fill in.
ChildDef parseChild(const json& v, const std::map<std::string, json>& styles, Ctx& c) {
    ChildDef d;
    // Copied now, while the context still names this child, so the library can point to the same
    // place in the file later on.
    d.where = c.where;
    ChildParse p{d, c};
    // The style goes first so that keys given on the child override it.
    if (auto it = v.find("style"); it != v.end()) {
        std::string styleName;
        if (readString(*it, "style", styleName, c)) {
            auto st = styles.find(styleName);
            if (st == styles.end()) {
                c.fail("unknown text style " + q(styleName));
            } else {
                // The style's raw keys are read into the child's format just as its own keys would
                // be. A key set in neither place keeps the TextFormat default.
                for (auto& [key, sv] : st->second.items()) parseFormatKey(key, sv, d.text.format, c);
            }
        }
    }
    for (auto& [key, val] : v.items()) {
        // The name was checked by childName and the style is done; sent through the table they
        // would end up among the keys that wait for the kind.
        if (key == "name" || key == "style") continue;
        // Any other key may be a text child's; that waits for the kind too.
        if (!readKey(kChildKeys, p, key, val)) p.textKeys.emplace_back(key, &val);
    }
    if (p.kinds > 1) c.fail("may have only one of 'symbol', 'text', 'shape', 'picture'");
    // Keys that only some kinds take are checked once the kind is known.
    if (d.kind == ChildDef::Kind::Text) {
        // Everything the child table did not know is on this list, together with width and height,
        // and parseTextKey decides each one.
        for (auto& [key, val] : p.textKeys) {
            if (key == "smoothing")
                c.fail("'smoothing' belongs to a picture only");
            else
                parseTextKey(key, *val, d.text, c);
        }
    } else if (d.kind == ChildDef::Kind::Picture) {
        // A size that is absent stays at -1, which stands for the picture's own size.
        for (auto& [key, val] : p.pictureKeys) {
            if (key == "smoothing")
                readBool(*val, key, d.picture.smoothing, c);
            else
                readNumber(*val, key, key == "width" ? d.picture.width : d.picture.height, c);
        }
        // The sizes and the smoothing flag are here as well, because they were put on both lists;
        // they have just been read from the other one. What is left fits no table for pictures.
        for (auto& [key, val] : p.textKeys) {
            if (key != "width" && key != "height" && key != "smoothing") c.fail("unknown key " + q(key));
        }
    } else {
        for (auto& [key, val] : p.textKeys) {
            // A trial read into a throwaway format, with errors going to a throwaway list, only to
            // learn whether the key is a lettering key. So "font" on a symbol child gets the more
            // helpful message, and a bad value of it adds no second one.
            TextFormat dummy;
            std::vector<std::string> ignored;
            Ctx quiet{c.where, &ignored, true};
            if (key == "width" || key == "height" || key == "smoothing")
                c.fail(q(key) + " belongs to a text or picture child only");
            else if (parseFormatKey(key, *val, dummy, quiet))
                c.fail(q(key) + " belongs to a text child only");
            else
                c.fail("unknown key " + q(key));
        }
        // Tested on the JSON itself, as the loop over the keys passed this one over.
        if (v.contains("style")) c.fail("'style' belongs to a text child only");
    }
    if (d.kind != ChildDef::Kind::Symbol && (!d.startFrame.empty() || d.play))
        c.fail("'frame' and 'play' belong to a symbol child only");
    if (p.tp.matrix && p.tp.any) c.fail("'matrix' replaces x, y, scale and rotation; give one or the other");
    // Composed only now, since rotation and scale may come in either order and the matrix needs
    // both.
    d.transform = composeMatrix(p.tp);
    if (p.tint) {
        ColorTransform t = ColorTransform::tint(*p.tint, std::clamp(p.tintAmount, 0.0, 1.0));
        // The tint replaces the whole colour transform, including colour multipliers and offsets
        // given by hand; only the alpha multiplier is carried over. An amount of 3 is clamped to
        // 1.
        t.alphaMultiplier = d.colorTransform.alphaMultiplier;
        d.colorTransform = t;
    }
    return d;
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Symbols and frames
//-------------------------------------------------------------------------------------------------

// Replaces "{n}" in every text value of a frame template.
void substitute(json& v, const std::string& n) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        // The search resumes behind the inserted text, so a replacement is never scanned again.
        // With n "12", "row{n}_{n}" becomes "row12_12". The 3 is the length of "{n}".
        for (size_t at = s.find("{n}"); at != std::string::npos; at = s.find("{n}", at + n.size()))
            s.replace(at, 3, n);
        v = s;
    } else if (v.is_array() || v.is_object()) {
        // Goes down through nested lists and objects but touches values only: keys are left as
        // written, and numbers cannot hold the mark.
        for (auto& e : v) substitute(e, n);
    }
}

bool childName(const json& v, std::string& name, Ctx& c) {
    if (!v.is_object()) {
        c.fail("a child must be an object, not " + describe(v));
        return false;
    }
    auto it = v.find("name");
    // The order of these tests counts: the iterator must be checked before it is followed, and the
    // type before the text is taken. A slash is refused because it separates names in the paths
    // used to find descendants, such as "a/b".
    if (it == v.end() || !it->is_string() || it->get<std::string>().empty() ||
        it->get<std::string>().find('/') != std::string::npos) {
        c.fail("every child needs a 'name' (a text without '/')");
        return false;
    }
    name = it->get<std::string>();
    return true;
}

// Holds the parts of a symbol that every frame shares until the frames are built. The two pointers
// lead into the symbol's JSON and stay null when the key is absent or of the wrong type.
struct SymbolParse {
    SymbolDef& def;
    Ctx& c;
    std::vector<GraphicsShape> sharedArt{};
    const json* sharedChildren = nullptr;
    const json* frames = nullptr;
};

const KeyTable<SymbolParse> kSymbolKeys{
    {"play",
     [](SymbolParse& p, const std::string& key, const json& v) { readBool(v, key, p.def.play, p.c); }},
    {"art", [](SymbolParse& p, const std::string&, const json& v) { parseArt(v, p.sharedArt, p.c); }},
    {"children", keepList<SymbolParse, &SymbolParse::sharedChildren>},
    {"frames",
     [](SymbolParse& p, const std::string&, const json& v) {
         // An empty list is refused here, so a non-null pointer means at least one entry. Leaving
         // the key out is the way to ask for a single frame.
         if (v.is_array() && !v.empty())
             p.frames = &v;
         else
             p.c.fail("'frames' must be a list of at least one frame");
     }},
};

struct FrameParse {
    FrameDef& frame;
    Ctx& c;
    // A reference to one set kept across the whole symbol, unlike the other members, which are new
    // for each frame.
    std::set<std::string>& labels;  // of the symbol's earlier frames
    // Already holds the shared children when the frame's keys are read; the frame's own are added
    // behind them and so lie on top.
    std::vector<std::pair<std::string, json>>& entries;
};

const KeyTable<FrameParse> kFrameKeys{
    {"label",
     [](FrameParse& p, const std::string& key, const json& v) {
         // The insert both tests and records the label. An empty label is accepted and not
         // recorded, so several frames may have one.
         if (readString(v, key, p.frame.label, p.c) && !p.frame.label.empty() &&
             !p.labels.insert(p.frame.label).second)
             p.c.fail("label " + q(p.frame.label) + " is used by an earlier frame");
     }},
    {"art", [](FrameParse& p, const std::string&, const json& v) { parseArt(v, p.frame.art, p.c); }},
    {"children",
     [](FrameParse& p, const std::string&, const json& v) {
         if (!v.is_array()) {
             p.c.fail("'children' must be a list");
             return;
         }
         for (auto& ch : v) {
             std::string n;
             Ctx cc = p.c.sub("child");
             if (!childName(ch, n, cc)) {
                 // A child without a usable name is left out and the rest are still read, so their
                 // mistakes show up in the same run. The flag must be set here because cc ends
                 // with this round.
                 p.c.ok = false;
                 continue;
             }
             p.entries.emplace_back(n, ch);
         }
     }},
};

// Turns one JSON entry into a definition. Null is returned for an entry that is no object, has no
// name or repeats a name in seen; other problems give a definition that can carry the broken mark.
// Shared parts are read first, then repeated frames are written out, then each frame is built from
// both.
std::shared_ptr<SymbolDef> parseSymbol(const std::string& fileName, const json& v,
                                       const std::map<std::string, json>& styles, std::set<std::string>& seen,
                                       std::vector<std::string>& errors, size_t index) {
    // The list may already hold errors of other symbols. Its length now is the index of the first
    // message this symbol adds, if it adds one.
    const size_t firstError = errors.size();
    // Until the name is known, messages identify the symbol by its place, counted from 1.
    Ctx c{fileName + ": symbol " + std::to_string(index + 1), &errors, true};
    if (!v.is_object()) {
        c.fail("must be an object, not " + describe(v));
        return nullptr;
    }
    auto def = std::make_shared<SymbolDef>();
    def->file = fileName;
    auto nameIt = v.find("name");
    if (nameIt == v.end() || !nameIt->is_string() || nameIt->get<std::string>().empty()) {
        c.fail("needs a 'name'");
        return nullptr;
    }
    def->name = nameIt->get<std::string>();
    // Done before any sub-context is made, as those copy the text and would otherwise keep the
    // number.
    c.where = fileName + ": symbol " + q(def->name);
    if (!seen.insert(def->name).second) {
        c.fail("defined twice in this file; the first one is kept");
        return nullptr;
    }

    SymbolParse sp{*def, c};
    // The name is skipped because it was handled above and has no row in the table.
    readKeys(kSymbolKeys, sp, v, c, {"name"});
    const std::vector<GraphicsShape>& sharedArt = sp.sharedArt;
    const json* sharedChildren = sp.sharedChildren;
    const json* frames = sp.frames;

    // Expand repeated frames first, so that frame numbers in messages are the real ones.
    std::vector<json> frameList;
    if (frames) {
        for (size_t i = 0; i < frames->size(); ++i) {
            const json& f = (*frames)[i];
            if (!f.is_object()) {
                c.fail("frame list entry " + std::to_string(i + 1) + " must be an object");
                continue;
            }
            int repeat = 1;
            if (auto r = f.find("repeat"); r != f.end()) {
                // Tested as a 64-bit value before the cast below, so a huge number cannot wrap
                // into the allowed range. The upper limit also bounds how many copies a single
                // entry can create.
                if (!r->is_number_integer() || r->get<int64_t>() < 1 || r->get<int64_t>() > 10000) {
                    c.fail("frame list entry " + std::to_string(i + 1) +
                           ": 'repeat' must be a whole number 1..10000");
                    continue;
                }
                repeat = int(r->get<int64_t>());
            }
            for (int n = 1; n <= repeat; ++n) {
                // Each round starts from the untouched template, since after a substitution the
                // mark is gone. An entry with repeat 3 followed by a plain one gives frames 1 to
                // 4, with n running from 1 to 3 in the first three.
                json copy = f;
                // The frame table has no row for this key, so leaving it in would make every copy
                // fail as having an unknown key.
                copy.erase("repeat");
                // The test asks whether the key is there, not how often to repeat: with repeat 1
                // the mark still becomes "1", while in a plain frame "{n}" stays as it is.
                if (f.contains("repeat")) substitute(copy, std::to_string(n));
                frameList.push_back(std::move(copy));
            }
        }
    } else {
        // A symbol without frames gets one empty frame, which the loop below fills with the shared
        // art and children.
        frameList.push_back(json::object());
    }

    std::set<std::string> labels;
    // A child named as on the frame before is that same instance (the clip keeps it), so a
    // different definition there could never show: that is a mistake in the file.
    std::map<std::string, json> previous;
    for (size_t fi = 0; fi < frameList.size(); ++fi) {
        const json& f = frameList[fi];
        Ctx fc = c.sub("frame " + std::to_string(fi + 1));
        FrameDef frame;
        // Copied in first so that the frame's own art, appended by the table, is drawn over it.
        frame.art = sharedArt;
        // The frame's children: the symbol's shared ones, then the frame's own.
        std::vector<std::pair<std::string, json>> entries;
        // Read again for every frame, so a shared child without a proper name is reported once per
        // frame, each time with that frame's number.
        if (sharedChildren) {
            for (auto& ch : *sharedChildren) {
                std::string n;
                Ctx cc = fc.sub("child");
                if (childName(ch, n, cc)) entries.emplace_back(n, ch);
                if (!cc.ok) fc.ok = false;
            }
        }
        FrameParse fp{frame, fc, labels, entries};
        readKeys(kFrameKeys, fp, f, fc);
        std::set<std::string> names;
        for (auto& [n, ch] : entries) {
            Ctx cc = fc.sub("child " + q(n));
            if (!names.insert(n).second) {
                cc.fail(
                    "a child of this name is already on the frame (the symbol's own children are on every "
                    "frame)");
                continue;
            }
            // The raw JSON is compared, after substitution. A child "title" with text "{n}" in an
            // entry repeated twice therefore fails on frame 2, because "2" differs from "1". The
            // index fi, counted from 0, is at the same time the number of the frame before.
            if (auto before = previous.find(n); before != previous.end() && before->second != ch)
                cc.fail("continues the child of this name on frame " + std::to_string(fi) +
                        " as the same instance, so what differs here would never show; give it another name");
            ChildDef d = parseChild(ch, styles, cc);
            d.name = n;
            // The child's own name is already in the set, hence the separate test against masking
            // itself. Being in the set means placed earlier in the list, so a mask that comes
            // later is refused.
            if (!d.mask.empty() && (d.mask == n || !names.count(d.mask)))
                cc.fail("mask " + q(d.mask) + " must name a child placed before it on the same frame");
            if (cc.ok)
                frame.children.push_back(std::move(d));
            else
                fc.ok = false;
        }
        // Only the frame directly before matters. A child that is missing for one frame may come
        // back with a different definition.
        previous.clear();
        // Taken from the raw entries, including children that failed to parse, so the next frame
        // is compared with what the file says.
        for (auto& [n, ch] : entries) previous.emplace(n, ch);
        if (!fc.ok) c.ok = false;
        // Added even when the frame had errors, so positions in the list still match the frame
        // numbers used in messages.
        def->frames.push_back(std::move(frame));
    }
    def->broken = !c.ok;
    // The saved index picks this symbol's own first message from the shared list. The size test
    // guards the access.
    if (def->broken && errors.size() > firstError) def->firstError = errors[firstError];
    return def;
}

}  // namespace

//-------------------------------------------------------------------------------------------------
// [SECTION] Files and styles
//-------------------------------------------------------------------------------------------------

std::shared_ptr<SymbolDef> parseSymbolEntry(const std::string& fileName, const json& entry,
                                            const std::map<std::string, json>& styles, size_t index,
                                            std::vector<std::string>& errors) {
    // A new set for each call, so this entry point cannot notice two symbols of the same name; a
    // caller that goes through a file entry by entry has to do that itself.
    std::set<std::string> seen;
    return parseSymbol(fileName, entry, styles, seen, errors, index);
}

void collectStyles(const std::string& fileName, const json& root, std::map<std::string, json>& styles,
                   std::vector<std::string>& errors) {
    // Silent on purpose: parseSymbolFile reports a root that is no object. A file without styles
    // is no error either.
    if (!root.is_object()) return;
    auto it = root.find("styles");
    if (it == root.end()) return;
    Ctx c{fileName + ": styles", &errors, true};
    if (!it->is_object()) {
        c.fail("must be an object of named styles");
        return;
    }
    for (auto& [name, style] : it->items()) {
        Ctx sc = c.sub(q(name));
        if (!style.is_object()) {
            sc.fail("must be an object");
            continue;
        }
        // Filled only to check the keys and then dropped. What gets stored is the raw object,
        // because a child must know which keys a style sets, and a finished format could no longer
        // tell them from defaults.
        TextFormat f;
        for (auto& [key, v] : style.items())
            if (!parseFormatKey(key, v, f, sc)) sc.fail("unknown key " + q(key));
        // A faulty style is not stored, so a child that names it is reported as using an unknown
        // one.
        if (!sc.ok) continue;
        // emplace leaves an existing entry alone, so the first style of a name stays in force.
        if (!styles.emplace(name, style).second)
            sc.fail("a style of this name is defined by an earlier file");
    }
}

namespace {
// Result of the top level of a file: the list is only located here and read later, once it is
// clear that there is one.
struct FileParse {
    Ctx& c;
    const json* symbols = nullptr;
};

const KeyTable<FileParse> kFileKeys{
    {"format",
     [](FileParse& p, const std::string&, const json& v) {
         // The key may be left out. A wrong number is reported, but the symbols are still read.
         if (!v.is_number_integer() || v.get<int64_t>() != 1)
             p.c.fail("'format' " + describe(v) + " is not known; 1 is");
     }},
    {"symbols", keepList<FileParse, &FileParse::symbols>},
};
}  // namespace

void parseSymbolFile(const std::string& fileName, const json& root, std::map<std::string, json>& styles,
                     std::vector<std::shared_ptr<SymbolDef>>& out, std::vector<std::string>& errors) {
    Ctx c{fileName, &errors, true};
    if (!root.is_object()) {
        c.fail("must hold an object with a 'symbols' list");
        return;
    }
    FileParse fp{c};
    // Styles are passed over here because reading them is the job of collectStyles; without the
    // skip they would count as an unknown key.
    readKeys(kFileKeys, fp, root, c, {"styles"});
    const json* symbols = fp.symbols;
    if (!symbols) {
        // If a top-level error was already reported, for example that 'symbols' is not a list,
        // this message would only repeat it or add noise.
        if (c.ok) c.fail("has no 'symbols' list");
        return;
    }
    // One set for the whole file, which is what lets parseSymbol find a name used twice. Symbols
    // of other files are not compared here.
    std::set<std::string> seen;
    for (size_t i = 0; i < symbols->size(); ++i) {
        auto def = parseSymbol(fileName, (*symbols)[i], styles, seen, errors, i);
        // Broken definitions are passed on too, carrying their mark and first error; only entries
        // that gave null are dropped.
        if (def) out.push_back(std::move(def));
    }
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Drawing
//-------------------------------------------------------------------------------------------------

void drawShapes(Graphics& g, const std::vector<GraphicsShape>& shapes) {
    // Both fill and line are set or switched off for every shape, since the Graphics keeps its
    // state between calls and a shape without a line would otherwise take over that of the one
    // before.
    for (const auto& s : shapes) {
        if (s.fill.enabled)
            g.beginFill(s.fill.color, s.fill.alpha);
        else
            g.endFill();
        if (s.line.enabled)
            g.lineStyle(s.line.thickness, s.line.color, s.line.alpha);
        else
            g.noLine();
        switch (s.kind) {
            case GraphicsShape::Kind::Rect:
                g.drawRect(s.rect.x, s.rect.y, s.rect.width, s.rect.height);
                break;
            case GraphicsShape::Kind::RoundRect:
                // The definition stores radii, while the call is given the full width and height
                // of the corner, hence the doubling: a radius of 6 is passed as 12.
                g.drawRoundRect(s.rect.x, s.rect.y, s.rect.width, s.rect.height, 2 * s.radiusX,
                                2 * s.radiusY);
                break;
            case GraphicsShape::Kind::Ellipse:
                g.drawEllipse(s.rect.x, s.rect.y, s.rect.width, s.rect.height);
                break;
            case GraphicsShape::Kind::Path:
                // Points exist for paths only; the other kinds use the rectangle. An ellipse, and
                // with it a circle, is described by its bounding box.
                if (s.closed)
                    g.drawPolygon(s.points);
                else
                    g.drawPolyline(s.points);
                break;
        }
    }
    // Leaves no fill or line behind, so whatever is drawn into the same Graphics next does not
    // inherit the style of the last shape. This also holds for an empty list.
    g.endFill();
    g.noLine();
}

}  // namespace platform
