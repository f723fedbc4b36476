/*
 * Finds a catalogue picture by kind and number, first in the lists GameObj holds and then in a
 * file. cataloguePicture checks the number against the count for its kind, tries the list, and
 * otherwise loads the path built from the kind's prefix. A null result means that no picture could
 * be had.
 */
#include "shell/CataloguePictures.h"

#include "platform/core/Log.h"
#include "platform/media/PictureStore.h"
#include "platform/net/PictureLoader.h"
#include "state/GameObj.h"

namespace {

const std::vector<platform::SharedPixels>& listOf(CatalogueKind kind) {
    switch (kind) {
        case CatalogueKind::Patterns:
            return GameObj::_PatternArray;
        case CatalogueKind::Accessories:
            return GameObj::_AccessoryArray;
        case CatalogueKind::Prints:
            return GameObj::_PrintArray;
        case CatalogueKind::Textures:
            // Textures leave the switch and share the final return, which also serves a value
            // outside the enumerators.
            break;
    }
    return GameObj::_TextureArray;
}

}  // namespace

std::string cataloguePicturePath(CatalogueKind kind, int32_t n) {
    const char* prefix = "../Texture/Texture";
    switch (kind) {
        case CatalogueKind::Patterns:
            prefix = "../Patterns/Pattern";
            break;
        case CatalogueKind::Accessories:
            prefix = "../Accessories/accessory";
            break;
        case CatalogueKind::Prints:
            prefix = "../Prints/Print";
            break;
        case CatalogueKind::Textures:
            break;
    }
    // Prints with n = 7 give "../Prints/Print7.png".
    return prefix + std::to_string(n) + ".png";
}

int32_t cataloguePictureCount(CatalogueKind kind) {
    switch (kind) {
        case CatalogueKind::Patterns:
            return GameObj::patternCount;
        case CatalogueKind::Accessories:
            return GameObj::accessoryCount;
        case CatalogueKind::Prints:
            return GameObj::printCount;
        case CatalogueKind::Textures:
            break;
    }
    return GameObj::textureCount;
}

platform::SharedPixels cataloguePicture(CatalogueKind kind, int32_t n) {
    // Numbers run from 1 to the count inclusive.
    if (n < 1 || n > cataloguePictureCount(kind)) return nullptr;
    const auto& list = listOf(kind);
    // The number is the index itself, so slot 0 is not used here. A short list or a null slot
    // falls through to the file.
    if (size_t(n) < list.size() && list[size_t(n)]) return list[size_t(n)];
    auto path = platform::PictureLoader::resolvePath(cataloguePicturePath(kind, n));
    if (!path) return nullptr;
    // The loaded picture is not put into the GameObj list; the store is asked to keep it for the
    // run.
    auto picture = platform::PictureStore::shared().load(*path, platform::PictureStore::Keep::ForTheRun);
    if (!picture) {
        platform::logWarn("catalogue picture: ", picture.error());
        return nullptr;
    }
    return picture->pixels;
}
