/*
 * Puts one garment design on a stage from a JSON fixture. showDesign() wraps build(), which picks
 * the garment kind, sets the studio links and game state, adds the design object, and then places
 * layers through that object's own setSelected methods and transform tool. The order matters: the
 * design object reads the links while it is being added to its parent, and its tool exists only
 * after that. Bad input comes back as an Error, returned directly or made from an exception.
 */
#include "studio/design/DesignViewer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/media/ImageCodec.h"
#include "platform/storage/FileIo.h"
#include "state/GameObj.h"
#include "studio/StudioLinks.h"
#include "studio/design/GarmentClass.h"
#include "studio/design/GarmentKinds.h"
#include "studio/ingame/IngameStatics.h"

using namespace platform;
using json = nlohmann::json;

namespace {

// A dress with every kind of layer: what the viewer shows without a fixture file.
const char* kDefaultDesign = R"({
  "cut": 1, "color": "#7fb7e6",
  "pattern": {"id": 4, "dy": 40},
  "print": {"id": 9, "scale": 0.6, "dy": -30},
  "texture": {"id": 6, "dy": 120},
  "accessories": [
    {"id": 3, "scale": 0.45, "rotation": 25, "dx": -60, "dy": -90},
    {"id": 11, "scale": 0.35, "rotation": -15, "dx": 70, "dy": 60}
  ]
})";

// Both "#7fb7e6" and "7fb7e6" give 0x7FB7E6. A value that is not a string, or text with no hex
// number at its start, throws, and showDesign() turns that into its message.
uint32_t colourOf(const json& v) {
    std::string s = v.get<std::string>();
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    return uint32_t(std::stoul(s, nullptr, 16));
}

// Picture n of a catalogue into the preloaded list, as the shell's preload would have put it.
bool loadPicture(std::vector<SharedPixels>& list, const std::string& path, int n) {
    // The number comes from the fixture and sizes the list below, so it is bounded first. Picture
    // n sits at index n: id 11 needs 12 slots, and the slots skipped over stay null, which reads
    // as not loaded.
    if (n <= 0 || n > 1000) return false;
    if (int(list.size()) <= n) list.resize(size_t(n) + 1);
    if (list[size_t(n)]) return true;
    auto read = fileio::readRegular(path, FileKind::Picture);
    if (read.problem != fileio::ReadProblem::none) return false;
    std::vector<uint8_t> bytes(read.bytes.begin(), read.bytes.end());
    auto decoded = decodeImage(bytes);
    if (!decoded) return false;
    list[size_t(n)] = std::make_shared<const PixelBuffer>(std::move(decoded.value()));
    return true;
}

}  // namespace

namespace {

// An error part-way does not undo earlier steps: the canvas and the layers already placed stay on
// the stage.
Status build(Stage& stage, const std::string& frame, const std::string& designFile,
             const std::string& appDir) {
    const GarmentKind* kind = nullptr;
    // A frame of digits is a slot number. One with three or more digits is passed on as slot 0,
    // which keeps stoi from overflowing on a long one.
    if (!frame.empty() &&
        std::all_of(frame.begin(), frame.end(), [](unsigned char c) { return std::isdigit(c); }))
        kind = garmentKindOfSlot(frame.size() < 3 ? std::stoi(frame) : 0);
    else
        kind = garmentKindOf(frame.empty() ? "dress" : frame);
    if (!kind) return Error{"myDress has no garment kind '" + frame + "' (1 to 11 or a kind word)"};

    std::string text = kDefaultDesign;
    if (!designFile.empty()) {
        auto read = fileio::readAll(designFile, FileKind::Small);
        if (!read) return Error{"no design fixture " + designFile + ": " + read.error()};
        text = std::move(read.value());
    }
    // With exceptions switched off, broken JSON gives a discarded value, which fails the object
    // test below just as an array or a number does.
    json design = json::parse(text, nullptr, false);
    if (!design.is_object()) return Error{"the design fixture is not a JSON object"};

    // Static because setCurrent() is given its address and the design object still asks for the
    // current links after this function returns.
    static PlainStudioLinks links;
    links.previous = kind->screenId;
    // Slots 1 to 11 index the list directly, hence 12 entries. The cut is held within the kind's
    // range: with 5 cuts, 9 becomes 5 and 0 becomes 1.
    links.cuts.assign(12, 1);
    links.cuts[size_t(kind->slot)] = std::clamp(design.value("cut", 1), 1, int(kind->count));
    StudioLinks::setCurrent(&links);
    GameObj::GameMode = "Challenge";  // a look at the art: no order to score against
    // Layers are placed at price 0 below, yet a pattern still costs kPatternExtra, and place()
    // stops at the coin popup when canAfford() refuses.
    GameObj::totalCoins = 1000000;
    GarmentLedger::startDesign();

    auto canvas = std::make_shared<Sprite>();
    canvas->setName("container");
    canvas->graphics().beginFill(0xeef1f5);
    canvas->graphics().drawRect(-384, -512, 768, 1024);
    canvas->graphics().endFill();
    canvas->setPosition(384, 500);
    stage.addChild(canvas);
    auto dress = std::make_shared<GarmentClass>();
    // Adding the object runs its set-up, which chooses the garment art and creates fts. The size
    // below can be measured only after this.
    canvas->addChild(dress);
    double h = dress->height(), w = dress->width();
    // The smaller ratio wins so that both sides fit: a dress 400 wide and 300 high gets min(600 /
    // 300, 620 / 400) = 1.55.
    double scale = std::min(h > 0 ? 600 / h : 1, w > 0 ? 620 / w : 1);
    dress->setScale(scale);

    const std::string root = appDir + "/..";
    struct Kind {
        const char* key;
        const char* holder;
        std::vector<SharedPixels>* list;
        const char* path;
        double scale;
        void (GarmentClass::*place)(const ContainerPtr&, int, double, double, double, double,
                                    const std::string&, int);
    };
    const Kind kinds[] = {
        {"pattern", "Pattern", &GameObj::_PatternArray, "/Patterns/Pattern", 0.6,
         &GarmentClass::setSelectedPattern},
        {"print", "Prints", &GameObj::_PrintArray, "/Prints/Print", 0.5, &GarmentClass::setSelectedPrint},
        {"texture", "Textures", &GameObj::_TextureArray, "/Texture/Texture", 0.6,
         &GarmentClass::setSelectedTexture},
        {"accessories", "Accessories", &GameObj::_AccessoryArray, "/Accessories/accessory", 0.3,
         &GarmentClass::setSelectedAccessory},
    };
    // Places one layer, then adjusts it through the tool. This works because placing a layer also
    // activates it, so the tool's current target is the new holder.
    auto apply = [&](const Kind& k, const json& layer, int index) -> Status {
        int id = layer.value("id", 1);
        // The picture goes into the same list that place() looks in, so id 4 of the patterns is
        // read from Patterns/Pattern4.png beside the application folder and then found by its
        // number.
        if (!loadPicture(*k.list, root + k.path + std::to_string(id) + ".png", id))
            return Error{std::string("no ") + k.key + " picture " + std::to_string(id)};
        auto holder = std::make_shared<Sprite>();
        holder->setName(std::string(k.holder) + std::to_string(index));
        (dress.get()->*k.place)(holder, id, k.scale, k.scale, 0, 0, "viewer", 0);
        auto& tool = *dress->fts;
        if (layer.contains("scale")) tool.setScale(layer["scale"].get<double>());
        if (layer.contains("rotation")) tool.setRotateDeg(layer["rotation"].get<double>());
        // The stored position is read after the scale and the turn, so dx and dy are added to
        // wherever those left the layer.
        tool.setPos(tool.storedX() + layer.value("dx", 0.0), tool.storedY() + layer.value("dy", 0.0));
        return Status::success();
    };
    {
        if (design.contains("patternColor")) {
            // showColor decides what setBaseColor() tints: "pattern" means the pattern container.
            // It must be cleared before the garment's own colour is set, or that colour would land
            // on the pattern too.
            IngameStatics::showColor = "pattern";
            dress->setBaseColor(colourOf(design["patternColor"]), 0);
        }
        IngameStatics::showColor.clear();
        if (design.contains("color")) dress->setBaseColor(colourOf(design["color"]), 0);
        // Layers go on in the order of the table, whatever their order in the fixture.
        for (const Kind& k : kinds) {
            if (!design.contains(k.key)) continue;
            const json& v = design[k.key];
            if (v.is_array()) {
                for (size_t i = 0; i < v.size(); ++i)
                    if (Status s = apply(k, v[i], int(i) + 1); !s) return s;
            } else if (Status s = apply(k, v, 1); !s) {
                return s;
            }
        }
    }
    return Status::success();
}

}  // namespace

Status showDesign(Stage& stage, const std::string& frame, const std::string& designFile,
                  const std::string& appDir) {
    // The fixture is read with the JSON library's checked accessors; a value of the wrong kind
    // ends the viewer with its message instead of a crash.
    try {
        return build(stage, frame, designFile, appDir);
    } catch (const std::exception& e) {
        return Error{std::string("the design fixture has a bad value: ") + e.what()};
    }
}
