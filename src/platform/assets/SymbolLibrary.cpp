// The symbol library (SymbolLibrary.h): its files read when first needed, one symbol at a time, the
// references between symbols checked, and instances made with their frames, children and pictures.
//
// Index
//   [SECTION] Library data
//   [SECTION] Class registry and nesting guard
//   [SECTION] Reading and checking symbols
//   [SECTION] Pictures and frames
//   [SECTION] Children and instances
//   [SECTION] Construction and loading
//   [SECTION] Lookup and creation
//   [SECTION] Classes bound to symbols
#include "platform/assets/SymbolLibrary.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "platform/assets/SymbolDefs.h"
#include "platform/assets/SymbolOutline.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/media/PictureStore.h"
#include "platform/storage/FileIo.h"

namespace platform {

//-------------------------------------------------------------------------------------------------
// [SECTION] Library data
//-------------------------------------------------------------------------------------------------

// A symbol of a loaded folder that has not been read yet: where its text is.
struct PendingSymbol {
    std::string file;
    std::shared_ptr<const std::string> text;  // the whole file
    size_t begin = 0, end = 0;
    size_t index = 0;  // in the file's list
};

struct SymbolLibraryData {
    std::map<std::string, std::shared_ptr<const SymbolDef>> symbols;
    // Symbols of loadFolder read on first use; the order is the files' own, for errors().
    std::map<std::string, PendingSymbol> pending;
    std::vector<std::string> pendingOrder;
    bool refsStale = false;                     // symbols were read since the last reference check
    std::map<std::string, std::string> failed;  // symbols that did not load -> their first error
    std::map<std::string, nlohmann::json> styles;
    std::vector<std::string> loadErrors;  // from parsing, kept across loads
    std::vector<std::string> refErrors;   // from the reference check, redone after each load
    std::vector<std::string> allErrors;
    std::string pictureRoot;
    // Made lazily, on the first instance of each symbol.
    std::map<std::string, std::shared_ptr<const std::vector<FrameDecl>>> frames;
    std::map<std::string, SharedPixels> pictures;  // null: could not be loaded (reported once)
};

namespace {

//-------------------------------------------------------------------------------------------------
// [SECTION] Class registry and nesting guard
//-------------------------------------------------------------------------------------------------

std::map<std::string, SymbolLibrary::Factory>& classRegistry() {
    static std::map<std::string, SymbolLibrary::Factory> registry;
    return registry;
}

std::string q(const std::string& s) {
    return "'" + s + "'";
}

// Nesting depth of instance creation; a symbol that contains itself stops here.
int gDepth = 0;
constexpr int kMaxDepth = 32;

//-------------------------------------------------------------------------------------------------
// [SECTION] Reading and checking symbols
//-------------------------------------------------------------------------------------------------

void addParsed(SymbolLibraryData& d, std::vector<std::shared_ptr<SymbolDef>>& defs);
bool parseJson(const std::string& fileName, std::string_view text, nlohmann::json& out,
               std::vector<std::string>& errors);

// Reads the pending symbol name, if there is one: it joins the symbols, or the failed ones with
// its errors logged.
void resolve(SymbolLibraryData& d, const std::string& name) {
    auto it = d.pending.find(name);
    if (it == d.pending.end()) return;
    PendingSymbol p = std::move(it->second);
    d.pending.erase(it);
    d.refsStale = true;
    size_t firstError = d.loadErrors.size();
    std::string_view text = std::string_view(*p.text).substr(p.begin, p.end - p.begin);
    std::vector<std::shared_ptr<SymbolDef>> defs;
    nlohmann::json entry;
    std::vector<std::string> jsonErrors;
    if (parseJson(p.file, text, entry, jsonErrors)) {
        if (auto def = parseSymbolEntry(p.file, entry, d.styles, p.index, d.loadErrors)) defs.push_back(def);
    } else {
        // The outline found the file well-formed, so only the text inside a string (its
        // encoding) can be at fault here; the whole file gives the message its real place.
        nlohmann::json whole;
        parseJson(p.file, *p.text, whole, d.loadErrors);
        if (d.loadErrors.size() == firstError) d.loadErrors.push_back(jsonErrors.front());
        auto broken = std::make_shared<SymbolDef>();
        broken->name = name;
        broken->file = p.file;
        broken->broken = true;
        broken->firstError = d.loadErrors[firstError];
        defs.push_back(broken);
    }
    addParsed(d, defs);
    for (size_t i = firstError; i < d.loadErrors.size(); ++i) logError(d.loadErrors[i]);
}

void resolveAll(SymbolLibraryData& d) {
    std::vector<std::string> order;
    order.swap(d.pendingOrder);
    for (auto& name : order) resolve(d, name);
}

void checkReferences(SymbolLibraryData& d) {
    resolveAll(d);
    d.refsStale = false;
    d.refErrors.clear();
    for (auto& [name, def] : d.symbols) {
        for (auto& f : def->frames) {
            for (auto& ch : f.children) {
                if (ch.kind != ChildDef::Kind::Symbol || d.symbols.count(ch.symbol)) continue;
                if (d.failed.count(ch.symbol))
                    d.refErrors.push_back(ch.where + ": symbol " + q(ch.symbol) + " did not load");
                else
                    d.refErrors.push_back(ch.where + ": unknown symbol " + q(ch.symbol));
            }
        }
    }
    // A symbol that contains itself, directly or through others, would nest forever.
    std::map<std::string, int> state;  // 1 = on the current path, 2 = done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        state[name] = 1;
        path.push_back(name);
        const SymbolDef& def = *d.symbols.at(name);
        std::set<std::string> refs;
        for (auto& f : def.frames)
            for (auto& ch : f.children)
                if (ch.kind == ChildDef::Kind::Symbol && d.symbols.count(ch.symbol)) refs.insert(ch.symbol);
        for (auto& r : refs) {
            if (state[r] == 1) {
                std::string chain;
                auto from = std::find(path.begin(), path.end(), r);
                for (auto it = from; it != path.end(); ++it) chain += *it + " -> ";
                d.refErrors.push_back(d.symbols.at(r)->file + ": symbol " + q(r) +
                                      " contains itself: " + chain + r);
            } else if (state[r] == 0) {
                visit(r);
            }
        }
        path.pop_back();
        state[name] = 2;
    };
    for (auto& [name, def] : d.symbols)
        if (state[name] == 0) visit(name);
    d.allErrors = d.loadErrors;
    d.allErrors.insert(d.allErrors.end(), d.refErrors.begin(), d.refErrors.end());
}

void addParsed(SymbolLibraryData& d, std::vector<std::shared_ptr<SymbolDef>>& defs) {
    for (auto& def : defs) {
        resolve(d, def->name);  // an earlier, not yet read definition comes first
        if (auto old = d.symbols.find(def->name); old != d.symbols.end()) {
            d.loadErrors.push_back(def->file + ": symbol " + q(def->name) + " is already defined in " +
                                   old->second->file + "; the first one is kept");
            continue;
        }
        if (def->broken) {
            d.failed.emplace(def->name, def->firstError);
            continue;
        }
        d.failed.erase(def->name);
        d.symbols.emplace(def->name, std::move(def));
    }
}

bool parseJson(const std::string& fileName, std::string_view text, nlohmann::json& out,
               std::vector<std::string>& errors) {
    try {
        out = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix; keep line and column.
        if (auto close = what.find("] "); what.rfind("[json.", 0) == 0 && close != std::string::npos)
            what = what.substr(close + 2);
        errors.push_back(fileName + ": not valid JSON: " + what);
        return false;
    }
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Pictures and frames
//-------------------------------------------------------------------------------------------------

DisplayObjectPtr makeChild(const std::shared_ptr<SymbolLibraryData>& d, const ChildDef& ch);
MovieClipPtr instantiate(const std::shared_ptr<SymbolLibraryData>& d, const std::string& name,
                         std::string* error);

SharedPixels loadPicture(SymbolLibraryData& d, const ChildDef& ch) {
    auto it = d.pictures.find(ch.picture.path);
    if (it != d.pictures.end()) return it->second;
    std::string file = (std::filesystem::path(d.pictureRoot) / ch.picture.path).lexically_normal().string();
    // Through the process's picture store: a catalogue picture the preload already decoded (a
    // thumbnail of the studio's strips) is shared, not decoded again.
    auto picture = PictureStore::shared().load(file, PictureStore::Keep::ForTheRun);
    SharedPixels shared;
    if (picture)
        shared = picture->pixels;
    else
        logError(ch.where, ": cannot load picture ", q(ch.picture.path), ": ", picture.error());
    d.pictures.emplace(ch.picture.path, shared);
    return shared;
}

std::shared_ptr<const std::vector<FrameDecl>> framesOf(const std::shared_ptr<SymbolLibraryData>& d,
                                                       const SymbolDef& def) {
    auto it = d->frames.find(def.name);
    if (it != d->frames.end()) return it->second;
    auto decls = std::make_shared<std::vector<FrameDecl>>();
    std::weak_ptr<SymbolLibraryData> weak = d;
    for (const FrameDef& f : def.frames) {
        FrameDecl decl;
        decl.label = f.label;
        if (!f.art.empty()) {
            auto art = std::make_shared<const std::vector<GraphicsShape>>(f.art);
            decl.drawGraphics = [art](Graphics& g) { drawShapes(g, *art); };
        }
        for (const ChildDef& ch : f.children) {
            FrameChild fc;
            fc.name = ch.name;
            fc.transform = ch.transform;
            if (ch.kind == ChildDef::Kind::Picture && (ch.picture.width >= 0 || ch.picture.height >= 0)) {
                // The wanted size is a scale beneath the child's own transform, so the node stays
                // a plain Bitmap.
                SharedPixels px = loadPicture(*d, ch);
                if (px && px->width > 0 && px->height > 0) {
                    double sx = ch.picture.width >= 0 ? ch.picture.width / px->width : 1;
                    double sy = ch.picture.height >= 0 ? ch.picture.height / px->height : 1;
                    fc.transform = Matrix{sx, 0, 0, sy, 0, 0}.then(ch.transform);
                }
            }
            fc.alpha = ch.alpha;
            fc.visible = ch.visible;
            fc.colorTransform = ch.colorTransform;
            // The definition outlives the closure as long as the library does; a clip that
            // outlives its library makes empty holders instead of touching freed data.
            const ChildDef* chp = &ch;
            std::shared_ptr<const SymbolDef> keep = d->symbols.at(def.name);
            fc.make = [weak, chp, keep]() -> DisplayObjectPtr {
                auto lib = weak.lock();
                if (!lib) {
                    auto s = std::make_shared<Sprite>();
                    s->setName(chp->name);
                    return s;
                }
                return makeChild(lib, *chp);
            };
            decl.children.push_back(std::move(fc));
        }
        decls->push_back(std::move(decl));
    }
    d->frames.emplace(def.name, decls);
    return decls;
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Children and instances
//-------------------------------------------------------------------------------------------------

void applyMask(DisplayObject& node, const std::string& maskName) {
    // The mask is an earlier sibling on the same frame, so it is there when this node arrives.
    node.addEventListener(Event::ADDED, [&node, maskName](Event& e) {
        if (e.targetObject() != &node || !node.parent()) return;
        auto mask = node.parent()->getChildByName(maskName);
        if (mask)
            node.setMask(mask);
        else
            logError("mask ", q(maskName), " of ", q(node.name()), " is not on the frame");
    });
}

DisplayObjectPtr makeChild(const std::shared_ptr<SymbolLibraryData>& d, const ChildDef& ch) {
    DisplayObjectPtr node;
    switch (ch.kind) {
        case ChildDef::Kind::Holder:
            node = std::make_shared<Sprite>();
            break;
        case ChildDef::Kind::Symbol: {
            std::string error;
            MovieClipPtr clip = instantiate(d, ch.symbol, &error);
            if (!clip) {
                logError(ch.where, ": ", error);
                clip = std::make_shared<MovieClip>();
            } else if (!ch.startFrame.empty()) {
                bool number = std::all_of(ch.startFrame.begin(), ch.startFrame.end(),
                                          [](unsigned char c) { return std::isdigit(c) != 0; });
                if (number)
                    clip->gotoAndStop(std::stoi(ch.startFrame));
                else if (clip->frameOfLabel(ch.startFrame) > 0)
                    clip->gotoAndStop(ch.startFrame);
                else
                    logError(ch.where, ": symbol ", q(ch.symbol), " has no frame label ", q(ch.startFrame));
            }
            if (ch.play) {
                if (*ch.play)
                    clip->play();
                else
                    clip->stop();
            }
            node = clip;
            break;
        }
        case ChildDef::Kind::Text: {
            auto tf = std::make_shared<TextField>();
            const TextDef& t = ch.text;
            tf->setFormat(t.format);
            tf->setMultiline(t.multiline);
            tf->setWordWrap(t.wordWrap);
            tf->setType(t.input ? TextFieldType::Input : TextFieldType::Dynamic);
            tf->setDisplayAsPassword(t.password);
            tf->setSelectable(t.selectable);
            tf->setMaxChars(t.maxChars);
            if (t.background) tf->setBackground(true, *t.background);
            if (t.border) tf->setBorder(true, *t.border);
            tf->setWidth(t.width);
            tf->setHeight(t.height);
            tf->setAutoSize(t.autoSize);
            if (t.html)
                tf->setHtmlText(t.text);
            else
                tf->setText(t.text);
            node = tf;
            break;
        }
        case ChildDef::Kind::Shape: {
            auto shape = std::make_shared<Shape>();
            drawShapes(shape->graphics(), ch.shapes);
            node = shape;
            break;
        }
        case ChildDef::Kind::Picture: {
            SharedPixels px = loadPicture(*d, ch);
            if (!px) px = std::make_shared<const PixelBuffer>();
            node = std::make_shared<Bitmap>(std::make_shared<BitmapData>(px), ch.picture.smoothing);
            break;
        }
    }
    node->setName(ch.name);
    if (ch.mouseEnabled) node->setMouseEnabled(*ch.mouseEnabled);
    if (ch.mouseChildren)
        if (auto* c = node->asContainer()) c->setMouseChildren(*ch.mouseChildren);
    if (ch.buttonMode)
        if (auto* s = dynamic_cast<Sprite*>(node.get())) s->buttonMode = true;
    if (!ch.mask.empty()) applyMask(*node, ch.mask);
    return node;
}

Status fillFromDef(const std::shared_ptr<SymbolLibraryData>& d, MovieClip& clip, const std::string& name) {
    resolve(*d, name);
    auto it = d->symbols.find(name);
    if (it == d->symbols.end()) {
        auto f = d->failed.find(name);
        if (f != d->failed.end()) return Error{"symbol " + q(name) + " did not load: " + f->second};
        return Error{"no symbol " + q(name) + " in the library"};
    }
    // A constructor's bindSymbol may still be waiting for the clip's first "added".
    clip.cancelPendingBind();
    if (gDepth >= kMaxDepth)
        return Error{"symbol " + q(name) + " is nested too deeply (does it contain itself?)"};
    ++gDepth;
    const SymbolDef& def = *it->second;
    auto decls = framesOf(d, def);
    clip.setSymbolName(name);
    clip.setFrames(*decls);
    if (def.play)
        clip.play();
    else
        clip.stop();
    --gDepth;
    return Status::success();
}

MovieClipPtr instantiate(const std::shared_ptr<SymbolLibraryData>& d, const std::string& name,
                         std::string* error) {
    resolve(*d, name);
    if (!d->symbols.count(name)) {
        Status s = fillFromDef(d, *std::make_shared<MovieClip>(), name);  // for its message
        if (error) *error = s.error();
        return nullptr;
    }
    MovieClipPtr clip;
    auto& reg = classRegistry();
    if (auto f = reg.find(name); f != reg.end() && f->second) clip = f->second();
    if (!clip) clip = std::make_shared<MovieClip>();
    Status s = fillFromDef(d, *clip, name);
    if (!s) {
        if (error) *error = s.error();
        return nullptr;
    }
    return clip;
}

}  // namespace

//-------------------------------------------------------------------------------------------------
// [SECTION] Construction and loading
//-------------------------------------------------------------------------------------------------

SymbolLibrary::SymbolLibrary() : data_(std::make_shared<SymbolLibraryData>()) {}
SymbolLibrary::~SymbolLibrary() {
    if (currentOrNull() == this) setCurrent(nullptr);
}

SymbolLibrary& SymbolLibrary::installedFallback() {
    static SymbolLibrary empty;
    return empty;
}

void SymbolLibrary::setPictureRoot(const std::string& dir) {
    data_->pictureRoot = dir;
}

Status SymbolLibrary::loadFolder(const std::string& appDir) {
    namespace fs = std::filesystem;
    setPictureRoot(appDir);
    fs::path dir = fs::path(appDir) / "symbols";
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    if (ec) return Error{"cannot read the symbol folder " + dir.string() + ": " + ec.message()};
    std::sort(files.begin(), files.end());

    // Styles first, from every file, so that any file may use any style. A well-formed file is
    // only outlined: its symbols are read when first asked for. Any other file is read in full
    // now, so that its errors are reported as they stand.
    size_t firstError = data_->loadErrors.size();
    struct Loaded {
        std::string shown;
        nlohmann::json root;  // a file read in full
        std::shared_ptr<const std::string> text;
        std::optional<SymbolOutline> outline;
    };
    std::vector<Loaded> loaded;
    for (auto& p : files) {
        Loaded f;
        f.shown = "symbols/" + p.filename().string();
        auto text = fileio::readAll(p.string(), FileKind::Symbols);
        if (!text) {
            data_->loadErrors.push_back(f.shown + ": cannot be read: " + text.error());
            continue;
        }
        f.text = std::make_shared<const std::string>(std::move(*text));
        f.outline = outlineSymbolFile(*f.text);
        nlohmann::json styles;
        if (f.outline && !f.outline->styles.empty() &&
            !parseJson(f.shown, f.outline->styles, styles, data_->loadErrors))
            f.outline.reset();  // cannot happen for a file the outline accepted; read it in full
        if (f.outline) {
            if (!styles.is_null())
                collectStyles(f.shown, nlohmann::json{{"styles", std::move(styles)}}, data_->styles,
                              data_->loadErrors);
        } else {
            if (!parseJson(f.shown, *f.text, f.root, data_->loadErrors)) continue;
            collectStyles(f.shown, f.root, data_->styles, data_->loadErrors);
        }
        loaded.push_back(std::move(f));
    }
    for (auto& f : loaded) {
        if (!f.outline) {
            std::vector<std::shared_ptr<SymbolDef>> defs;
            parseSymbolFile(f.shown, f.root, data_->styles, defs, data_->loadErrors);
            addParsed(*data_, defs);
            continue;
        }
        for (size_t i = 0; i < f.outline->symbols.size(); ++i) {
            auto& e = f.outline->symbols[i];
            resolve(*data_, e.name);  // an earlier file's definition comes first
            if (auto old = data_->symbols.find(e.name); old != data_->symbols.end()) {
                data_->loadErrors.push_back(f.shown + ": symbol " + q(e.name) + " is already defined in " +
                                            old->second->file + "; the first one is kept");
                continue;
            }
            data_->pending[e.name] = PendingSymbol{f.shown, f.text, e.begin, e.end, i};
            data_->pendingOrder.push_back(e.name);
        }
    }
    // References are checked when all errors are asked for (errors()); an instance whose child
    // names an unknown symbol logs it when it is made.
    data_->refsStale = true;
    for (size_t i = firstError; i < data_->loadErrors.size(); ++i) logError(data_->loadErrors[i]);
    data_->allErrors = data_->loadErrors;
    return Status::success();
}

Status SymbolLibrary::loadText(const std::string& fileName, const std::string& jsonText) {
    size_t firstError = data_->loadErrors.size();
    nlohmann::json root;
    if (parseJson(fileName, jsonText, root, data_->loadErrors)) {
        collectStyles(fileName, root, data_->styles, data_->loadErrors);
        std::vector<std::shared_ptr<SymbolDef>> defs;
        parseSymbolFile(fileName, root, data_->styles, defs, data_->loadErrors);
        addParsed(*data_, defs);
    }
    checkReferences(*data_);
    if (data_->loadErrors.size() > firstError) return Error{data_->loadErrors[firstError]};
    return Status::success();
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Lookup and creation
//-------------------------------------------------------------------------------------------------

const std::vector<std::string>& SymbolLibrary::errors() const {
    // Every symbol is read now, so the list is complete.
    if (data_->refsStale || !data_->pending.empty()) checkReferences(*data_);
    return data_->allErrors;
}

bool SymbolLibrary::has(const std::string& name) const {
    resolve(*data_, name);
    return data_->symbols.count(name) > 0;
}

std::vector<std::string> SymbolLibrary::symbolNames() const {
    resolveAll(*data_);
    std::vector<std::string> out;
    for (auto& [name, def] : data_->symbols) out.push_back(name);
    return out;
}

Result<MovieClipPtr> SymbolLibrary::tryCreate(const std::string& name) const {
    std::string error;
    MovieClipPtr clip = instantiate(data_, name, &error);
    if (!clip) return Error{error};
    return clip;
}

MovieClipPtr SymbolLibrary::create(const std::string& name) const {
    auto r = tryCreate(name);
    if (r) return r.value();
    logError(r.error());
    auto clip = std::make_shared<MovieClip>();
    clip->setName(name);
    return clip;
}

Status SymbolLibrary::fill(MovieClip& clip, const std::string& name) const {
    return fillFromDef(data_, clip, name);
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Classes bound to symbols
//-------------------------------------------------------------------------------------------------

void SymbolLibrary::registerClass(const std::string& symbolName, Factory factory) {
    classRegistry()[symbolName] = std::move(factory);
}
void SymbolLibrary::unregisterClass(const std::string& symbolName) {
    classRegistry().erase(symbolName);
}

}  // namespace platform
