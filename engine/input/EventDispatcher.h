// Delivers touches and keys to the listeners of the running scene at scene-graph priority: the
// node drawn on top is asked first. Listeners of nodes outside the running scene, of paused
// nodes, or of nodes that are gone are skipped. Back ends and tests feed events in through the
// dispatch functions; nothing here knows where events come from.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/input/KeyCode.h"
#include "engine/input/KeyListener.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"

namespace eng {

class Node;

class EventDispatcher {
public:
    EventDispatcher() = default;

    // The listener is asked in the drawing order of `node` (topmost first). With `belowNode`
    // it is asked right after the node's own listeners and those of nodes drawn above it, but
    // before anything drawn beneath: a widget that takes what its parent leaves (scroll view).
    // The node must already be held by a shared pointer: otherwise the listener is refused
    // (false, and a message on stderr), since it could never be asked.
    bool addListener(std::shared_ptr<TouchListener> listener, Node* node, bool belowNode = false);
    bool addListener(std::shared_ptr<KeyListener> listener, Node* node);
    void removeListener(const std::shared_ptr<TouchListener>& listener);
    void removeListener(const std::shared_ptr<KeyListener>& listener);
    void removeListenersOf(Node* node);
    void removeAll();
    size_t listenerCount() const { return m_touch.size() + m_keys.size(); }

    // Input in design coordinates. A touch id is claimed by the listeners that took its start.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);
    void cancelAllTouches();  // e.g. when the scene changes under a finger
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);
    // The mouse wheel, to the key listeners in the same order (KeyListener::onWheel).
    void wheelTurned(int notches, Vec2 at);

private:
    template <class L>
    struct Entry {
        std::shared_ptr<L> listener;
        std::weak_ptr<Node> node;
        bool belowNode = false;
    };
    struct ActiveTouch {
        Touch touch;
        std::vector<std::weak_ptr<TouchListener>> claimers;  // in the order they were asked
    };

    std::vector<std::shared_ptr<TouchListener>> orderedTouchListeners();
    std::vector<std::shared_ptr<KeyListener>> orderedKeyListeners();
    std::map<Node*, std::pair<int, int>> drawRanks() const;
    bool isDeliverable(Node* node) const;
    Node* nodeOf(const TouchListener* listener) const;
    bool stillDeliverable(const KeyListener* listener) const;
    void deliverToClaimers(int id, Vec2 location, bool ended, bool cancelled);
    void pruneDeadNodes();  // listeners whose node is gone can never be asked again

    std::vector<Entry<TouchListener>> m_touch;
    std::vector<Entry<KeyListener>> m_keys;
    std::map<int, ActiveTouch> m_active;
};

}  // namespace eng
