// The scene-graph node: transform, children ordered by local z then insertion, opacity that can
// cascade, the node's own actions and timers, and enter/exit notifications. Nodes are shared
// objects owned by their parent; the director walks only the running scene. A node never draws
// or reads input itself beyond what its subclasses add in draw().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {

class Action;
class Renderer;
using ActionPtr = std::shared_ptr<Action>;

class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    Node();
    virtual ~Node();
    static std::shared_ptr<Node> create();

    // --- Tree -------------------------------------------------------------------------------
    Node* addChild(std::shared_ptr<Node> child);  // keeps the child's z-order
    Node* addChild(std::shared_ptr<Node> child, int localZ);
    Node* addChild(std::shared_ptr<Node> child, int localZ, int tag);
    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* childByTag(int tag) const;  // first child with the tag, or null
    Node* childByName(const std::string& name) const;
    template <class T>
    T* childByTagAs(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }
    const std::vector<std::shared_ptr<Node>>& children() const;  // in drawing order
    size_t childCount() const { return m_children.size(); }
    Node* parent() const { return m_parent; }
    void reorderChild(Node* child, int localZ);
    void setLocalZOrder(int z);
    int localZOrder() const { return m_localZ; }
    std::shared_ptr<Node> self() { return shared_from_this(); }

    // --- Properties -------------------------------------------------------------------------
    void setTag(int tag) { m_tag = tag; }
    int tag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& name() const { return m_name; }
    void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }

    void setPosition(Vec2 p) { m_position = p, moved(); }
    void setPosition(float x, float y) { m_position = {x, y}, moved(); }
    void setPositionX(float x) { m_position.x = x, moved(); }
    void setPositionY(float y) { m_position.y = y, moved(); }
    Vec2 position() const { return m_position; }
    void setAnchorPoint(Vec2 anchor) { m_anchor = anchor, moved(); }
    Vec2 anchorPoint() const { return m_anchor; }
    virtual void setContentSize(Size size) { m_contentSize = size, moved(); }
    Size contentSize() const { return m_contentSize; }

    void setScale(float s) { m_scaleX = m_scaleY = s, moved(); }
    void setScale(float sx, float sy) { m_scaleX = sx, m_scaleY = sy, moved(); }
    void setScaleX(float sx) { m_scaleX = sx, moved(); }
    void setScaleY(float sy) { m_scaleY = sy, moved(); }
    float scale() const { return m_scaleX; }  // x scale (equal to y unless set apart)
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    void setRotation(float degreesClockwise) { m_rotation = degreesClockwise, moved(); }
    float rotation() const { return m_rotation; }
    // Mirror the node's own content (a sprite's picture); children are not mirrored.
    void setFlippedX(bool f) { m_flipX = f; }
    void setFlippedY(bool f) { m_flipY = f; }
    bool isFlippedX() const { return m_flipX; }
    bool isFlippedY() const { return m_flipY; }

    void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    uint8_t opacity() const { return m_opacity; }
    // Children multiply their opacity by this node's displayed opacity when cascading is on.
    void setCascadeOpacity(bool on) { m_cascadeOpacity = on; }
    bool isCascadeOpacity() const { return m_cascadeOpacity; }
    uint8_t displayedOpacity() const;  // opacity after cascading from the ancestors
    void setColor(Color3B color) { m_color = color; }
    Color3B color() const { return m_color; }

    // --- Transforms -------------------------------------------------------------------------
    // Kept from the last call until the node moves (position, anchor, size, scale, rotation).
    const Affine& nodeToParent() const;
    Affine nodeToWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorld().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return nodeToWorld().inverse().apply(world); }
    Rect boundingBox() const;  // content rectangle in the parent's coordinates

    // --- Actions ----------------------------------------------------------------------------
    Action* runAction(ActionPtr action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);      // the first running action with the tag
    void stopAllActionsByTag(int tag);  // every running action with the tag
    void stopAllActions();
    Action* actionByTag(int tag) const;
    size_t runningActionCount() const;

    // --- Scheduling -------------------------------------------------------------------------
    void scheduleUpdate();  // update(dt) every frame
    void unscheduleUpdate();
    // fn(dt) every interval seconds (0: every frame); replaces a timer with the same key.
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAll();  // timers and update
    bool isScheduled(const std::string& key) const;
    virtual void update(float dt);

    // Freezes this node's actions, timers and input listeners (its children keep running).
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    // Stops actions and timers of this node and its whole subtree.
    void cleanup();

    // --- Lifecycle (called by the director for nodes of the running scene) ------------------
    virtual void onEnter();
    virtual void onExit();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    bool isRunning() const { return m_running; }

    // --- Frame work (director and renderer) -------------------------------------------------
    // One frame of this node's own work: timers and update, then actions. Skipped while
    // paused. The director calls these for every node of the running scene.
    void stepTimers(float dt);
    void stepActions(float dt);
    bool hasFrameWork() const {
        return !m_actions.empty() || !m_timers.empty() || m_updateScheduled;
    }
    // Nodes of this subtree (itself included) with frame work: the director's walk for work
    // skips subtrees where this is 0, which most of a screen's static nodes are.
    int frameWorkInSubtree() const { return m_workInSubtree; }
    // Draws this subtree; `parentOpacity` is what cascades from above (255 at the root).
    virtual void visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity);
    // A subclass draws its own content here (world transform and displayed opacity given).
    virtual void draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity);
    // Calls fn for this node and every descendant in drawing order (what is drawn first, first).
    virtual void forEachInDrawOrder(const std::function<void(Node*)>& fn);
    // Appends this node and its descendants that have actions, timers or an update to step.
    virtual void collectFrameWork(std::vector<Node*>& out);

protected:
    void sortChildren() const;

private:
    struct Timer {
        std::string key;
        std::function<void(float)> fn;
        float interval = 0;
        float elapsed = 0;
        bool once = false;
        bool dead = false;
    };

    void detachChild(size_t index, bool cleanup);
    void moved() { m_toParentStale = true; }
    void dropDeadTimers();
    void noteFrameWork();
    void addWorkToPath(int count);  // this node and its ancestors

    Node* m_parent = nullptr;
    mutable std::vector<std::shared_ptr<Node>> m_children;  // sorted lazily, before use
    mutable bool m_childrenDirty = false;
    uint64_t m_arrival = 0;
    int m_localZ = 0;
    int m_tag = kNoTag;
    std::string m_name;
    bool m_visible = true;
    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1, m_scaleY = 1, m_rotation = 0;
    mutable Affine m_toParent;
    mutable bool m_toParentStale = true;
    bool m_flipX = false, m_flipY = false;
    uint8_t m_opacity = 255;
    bool m_cascadeOpacity = false;
    Color3B m_color;
    std::vector<ActionPtr> m_actions;
    int m_steppingActions = 0;
    std::vector<std::shared_ptr<Timer>> m_timers;
    int m_steppingTimers = 0;
    bool m_updateScheduled = false;
    bool m_hadFrameWork = false;  // hasFrameWork() as last counted
    int m_workInSubtree = 0;
    bool m_paused = false;
    bool m_running = false;
    bool m_transitionDone = false;  // heard onEnterTransitionDidFinish since it entered
};

}  // namespace eng
