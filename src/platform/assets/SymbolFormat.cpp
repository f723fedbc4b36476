// Reader of the symbol file format documented in assets/README.md. Every key is checked: an
// unknown key is an error rather than silently ignored, because a typo in hand-written art data
// otherwise shows up only as a wrongly drawn screen.
#include <cmath>
#include <set>

#include "platform/assets/SymbolDefs.h"

namespace platform {
namespace {

using nlohmann::json;

// Collects the errors of one item; `where` names the item for every message.
struct Ctx {
    std::string where;
    std::vector<std::string>* errors;
    bool ok = true;

    void fail(const std::string& message) {
        ok = false;
        errors->push_back(where + ": " + message);
    }
    Ctx sub(const std::string& item) const { return Ctx{where + " " + item, errors, true}; }
};

std::string q(const std::string& s) {
    return "'" + s + "'";
}

std::string describe(const json& v) {
    std::string s = v.dump();
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}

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

// One art item: a single shape key plus fill and line.
bool parseArtItem(const json& item, GraphicsShape& s, Ctx& c) {
    if (!item.is_object()) {
        c.fail("must be an object, not " + describe(item));
        return false;
    }
    int shapeKeys = 0;
    double radius = 0;
    bool hasRadius = false;
    std::vector<double> nums;
    for (auto& [key, v] : item.items()) {
        if (key == "rect" || key == "roundRect" || key == "ellipse") {
            ++shapeKeys;
            if (!readNumbers(v, key, 4, nums, c)) continue;
            s.kind = key == "rect"        ? GraphicsShape::Kind::Rect
                     : key == "roundRect" ? GraphicsShape::Kind::RoundRect
                                          : GraphicsShape::Kind::Ellipse;
            s.rect = {nums[0], nums[1], nums[2], nums[3]};
        } else if (key == "circle") {
            ++shapeKeys;
            if (!readNumbers(v, key, 3, nums, c)) continue;
            s.kind = GraphicsShape::Kind::Ellipse;
            s.rect = {nums[0] - nums[2], nums[1] - nums[2], 2 * nums[2], 2 * nums[2]};
        } else if (key == "polygon" || key == "polyline") {
            ++shapeKeys;
            s.kind = GraphicsShape::Kind::Path;
            s.closed = key == "polygon";
            readPoints(v, key, s.points, c);
        } else if (key == "radius") {
            hasRadius = readNumber(v, key, radius, c);
        } else if (key == "fill") {
            s.fill.enabled = readColor(v, key, s.fill.color, c);
        } else if (key == "fillAlpha") {
            readNumber(v, key, s.fill.alpha, c);
        } else if (key == "line") {
            s.line.enabled = readColor(v, key, s.line.color, c);
        } else if (key == "lineWidth") {
            readNumber(v, key, s.line.thickness, c);
        } else if (key == "lineAlpha") {
            readNumber(v, key, s.line.alpha, c);
        } else {
            c.fail("unknown key " + q(key));
        }
    }
    if (shapeKeys != 1) c.fail("needs exactly one of rect, roundRect, circle, ellipse, polygon, polyline");
    if (hasRadius && s.kind != GraphicsShape::Kind::RoundRect) c.fail("'radius' belongs to a roundRect only");
    if (s.kind == GraphicsShape::Kind::RoundRect) s.radiusX = s.radiusY = radius;
    if (!s.fill.enabled && !s.line.enabled) c.fail("needs a fill or a line");
    s.fill.alpha = std::clamp(s.fill.alpha, 0.0, 1.0);
    s.line.alpha = std::clamp(s.line.alpha, 0.0, 1.0);
    s.line.thickness = std::max(0.0, s.line.thickness);
    return c.ok;
}

void parseArt(const json& v, std::vector<GraphicsShape>& out, Ctx& c) {
    if (!v.is_array()) {
        c.fail("'art' must be a list of shapes, not " + describe(v));
        return;
    }
    for (size_t i = 0; i < v.size(); ++i) {
        Ctx ic = c.sub("art item " + std::to_string(i + 1));
        GraphicsShape s;
        if (parseArtItem(v[i], s, ic)) out.push_back(std::move(s));
        if (!ic.ok) c.ok = false;
    }
}

const std::map<std::string, TextAlign> kAligns{
    {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
const std::map<std::string, AutoSize> kAutoSizes{{"none", AutoSize::None},
                                                 {"left", AutoSize::Left},
                                                 {"center", AutoSize::Center},
                                                 {"right", AutoSize::Right}};

// Text format keys, shared by styles and text children. Returns false when key is not one.
bool parseFormatKey(const std::string& key, const json& v, TextFormat& f, Ctx& c) {
    if (key == "font")
        readString(v, key, f.font, c);
    else if (key == "size") {
        if (readNumber(v, key, f.size, c) && f.size <= 0) c.fail("'size' must be above 0");
    } else if (key == "color")
        readColor(v, key, f.color, c);
    else if (key == "bold")
        readBool(v, key, f.bold, c);
    else if (key == "align")
        readEnum(v, key, kAligns, f.align, c);
    else if (key == "leading")
        readNumber(v, key, f.leading, c);
    else
        return false;
    return true;
}

void parseTextKey(const std::string& key, const json& v, TextDef& t, Ctx& c) {
    if (parseFormatKey(key, v, t.format, c)) return;
    double n = 0;
    uint32_t color = 0;
    if (key == "html")
        readBool(v, key, t.html, c);
    else if (key == "multiline")
        readBool(v, key, t.multiline, c);
    else if (key == "wrap")
        readBool(v, key, t.wordWrap, c);
    else if (key == "input")
        readBool(v, key, t.input, c);
    else if (key == "password")
        readBool(v, key, t.password, c);
    else if (key == "selectable")
        readBool(v, key, t.selectable, c);
    else if (key == "autoSize")
        readEnum(v, key, kAutoSizes, t.autoSize, c);
    else if (key == "maxChars") {
        if (readNumber(v, key, n, c)) {
            if (n < 0 || n != std::floor(n) || n > 1e6)
                c.fail("'maxChars' must be a whole number from 0");
            else
                t.maxChars = int(n);
        }
    } else if (key == "width" || key == "height") {
        if (readNumber(v, key, n, c)) {
            if (n < 0)
                c.fail(q(key) + " must not be negative");
            else
                (key == "width" ? t.width : t.height) = n;
        }
    } else if (key == "background") {
        if (readColor(v, key, color, c)) t.background = color;
    } else if (key == "border") {
        if (readColor(v, key, color, c)) t.border = color;
    } else {
        c.fail("unknown key " + q(key));
    }
}

struct TransformParts {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
    bool any = false;
    std::optional<Matrix> matrix;
};

Matrix composeMatrix(const TransformParts& t) {
    if (t.matrix) return *t.matrix;
    double r = t.rotation * 3.14159265358979323846 / 180.0;
    return {t.scaleX * std::cos(r),
            t.scaleX * std::sin(r),
            -t.scaleY * std::sin(r),
            t.scaleY * std::cos(r),
            t.x,
            t.y};
}

ChildDef parseChild(const json& v, const std::map<std::string, json>& styles, Ctx& c) {
    ChildDef d;
    d.where = c.where;
    TransformParts tp;
    std::optional<uint32_t> tint;
    double tintAmount = 1;
    int kinds = 0;
    // The style goes first so that keys given on the child override it.
    if (auto it = v.find("style"); it != v.end()) {
        std::string styleName;
        if (readString(*it, "style", styleName, c)) {
            auto st = styles.find(styleName);
            if (st == styles.end()) {
                c.fail("unknown text style " + q(styleName));
            } else {
                for (auto& [key, sv] : st->second.items()) parseFormatKey(key, sv, d.text.format, c);
            }
        }
    }
    std::vector<std::pair<std::string, const json*>> textKeys;
    std::vector<std::pair<std::string, const json*>> pictureKeys;
    for (auto& [key, val] : v.items()) {
        if (key == "name" || key == "style") continue;
        if (key == "symbol") {
            ++kinds;
            d.kind = ChildDef::Kind::Symbol;
            readString(val, key, d.symbol, c);
        } else if (key == "text") {
            ++kinds;
            d.kind = ChildDef::Kind::Text;
            readString(val, key, d.text.text, c);
        } else if (key == "shape") {
            ++kinds;
            d.kind = ChildDef::Kind::Shape;
            Ctx sc = c.sub("shape");
            parseArt(val, d.shapes, sc);
            if (!sc.ok) c.ok = false;
        } else if (key == "picture") {
            ++kinds;
            d.kind = ChildDef::Kind::Picture;
            if (readString(val, key, d.picture.path, c) &&
                (d.picture.path.empty() || d.picture.path[0] == '/'))
                c.fail("'picture' must be a path relative to the application folder");
        } else if (key == "x")
            tp.any |= readNumber(val, key, tp.x, c);
        else if (key == "y")
            tp.any |= readNumber(val, key, tp.y, c);
        else if (key == "scaleX")
            tp.any |= readNumber(val, key, tp.scaleX, c);
        else if (key == "scaleY")
            tp.any |= readNumber(val, key, tp.scaleY, c);
        else if (key == "scale") {
            if (readNumber(val, key, tp.scaleX, c)) tp.scaleY = tp.scaleX, tp.any = true;
        } else if (key == "rotation")
            tp.any |= readNumber(val, key, tp.rotation, c);
        else if (key == "matrix") {
            std::vector<double> m;
            if (readNumbers(val, key, 6, m, c)) tp.matrix = Matrix{m[0], m[1], m[2], m[3], m[4], m[5]};
        } else if (key == "alpha") {
            if (readNumber(val, key, d.alpha, c)) d.alpha = std::clamp(d.alpha, 0.0, 1.0);
        } else if (key == "visible")
            readBool(val, key, d.visible, c);
        else if (key == "tint") {
            uint32_t col = 0;
            if (readColor(val, key, col, c)) tint = col;
        } else if (key == "tintAmount")
            readNumber(val, key, tintAmount, c);
        else if (key == "colorTransform") {
            if (!val.is_object()) {
                c.fail("'colorTransform' must be an object");
                continue;
            }
            ColorTransform& ct = d.colorTransform;
            const std::map<std::string, double*> fields{
                {"redMultiplier", &ct.redMultiplier},   {"greenMultiplier", &ct.greenMultiplier},
                {"blueMultiplier", &ct.blueMultiplier}, {"alphaMultiplier", &ct.alphaMultiplier},
                {"redOffset", &ct.redOffset},           {"greenOffset", &ct.greenOffset},
                {"blueOffset", &ct.blueOffset},         {"alphaOffset", &ct.alphaOffset}};
            for (auto& [ck, cv] : val.items()) {
                auto f = fields.find(ck);
                if (f == fields.end())
                    c.fail("unknown key " + q(ck) + " in 'colorTransform'");
                else
                    readNumber(cv, ck, *f->second, c);
            }
        } else if (key == "mask")
            readString(val, key, d.mask, c);
        else if (key == "mouseEnabled") {
            bool b = true;
            if (readBool(val, key, b, c)) d.mouseEnabled = b;
        } else if (key == "mouseChildren") {
            bool b = true;
            if (readBool(val, key, b, c)) d.mouseChildren = b;
        } else if (key == "buttonMode")
            readBool(val, key, d.buttonMode, c);
        else if (key == "frame") {
            if (val.is_string() && !val.get<std::string>().empty())
                d.startFrame = val.get<std::string>();
            else if (val.is_number_integer() && val.get<int64_t>() >= 1)
                d.startFrame = std::to_string(val.get<int64_t>());
            else
                c.fail("'frame' must be a frame number from 1 or a label, not " + describe(val));
        } else if (key == "play") {
            bool b = false;
            if (readBool(val, key, b, c)) d.play = b;
        } else if (key == "width" || key == "height" || key == "smoothing") {
            pictureKeys.emplace_back(key, &val);
            textKeys.emplace_back(key, &val);
        } else {
            textKeys.emplace_back(key, &val);
        }
    }
    if (kinds > 1) c.fail("may have only one of 'symbol', 'text', 'shape', 'picture'");
    // Keys that only some kinds take are checked once the kind is known.
    if (d.kind == ChildDef::Kind::Text) {
        for (auto& [key, val] : textKeys) {
            if (key == "smoothing")
                c.fail("'smoothing' belongs to a picture only");
            else
                parseTextKey(key, *val, d.text, c);
        }
    } else if (d.kind == ChildDef::Kind::Picture) {
        for (auto& [key, val] : pictureKeys) {
            if (key == "smoothing")
                readBool(*val, key, d.picture.smoothing, c);
            else
                readNumber(*val, key, key == "width" ? d.picture.width : d.picture.height, c);
        }
        for (auto& [key, val] : textKeys) {
            if (key != "width" && key != "height" && key != "smoothing") c.fail("unknown key " + q(key));
        }
    } else {
        for (auto& [key, val] : textKeys) {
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
        if (v.contains("style")) c.fail("'style' belongs to a text child only");
    }
    if (d.kind != ChildDef::Kind::Symbol && (!d.startFrame.empty() || d.play))
        c.fail("'frame' and 'play' belong to a symbol child only");
    if (tp.matrix && tp.any) c.fail("'matrix' replaces x, y, scale and rotation; give one or the other");
    d.transform = composeMatrix(tp);
    if (tint) {
        ColorTransform t = ColorTransform::tint(*tint, std::clamp(tintAmount, 0.0, 1.0));
        t.alphaMultiplier = d.colorTransform.alphaMultiplier;
        d.colorTransform = t;
    }
    return d;
}

// Replaces "{n}" in every text value of a frame template.
void substitute(json& v, const std::string& n) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        for (size_t at = s.find("{n}"); at != std::string::npos; at = s.find("{n}", at + n.size()))
            s.replace(at, 3, n);
        v = s;
    } else if (v.is_array() || v.is_object()) {
        for (auto& e : v) substitute(e, n);
    }
}

bool childName(const json& v, std::string& name, Ctx& c) {
    if (!v.is_object()) {
        c.fail("a child must be an object, not " + describe(v));
        return false;
    }
    auto it = v.find("name");
    if (it == v.end() || !it->is_string() || it->get<std::string>().empty() ||
        it->get<std::string>().find('/') != std::string::npos) {
        c.fail("every child needs a 'name' (a text without '/')");
        return false;
    }
    name = it->get<std::string>();
    return true;
}

std::shared_ptr<SymbolDef> parseSymbol(const std::string& fileName, const json& v,
                                       const std::map<std::string, json>& styles, std::set<std::string>& seen,
                                       std::vector<std::string>& errors, size_t index) {
    const size_t firstError = errors.size();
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
    c.where = fileName + ": symbol " + q(def->name);
    if (!seen.insert(def->name).second) {
        c.fail("defined twice in this file; the first one is kept");
        return nullptr;
    }

    std::vector<GraphicsShape> sharedArt;
    const json* sharedChildren = nullptr;
    const json* frames = nullptr;
    for (auto& [key, val] : v.items()) {
        if (key == "name") continue;
        if (key == "play")
            readBool(val, key, def->play, c);
        else if (key == "art")
            parseArt(val, sharedArt, c);
        else if (key == "children") {
            if (val.is_array())
                sharedChildren = &val;
            else
                c.fail("'children' must be a list");
        } else if (key == "frames") {
            if (val.is_array() && !val.empty())
                frames = &val;
            else
                c.fail("'frames' must be a list of at least one frame");
        } else {
            c.fail("unknown key " + q(key));
        }
    }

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
                if (!r->is_number_integer() || r->get<int64_t>() < 1 || r->get<int64_t>() > 10000) {
                    c.fail("frame list entry " + std::to_string(i + 1) +
                           ": 'repeat' must be a whole number 1..10000");
                    continue;
                }
                repeat = int(r->get<int64_t>());
            }
            for (int n = 1; n <= repeat; ++n) {
                json copy = f;
                copy.erase("repeat");
                if (f.contains("repeat")) substitute(copy, std::to_string(n));
                frameList.push_back(std::move(copy));
            }
        }
    } else {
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
        frame.art = sharedArt;
        // The frame's children: the symbol's shared ones, then the frame's own.
        std::vector<std::pair<std::string, json>> entries;
        if (sharedChildren) {
            for (auto& ch : *sharedChildren) {
                std::string n;
                Ctx cc = fc.sub("child");
                if (childName(ch, n, cc)) entries.emplace_back(n, ch);
                if (!cc.ok) fc.ok = false;
            }
        }
        for (auto& [key, val] : f.items()) {
            if (key == "label") {
                if (readString(val, key, frame.label, fc) && !frame.label.empty() &&
                    !labels.insert(frame.label).second)
                    fc.fail("label " + q(frame.label) + " is used by an earlier frame");
            } else if (key == "art") {
                parseArt(val, frame.art, fc);
            } else if (key == "children") {
                if (!val.is_array()) {
                    fc.fail("'children' must be a list");
                    continue;
                }
                for (auto& ch : val) {
                    std::string n;
                    Ctx cc = fc.sub("child");
                    if (!childName(ch, n, cc)) {
                        fc.ok = false;
                        continue;
                    }
                    entries.emplace_back(n, ch);
                }
            } else {
                fc.fail("unknown key " + q(key));
            }
        }
        std::set<std::string> names;
        for (auto& [n, ch] : entries) {
            Ctx cc = fc.sub("child " + q(n));
            if (!names.insert(n).second) {
                cc.fail(
                    "a child of this name is already on the frame (the symbol's own children are on every "
                    "frame)");
                continue;
            }
            if (auto before = previous.find(n); before != previous.end() && before->second != ch)
                cc.fail("continues the child of this name on frame " + std::to_string(fi) +
                        " as the same instance, so what differs here would never show; give it another name");
            ChildDef d = parseChild(ch, styles, cc);
            d.name = n;
            if (!d.mask.empty() && (d.mask == n || !names.count(d.mask)))
                cc.fail("mask " + q(d.mask) + " must name a child placed before it on the same frame");
            if (cc.ok)
                frame.children.push_back(std::move(d));
            else
                fc.ok = false;
        }
        previous.clear();
        for (auto& [n, ch] : entries) previous.emplace(n, ch);
        if (!fc.ok) c.ok = false;
        def->frames.push_back(std::move(frame));
    }
    def->broken = !c.ok;
    if (def->broken && errors.size() > firstError) def->firstError = errors[firstError];
    return def;
}

}  // namespace

void collectStyles(const std::string& fileName, const json& root, std::map<std::string, json>& styles,
                   std::vector<std::string>& errors) {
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
        TextFormat f;
        for (auto& [key, v] : style.items())
            if (!parseFormatKey(key, v, f, sc)) sc.fail("unknown key " + q(key));
        if (!sc.ok) continue;
        if (!styles.emplace(name, style).second)
            sc.fail("a style of this name is defined by an earlier file");
    }
}

void parseSymbolFile(const std::string& fileName, const json& root, std::map<std::string, json>& styles,
                     std::vector<std::shared_ptr<SymbolDef>>& out, std::vector<std::string>& errors) {
    Ctx c{fileName, &errors, true};
    if (!root.is_object()) {
        c.fail("must hold an object with a 'symbols' list");
        return;
    }
    const json* symbols = nullptr;
    for (auto& [key, v] : root.items()) {
        if (key == "styles") continue;
        if (key == "format") {
            if (!v.is_number_integer() || v.get<int64_t>() != 1)
                c.fail("'format' " + describe(v) + " is not known; 1 is");
        } else if (key == "symbols") {
            if (v.is_array())
                symbols = &v;
            else
                c.fail("'symbols' must be a list");
        } else {
            c.fail("unknown key " + q(key));
        }
    }
    if (!symbols) {
        if (c.ok) c.fail("has no 'symbols' list");
        return;
    }
    std::set<std::string> seen;
    for (size_t i = 0; i < symbols->size(); ++i) {
        auto def = parseSymbol(fileName, (*symbols)[i], styles, seen, errors, i);
        if (def) out.push_back(std::move(def));
    }
}

void drawShapes(Graphics& g, const std::vector<GraphicsShape>& shapes) {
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
                g.drawRoundRect(s.rect.x, s.rect.y, s.rect.width, s.rect.height, 2 * s.radiusX,
                                2 * s.radiusY);
                break;
            case GraphicsShape::Kind::Ellipse:
                g.drawEllipse(s.rect.x, s.rect.y, s.rect.width, s.rect.height);
                break;
            case GraphicsShape::Kind::Path:
                if (s.closed)
                    g.drawPolygon(s.points);
                else
                    g.drawPolyline(s.points);
                break;
        }
    }
    g.endFill();
    g.noLine();
}

}  // namespace platform
