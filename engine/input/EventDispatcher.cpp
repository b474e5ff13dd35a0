#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

// A listener is tied to its node by a weak reference, which only a node already held by a
// shared pointer can give. A node registered before it is owned ("make, init, then hand over")
// would never hear anything, so it is refused, loudly, instead.
bool ownedBySharedPointer(Node* node) {
    if (!node->weak_from_this().expired()) return true;
    std::fprintf(stderr,
                 "engine: listener refused: its node is not held by a shared pointer yet "
                 "(own the node before registering its listeners)\n");
    return false;
}

// Handlers may remove their own node (a popup closing itself): the director keeps removed
// nodes alive until the delivery is over.
class CallbackScope {
public:
    CallbackScope() { Director::instance().beginCallbacks(); }
    ~CallbackScope() { Director::instance().endCallbacks(); }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
};

template <class L>
bool registered(const std::vector<L>& entries, const void* listener) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const L& e) { return e.listener.get() == listener; });
}

}  // namespace

bool EventDispatcher::addListener(std::shared_ptr<TouchListener> listener, Node* node,
                                  bool belowNode) {
    if (!listener || !node || !ownedBySharedPointer(node)) return false;
    removeListener(listener);
    pruneDeadNodes();
    m_touch.push_back({std::move(listener), node->weak_from_this(), belowNode});
    return true;
}

bool EventDispatcher::addListener(std::shared_ptr<KeyListener> listener, Node* node) {
    if (!listener || !node || !ownedBySharedPointer(node)) return false;
    removeListener(listener);
    m_keys.push_back({std::move(listener), node->weak_from_this(), false});
    return true;
}

void EventDispatcher::removeListener(const std::shared_ptr<TouchListener>& listener) {
    m_touch.erase(std::remove_if(m_touch.begin(), m_touch.end(),
                                 [&](const auto& e) { return e.listener == listener; }),
                  m_touch.end());
}

void EventDispatcher::removeListener(const std::shared_ptr<KeyListener>& listener) {
    m_keys.erase(std::remove_if(m_keys.begin(), m_keys.end(),
                                [&](const auto& e) { return e.listener == listener; }),
                 m_keys.end());
}

void EventDispatcher::removeListenersOf(Node* node) {
    auto ofNode = [&](const auto& e) {
        auto n = e.node.lock();
        return !n || n.get() == node;
    };
    m_touch.erase(std::remove_if(m_touch.begin(), m_touch.end(), ofNode), m_touch.end());
    m_keys.erase(std::remove_if(m_keys.begin(), m_keys.end(), ofNode), m_keys.end());
}

void EventDispatcher::removeAll() {
    m_touch.clear();
    m_keys.clear();
    m_active.clear();
}

// Rank of every node of the running scene in drawing order; (rank, 0) for a node's own
// listeners, (rank, -1) for those registered below it. Higher ranks are asked first.
std::map<Node*, std::pair<int, int>> EventDispatcher::drawRanks() const {
    std::map<Node*, std::pair<int, int>> ranks;
    Scene* scene = Director::instance().runningScene();
    if (!scene || !scene->acceptsInput()) return ranks;
    int next = 0;
    scene->forEachInDrawOrder([&](Node* n) { ranks[n] = {next++, 0}; });
    return ranks;
}

bool EventDispatcher::isDeliverable(Node* node) const {
    return node && node->isRunning() && !node->isPaused();
}

template <class L, class E>
static std::vector<std::shared_ptr<L>> ordered(const std::vector<E>& entries,
                                               const std::map<Node*, std::pair<int, int>>& ranks) {
    struct Keyed {
        std::pair<int, int> key;
        size_t index;
        std::shared_ptr<L> listener;
    };
    std::vector<Keyed> keyed;
    for (size_t i = 0; i < entries.size(); ++i) {
        auto node = entries[i].node.lock();
        if (!node || !entries[i].listener->enabled) continue;
        if (!node->isRunning() || node->isPaused()) continue;
        auto it = ranks.find(node.get());
        if (it == ranks.end()) continue;
        keyed.push_back(
            {{it->second.first, entries[i].belowNode ? -1 : 0}, i, entries[i].listener});
    }
    // Topmost first; among listeners of one node, the one registered last is asked first.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.key != b.key) return a.key > b.key;
        return a.index > b.index;
    });
    std::vector<std::shared_ptr<L>> out;
    for (auto& k : keyed) out.push_back(k.listener);
    return out;
}

void EventDispatcher::pruneDeadNodes() {
    auto dead = [](const auto& e) { return e.node.expired(); };
    m_touch.erase(std::remove_if(m_touch.begin(), m_touch.end(), dead), m_touch.end());
    m_keys.erase(std::remove_if(m_keys.begin(), m_keys.end(), dead), m_keys.end());
}

std::vector<std::shared_ptr<TouchListener>> EventDispatcher::orderedTouchListeners() {
    pruneDeadNodes();
    return ordered<TouchListener>(m_touch, drawRanks());
}

std::vector<std::shared_ptr<KeyListener>> EventDispatcher::orderedKeyListeners() {
    pruneDeadNodes();
    return ordered<KeyListener>(m_keys, drawRanks());
}

Node* EventDispatcher::nodeOf(const TouchListener* listener) const {
    for (auto& e : m_touch)
        if (e.listener.get() == listener) return e.node.lock().get();
    return nullptr;
}

void EventDispatcher::touchBegan(int id, Vec2 location) {
    CallbackScope scope;
    if (m_active.count(id)) touchCancelled(id, m_active[id].touch.location);
    ActiveTouch active;
    active.touch = Touch{id, location, location, location};
    for (auto& listener : orderedTouchListeners()) {
        if (!registered(m_touch, listener.get())) continue;  // removed by an earlier callback
        Node* node = nodeOf(listener.get());
        if (!isDeliverable(node) || !listener->onBegan) continue;
        Event event;
        event.setCurrentTarget(node);
        bool claimed = listener->onBegan(active.touch, event);
        if (claimed) active.claimers.push_back(listener);
        if ((claimed && listener->swallowTouches) || event.isStopped()) break;
    }
    if (!active.claimers.empty()) m_active[id] = std::move(active);
}

void EventDispatcher::deliverToClaimers(int id, Vec2 location, bool ended, bool cancelled) {
    CallbackScope scope;
    auto it = m_active.find(id);
    if (it == m_active.end()) return;
    it->second.touch.previous = it->second.touch.location;
    it->second.touch.location = location;
    ActiveTouch active = it->second;
    if (ended || cancelled) m_active.erase(it);
    for (auto& weak : active.claimers) {
        auto listener = weak.lock();
        if (!listener || !registered(m_touch, listener.get())) continue;
        Node* node = nodeOf(listener.get());
        // A claimed touch still ends or cancels on a paused node, so no press stays stuck.
        if (!node || !node->isRunning()) continue;
        if (!ended && !cancelled && node->isPaused()) continue;
        Event event;
        event.setCurrentTarget(node);
        auto& fn = cancelled ? listener->onCancelled
                   : ended   ? listener->onEnded
                             : listener->onMoved;
        if (fn) fn(active.touch, event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::touchMoved(int id, Vec2 location) {
    deliverToClaimers(id, location, false, false);
}

void EventDispatcher::touchEnded(int id, Vec2 location) {
    deliverToClaimers(id, location, true, false);
}

void EventDispatcher::touchCancelled(int id, Vec2 location) {
    deliverToClaimers(id, location, false, true);
}

void EventDispatcher::cancelAllTouches() {
    std::vector<std::pair<int, Vec2>> ids;
    for (auto& [id, active] : m_active) ids.push_back({id, active.touch.location});
    for (auto& [id, loc] : ids) touchCancelled(id, loc);
}

// An earlier handler of the same key may have unregistered the listener, or removed or paused
// its node.
bool EventDispatcher::stillDeliverable(const KeyListener* listener) const {
    for (auto& e : m_keys)
        if (e.listener.get() == listener) return isDeliverable(e.node.lock().get());
    return false;
}

void EventDispatcher::keyPressed(KeyCode key) {
    CallbackScope scope;
    for (auto& listener : orderedKeyListeners()) {
        if (!stillDeliverable(listener.get()) || !listener->onPressed) continue;
        Event event;
        listener->onPressed(key, event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::keyReleased(KeyCode key) {
    CallbackScope scope;
    for (auto& listener : orderedKeyListeners()) {
        if (!stillDeliverable(listener.get()) || !listener->onReleased) continue;
        Event event;
        listener->onReleased(key, event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::wheelTurned(int notches, Vec2 at) {
    if (notches == 0) return;
    CallbackScope scope;
    for (auto& listener : orderedKeyListeners()) {
        if (!stillDeliverable(listener.get()) || !listener->onWheel) continue;
        Event event;
        listener->onWheel(notches, at, event);
        if (event.isStopped()) break;
    }
}

}  // namespace eng
