/*
 * Keeps the ordered child list and the children's parent links in step, and sends the events that
 * go with a change. Additions end in addChildAt and removals in removeChildAt, so their checks and
 * events sit in one place each. Handlers run in the middle of these calls and may move or drop
 * nodes, which is why nodes are held by shared pointer and parents are checked again after events.
 * Reordering sends no events.
 */
#include "platform/display/Container.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace platform {

DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : children_) c->setParent(nullptr);
}

void DisplayObjectContainer::notifyStage(DisplayObject& node, bool added) {
    // Holds the node alive while its handlers run, since one of them may drop the last other
    // owner.
    auto keep = node.self();
    node.stageChanged(added);
    Event e(added ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
    // The qualified name calls the EventDispatcher version directly, past any override in the
    // node's class.
    node.EventDispatcher::dispatchEvent(e);
    if (auto* c = node.asContainer()) {
        auto kids = c->children();  // copy: handlers may change the list
        for (auto& k : kids) {
            // A handler may have moved a child elsewhere, or taken the whole subtree off again.
            if (k->parent() != c) continue;
            if (added && !k->stage()) continue;
            notifyStage(*k, added);
        }
    }
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    if (!child) return child;
    int index = numChildren();
    // A child already here leaves its slot first: with three children, adding the first again aims
    // at index 2, the last place.
    if (child->parent() == this) --index;
    return addChildAt(std::move(child), index);
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child || child.get() == this) return child;
    if (auto* c = child->asContainer(); c && c->contains(this)) return child;  // would make a cycle
    if (child->parent() == this) {
        setChildIndex(child, index);
        return child;
    }
    if (child->parent()) child->parent()->removeChild(child);
    // Clamped only now, because handlers run by the removal above may have changed this list.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->setParent(this);
    child->endChange(false);
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    // A handler of the added event may have moved the child away; its stage notice is then not
    // sent from here.
    if (stage() && child->parent() == this) notifyStage(*child, true);
    return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child) {
    return removeChild(child.get());
}

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child) {
    int i = getChildIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(i);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // A removal handler may drop the last owner of this container; it must outlive this call.
    DisplayObjectPtr keepSelf = self();
    DisplayObjectPtr child = children_[size_t(index)];
    Event removed(Event::REMOVED, true);
    // Sent while the child is still in the list with its parent set, so handlers see where it was.
    child->dispatchEvent(removed);
    bool onStage = stage() != nullptr;
    if (onStage) notifyStage(*child, false);
    // Handlers may have moved it already.
    auto it = std::find(children_.begin(), children_.end(), child);
    // Handlers may have shifted the list, so the child is searched for again instead of trusting
    // index. If it has gone, the list is left alone and the child is still returned.
    if (it != children_.end()) {
        child->beginChange();
        children_.erase(it);
        child->setParent(nullptr);
        forgetDrawnBounds();
        ++revision_;
    }
    return child;
}

void DisplayObjectContainer::removeChildren() {
    // From the top, over a copy: a removal handler that adds children back must not loop forever.
    auto kids = children_;
    // The copy keeps each child alive for its turn; one that a handler has already taken out is
    // not found and is skipped.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) removeChild(it->get());
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[size_t(index)];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
    // With duplicate names the lowest child wins.
    for (auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

DisplayObjectPtr DisplayObjectContainer::getDescendant(const std::string& path) const {
    const DisplayObjectContainer* node = this;
    DisplayObjectPtr found;
    size_t start = 0;
    // For "a/b" the first pass finds "a" and sets start to 2; the second finds no slash and
    // returns "b". With "a/" start equals the size, so one more pass meets the empty part and
    // gives null. A node that is no container makes the next pass fail the same way.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!node || part.empty()) return nullptr;
        found = node->getChildByName(part);
        if (!found) return nullptr;
        if (slash == std::string::npos) return found;
        node = found->asContainer();
        start = slash + 1;
    }
    return found;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return int(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObjectPtr& child, int index) {
    int cur = getChildIndex(child.get());
    if (cur < 0) return;
    // The index counts after the child is taken out: in a, b, c moving a to 2 gives b, c, a.
    index = std::clamp(index, 0, numChildren() - 1);
    if (cur == index) return;
    // Only where the child overlaps its siblings does the picture change.
    DisplayObjectPtr keep = children_[size_t(cur)];
    // Works through keep because the argument may refer to an element of children_, which the
    // erase shifts.
    keep->beginChange();
    children_.erase(children_.begin() + cur);
    children_.insert(children_.begin() + index, keep);
    keep->endChange(false);
}

void DisplayObjectContainer::swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b) {
    int ia = getChildIndex(a.get()), ib = getChildIndex(b.get());
    if (ia < 0 || ib < 0 || ia == ib) return;
    // Both nodes are marked before and after the swap, as either may cover or uncover its
    // siblings.
    a->beginChange();
    b->beginChange();
    std::swap(children_[size_t(ia)], children_[size_t(ib)]);
    a->endChange(false);
    b->endChange(false);
}

bool DisplayObjectContainer::contains(const DisplayObject* node) const {
    // Climbs from the node through its parents, so the cost follows depth, not the size of the
    // subtree. Null gives false.
    for (const DisplayObject* n = node; n; n = n->parent())
        if (n == this) return true;
    return false;
}

}  // namespace platform
