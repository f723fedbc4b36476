#pragma once
// The parsed form of the symbol files, shared by the parser (SymbolFormat.cpp) and the library
// that makes instances from it (SymbolLibrary.cpp). Not for game code.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Geom.h"
#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"

namespace platform {

struct TextDef {
    TextFormat format;
    std::string text;
    bool html = false;
    bool multiline = false;
    bool wordWrap = false;
    bool input = false;
    bool password = false;
    bool selectable = true;
    AutoSize autoSize = AutoSize::None;
    int maxChars = 0;
    double width = 100, height = 20;
    std::optional<uint32_t> background;
    std::optional<uint32_t> border;
};

struct PictureDef {
    std::string path;                // relative to the application folder
    double width = -1, height = -1;  // < 0: the picture's own size
    bool smoothing = true;
};

struct ChildDef {
    enum class Kind { Holder, Symbol, Text, Shape, Picture };
    Kind kind = Kind::Holder;
    std::string name;
    std::string where;  // "symbols/x.json: symbol 'S' frame 2 child 'c'", for messages

    std::string symbol;                 // Kind::Symbol
    std::string startFrame;             // Kind::Symbol: number or label to stop at; empty: frame 1
    std::optional<bool> play;           // Kind::Symbol: overrides the symbol's own setting
    TextDef text;                       // Kind::Text
    std::vector<GraphicsShape> shapes;  // Kind::Shape, and the holder's own art
    PictureDef picture;                 // Kind::Picture

    Matrix transform;
    double alpha = 1;
    bool visible = true;
    ColorTransform colorTransform;
    std::string mask;  // name of an earlier sibling in the same frame
    std::optional<bool> mouseEnabled;
    std::optional<bool> mouseChildren;
    bool buttonMode = false;
};

struct FrameDef {
    std::string label;
    std::vector<GraphicsShape> art;  // drawn beneath the children
    std::vector<ChildDef> children;  // bottom to top
};

struct SymbolDef {
    std::string name;
    std::string file;
    bool play = false;
    bool broken = false;     // had errors: listed, but never instantiated
    std::string firstError;  // of a broken symbol: why
    std::vector<FrameDef> frames;
};

// Parses one symbol file. Every symbol whose name could be read goes to out (marked broken when
// it had errors); every problem is appended to errors,
// prefixed with fileName and the item. styles holds the text styles known so far (name ->
// style object); the file's own styles are added to it first.
void parseSymbolFile(const std::string& fileName, const nlohmann::json& root,
                     std::map<std::string, nlohmann::json>& styles,
                     std::vector<std::shared_ptr<SymbolDef>>& out, std::vector<std::string>& errors);

// Parses one symbol of a file's 'symbols' list (index counts from 0, for messages), as
// parseSymbolFile does for each; null when not even its name could be read.
std::shared_ptr<SymbolDef> parseSymbolEntry(const std::string& fileName, const nlohmann::json& entry,
                                            const std::map<std::string, nlohmann::json>& styles, size_t index,
                                            std::vector<std::string>& errors);

// The text styles of a file, added to styles (duplicates are errors).
void collectStyles(const std::string& fileName, const nlohmann::json& root,
                   std::map<std::string, nlohmann::json>& styles, std::vector<std::string>& errors);

// Replays parsed shapes into a Graphics.
void drawShapes(Graphics& g, const std::vector<GraphicsShape>& shapes);

}  // namespace platform
