#pragma once
// How game classes meet their art. A screen class derives from MovieClip and takes the frames of
// its symbol with bindSymbol(*this, "IntroScreen"); registering the class for the symbol name
// makes every instance of that symbol (nested ones too) an instance of the class. Placed
// children are found with requireChild, which never hands back null: a missing or mistyped
// child is logged with its path and replaced by an empty node that is on no display list. The
// stand-in lives for the rest of the run, so code that keeps only a weak reference to a child
// (as screens do) still finds it, and broken art never becomes a null access.
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/assets/SymbolLibrary.h"
#include "platform/core/Log.h"

namespace platform {

// What bindSymbol reports. A failure is logged where it happens, with the symbol's name, so a
// constructor may ignore the result: unlike a plain Status it may be dropped without a warning.
struct BindStatus : Status {
    using Status::Status;
    BindStatus(Status s) : Status(std::move(s)) {}
};

// Fills clip with the frames of the symbol from the current library. Inside a constructor
// (before a shared_ptr owns the object) the frames arrive when the clip is first added to a
// parent, before its added-to-stage notice, so set-up done on added-to-stage finds them.
BindStatus bindSymbol(MovieClip& clip, const std::string& symbolName);

// Every instance of symbolName is made as a T (T derives from MovieClip).
template <typename T>
void registerSymbolClass(const std::string& symbolName) {
    SymbolLibrary::registerClass(symbolName,
                                 [] { return std::static_pointer_cast<MovieClip>(std::make_shared<T>()); });
}

// "stage/introScreen/btnContinue": the names from the root down to node.
std::string nodePath(const DisplayObject& node);
// Readable class name of a node ("MovieClip", "TextField", ...).
std::string nodeTypeName(const DisplayObject& node);
std::string demangledName(const std::type_info& type);
// Keeps a stand-in for a missing child alive for the run (broken art only, each logged).
void keepStandIn(DisplayObjectPtr standIn);

// The child (or descendant, "a/b") of parent with that name, as a T.
template <typename T>
std::shared_ptr<T> requireChild(const DisplayObjectContainer& parent, const std::string& name) {
    DisplayObjectPtr found = parent.getDescendant(name);
    if (auto typed = std::dynamic_pointer_cast<T>(found)) return typed;
    if (found)
        logError("child '", name, "' under '", nodePath(parent), "' is a ", nodeTypeName(*found), ", not a ",
                 demangledName(typeid(T)));
    else
        logError("missing child '", name, "' under '", nodePath(parent), "'");
    auto empty = std::make_shared<T>();
    empty->setName(name);
    keepStandIn(empty);
    return empty;
}

}  // namespace platform
