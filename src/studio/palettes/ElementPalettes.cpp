/*
 * Configures four palettes on top of ElementPalette: each constructor pairs strip settings with a
 * task, and the settings functions adjust the shared defaults for row position, arrow pair and
 * grid. The pattern and print palettes hold a weak link to the palette beneath them and hand
 * enableFold() a lookup for its strip. The link can be set before or after init(), since it is
 * read only when a fold or page reset needs it.
 */
#include "studio/palettes/ElementPalettes.h"

#include "state/GameObj.h"
#include "studio/palettes/ColorPalette.h"

using strip::Catalogue;
using strip::LockTable;

// ---- Pattern

namespace {

StripSettings patternSettings(const PaletteContext& ctx) {
    return elementStripSettings(ctx, Catalogue::Patterns, GameObj::patternCount, "pattern",
                                "PatternThumbnail", LockTable::Cities, 70);
}

StripSettings printSettings(const PaletteContext& ctx) {
    StripSettings s = elementStripSettings(ctx, Catalogue::Prints, GameObj::printCount, "print",
                                           "PrintThumbnail", LockTable::CitiesAndFashionShow, 52);
    // The texture row's holder is at 222, which puts it 139 below this one.
    s.lineHolderY = 83;
    return s;
}

StripSettings textureSettings(const PaletteContext& ctx) {
    StripSettings s = elementStripSettings(ctx, Catalogue::Textures, GameObj::textureCount, "texture",
                                           "TextureThumbnail", LockTable::CitiesAndFashionShow, 52);
    // The main arrows page the print row on the same panel, so this strip needs the second pair to
    // page on its own.
    s.pair = strip::ArrowPair::Second;
    // The sum is 222 for the row's holder and 167 for its mask. Both contain the same 135, so a
    // change to the row distance has to be made in both lines.
    s.lineHolderY = 82 + 135 + 5;
    s.maskY = 52 + 135 - 20;
    return s;
}

StripSettings accessorySettings(const PaletteContext& ctx) {
    StripSettings s = elementStripSettings(ctx, Catalogue::Accessories, GameObj::accessoryCount, "accessory",
                                           "AccessoryThumbnail", LockTable::Cities, 70);
    s.hasGrid = true;
    s.singlePlacement = PanelPlacement{180, 100};
    s.gridPlacement = PanelPlacement{130, 168};
    // The grid lists every row of the table, the single line the catalogue's count.
    sqlconnect* sql = ctx.sql;
    // The form is examined at each call, so the row count follows a switch between grid and single
    // line. The grid asks the table for its count, while the line uses the fixed one.
    s.rows = [sql](strip::Form form) {
        if (!sql) return std::vector<strip::CatalogueRow>{};
        int count = form == strip::Form::Grid ? strip::rowCount(*sql, Catalogue::Accessories)
                                              : int(GameObj::accessoryCount);
        return strip::elementRows(*sql, Catalogue::Accessories, count);
    };
    return s;
}

}  // namespace

PatternClass::PatternClass(PaletteContext ctx)
    : ElementPalette(ctx, patternSettings(ctx),
                     {studio_cmd::APPLY_PATTERN_TO_GARMENT, "patternNum", "Pattern"}, false) {}

void PatternClass::setColorPalette(std::weak_ptr<ColorPalette> palette) {
    colorPalette_ = std::move(palette);
}

void PatternClass::init() {
    ElementPalette::init();
    // The colour line is read at each fold: the decorating screen builds it after this strip.
    enableFold([this]() -> std::shared_ptr<ThumbnailStrip> {
        auto palette = colorPalette_.lock();
        return palette ? palette->strip() : nullptr;
    });
}

// ---- Print and texture

TextureClass::TextureClass(PaletteContext ctx)
    : ElementPalette(ctx, textureSettings(ctx),
                     {studio_cmd::APPLY_TEXTURE_TO_GARMENT, "textureNum", "Textures"}, false) {}

void TextureClass::init() {
    ElementPalette::init();
    // Shows the toggle in its unfolded look, as both rows are visible at opening. This class does
    // not listen to it; the print palette does the folding.
    if (ctx_.parts.toggle) ctx_.parts.toggle->setScaleY(-1);
}

PrintClass::PrintClass(PaletteContext ctx)
    : ElementPalette(ctx, printSettings(ctx), {studio_cmd::APPLY_PRINT_TO_GARMENT, "printNum", "Prints"},
                     false) {}

void PrintClass::setTexture(std::weak_ptr<TextureClass> texture) {
    texture_ = std::move(texture);
}

void PrintClass::init() {
    ElementPalette::init();
    // The texture row is read at each fold: the decorating screen builds it after this strip.
    enableFold([this]() -> std::shared_ptr<ThumbnailStrip> {
        auto texture = texture_.lock();
        return texture ? texture->strip() : nullptr;
    });
    if (ctx_.parts.alignOtherButtons) ctx_.parts.alignOtherButtons();
}

// ---- Accessory

int AccessoryClass::accessoryCount = 0;

AccessoryClass::AccessoryClass(PaletteContext ctx)
    : ElementPalette(ctx, accessorySettings(ctx),
                     {studio_cmd::APPLY_ACCESSORY_TO_GARMENT, "accessoryNum", "Accessories"}, true) {}

// The counter goes up before it is used, so after a reset to 0 the nodes are "acc1", "acc2" and so
// on. It is static, so reopening the palette continues the numbering and does not repeat a name.
platform::MovieClipPtr AccessoryClass::newLayer() {
    auto node = ElementPalette::newLayer();
    node->setName("acc" + std::to_string(++accessoryCount));
    return node;
}
