#include "platform/assets/Bind.h"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

namespace platform {

BindStatus bindSymbol(MovieClip& clip, const std::string& symbolName) {
    if (!clip.weak_from_this().expired()) {
        Status s = SymbolLibrary::current().fill(clip, symbolName);
        if (!s) logError(s.error());
        return s;
    }
    // Still in the constructor: adding children now would dispatch through a parent that no
    // shared_ptr owns yet. Wait for the first "added" of the clip itself.
    ListenerId id = clip.addEventListener(Event::ADDED, [&clip, symbolName](Event& e) {
        if (e.targetObject() != &clip) return;
        Status s = SymbolLibrary::current().fill(clip, symbolName);
        if (!s) logError(s.error());
    });
    clip.setPendingBind(id);
    return Status::success();
}

void keepStandIn(DisplayObjectPtr standIn) {
    // Never destroyed: stand-ins may be reached by weak references until the very end of the run.
    static auto* kept = new std::vector<DisplayObjectPtr>();
    kept->push_back(std::move(standIn));
}

std::string demangledName(const std::type_info& type) {
    int status = 0;
    char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : type.name();
    std::free(d);
    if (out.rfind("platform::", 0) == 0) out = out.substr(10);
    return out;
}

std::string nodeTypeName(const DisplayObject& node) {
    return demangledName(typeid(node));
}

std::string nodePath(const DisplayObject& node) {
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* n = &node; n; n = n->parent()) chain.push_back(n);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += "/";
        out += (*it)->name().empty() ? "(unnamed)" : (*it)->name();
    }
    return out;
}

}  // namespace platform
