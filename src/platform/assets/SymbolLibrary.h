#pragma once
// The symbol library: every named piece of screen art, from the JSON files in
// <application folder>/symbols/ (format: assets/README.md). A symbol has frames (numbered from
// 1, optionally labelled), vector placeholder art per frame and named children per frame:
// instances of other symbols, text fields, shapes, pictures from the application folder and
// empty holders. The host loads the library once and installs it as current(); game classes
// get their art with create() or bindSymbol() (Bind.h) and find placed children by name.
//
// Bad input never throws: a malformed file, an unknown symbol reference or a bad value is an
// error naming the file and the item; the rest of the library still loads, and asking for a
// symbol that did not load gives an empty clip and a log line.
//
// The files of a folder are outlined at start and each symbol is read on first use, so start-up
// pays only for the art it shows; a malformed file is read in full at once. errors() reads
// everything that is left and checks the references, so it always gives the complete list.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Installed.h"
#include "platform/core/Result.h"
#include "platform/display/MovieClip.h"

namespace platform {

struct SymbolDef;
struct SymbolLibraryData;

class SymbolLibrary : public Installed<SymbolLibrary> {
  public:
    SymbolLibrary();
    ~SymbolLibrary();
    SymbolLibrary(const SymbolLibrary&) = delete;
    SymbolLibrary& operator=(const SymbolLibrary&) = delete;

    // Without an installed library, current() is an empty one (every lookup a clear error).
    static SymbolLibrary& installedFallback();

    // Takes every *.json file of <appDir>/symbols/ in name order (a symbol defined twice: the
    // first file's wins). Pictures are later resolved against appDir. Fails only when the folder
    // cannot be read; errors inside files are kept in errors() and logged (those inside one
    // symbol when it is first read) while everything else loads.
    Status loadFolder(const std::string& appDir);
    // Adds the symbols of one file's text; fileName is what error messages call it. Reference
    // checks run again over the whole library afterwards.
    Status loadText(const std::string& fileName, const std::string& jsonText);
    // Where picture paths are resolved (the application folder).
    void setPictureRoot(const std::string& dir);

    const std::vector<std::string>& errors() const;
    bool has(const std::string& name) const;
    std::vector<std::string> symbolNames() const;

    // A new instance of the symbol, positioned at frame 1 (playing only when the symbol says
    // so). A class registered for the name (registerClass) makes the instance.
    Result<MovieClipPtr> tryCreate(const std::string& name) const;
    // As tryCreate, but a missing symbol gives an empty clip named after it, with an error log.
    MovieClipPtr create(const std::string& name) const;
    template <typename T>
    std::shared_ptr<T> createAs(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(create(name));
    }

    // Fills an existing clip with the symbol's frames (what bindSymbol does).
    Status fill(MovieClip& clip, const std::string& name) const;

    // Game classes bound to a symbol name: every instance of that symbol, nested ones included,
    // is made by the factory and then given the symbol's frames. Process-wide.
    using Factory = std::function<MovieClipPtr()>;
    static void registerClass(const std::string& symbolName, Factory factory);
    static void unregisterClass(const std::string& symbolName);

  private:
    std::shared_ptr<SymbolLibraryData> data_;
};

}  // namespace platform
