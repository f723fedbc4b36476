/*
 * Loads the garment cut art into the current symbol library on first need, from the installed
 * application folder or, with no file system installed, from the build's folder. A failed read
 * returns an Error and adds nothing, so a later call tries again.
 */
#include "studio/design/GarmentArt.h"

#include <string>

#include "platform/assets/SymbolLibrary.h"
#include "platform/core/BuildInfo.h"
#include "platform/storage/Files.h"
#include "studio/design/GarmentKinds.h"

using namespace platform;

Status ensureGarmentArt() {
    SymbolLibrary& lib = SymbolLibrary::current();
    // One symbol stands for the whole file, since its text is loaded in a single call.
    if (lib.has(kGarmentKinds.front().cutSymbol)) return Status::success();
    std::string text;
    if (Files* files = Files::currentOrNull()) {
        auto read = files->readText(Root::App, kGarmentArtFile, FileKind::Symbols);
        if (!read) return Error{"garment art: " + read.error()};
        text = std::move(read.value());
    } else {
        // Tests and tools without an installed file system read the build's application folder.
        auto read = fileio::readAll(std::string(build::kAppDir) + "/" + kGarmentArtFile, FileKind::Symbols);
        if (!read)
            return Error{std::string("garment art: ") + kGarmentArtFile + " in " + build::kAppDir + ": " +
                         read.error()};
        text = std::move(read.value());
    }
    return lib.loadText(kGarmentArtFile, text);
}
