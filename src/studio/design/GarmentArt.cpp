#include "studio/design/GarmentArt.h"

#include <fstream>
#include <iterator>
#include <string>

#include "platform/assets/SymbolLibrary.h"
#include "platform/core/BuildInfo.h"
#include "platform/storage/Files.h"
#include "studio/design/GarmentKinds.h"

using namespace platform;

Status ensureGarmentArt() {
    SymbolLibrary& lib = SymbolLibrary::current();
    if (lib.has(kGarmentKinds.front().cutSymbol)) return Status::success();
    std::string text;
    if (Files* files = Files::currentOrNull()) {
        auto read = files->readText(Root::App, kGarmentArtFile);
        if (!read) return Error{"garment art: " + read.error()};
        text = std::move(read.value());
    } else {
        // Tests and tools without an installed file system read the build's application folder.
        std::ifstream in(std::string(build::kAppDir) + "/" + kGarmentArtFile, std::ios::binary);
        if (!in) return Error{std::string("garment art: no ") + kGarmentArtFile + " in " + build::kAppDir};
        text.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return lib.loadText(kGarmentArtFile, text);
}
