// The scene-graph node: its tree, transforms, actions, timers, lifecycle and drawing.
//
// [SECTION] Tree
// [SECTION] Properties and transforms
// [SECTION] Actions
// [SECTION] Scheduling
// [SECTION] Lifecycle
// [SECTION] Drawing
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/action/Action.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
uint64_t g_arrivalCounter = 0;
constexpr float kPi = 3.14159265358979f;
}  // namespace

Node::Node() = default;

Node::~Node() {
    for (auto& child : m_children) child->m_parent = nullptr;
    for (auto& action : m_actions) action->stop();
}

std::shared_ptr<Node> Node::create() {
    return std::make_shared<Node>();
}

// [SECTION] Tree ----------------------------------------------------------------------------------

Node* Node::addChild(std::shared_ptr<Node> child) {
    if (!child) return nullptr;
    int z = child->m_localZ;
    return addChild(std::move(child), z);
}

Node* Node::addChild(std::shared_ptr<Node> child, int localZ) {
    assert((!child || child.get() != this) && "a node added to itself");
    assert((!child || !child->m_parent) && "a child added twice (it already has a parent)");
    if (!child || child.get() == this || child->m_parent) return child.get();
    child->m_parent = this;
    child->m_localZ = localZ;
    child->m_arrival = ++g_arrivalCounter;
    Node* raw = child.get();
    addWorkToPath(raw->m_workInSubtree);
    m_children.push_back(std::move(child));
    m_childrenDirty = true;
    if (m_running) {
        raw->onEnter();
        // While the scene is still fading in, the child hears the end with the rest of it.
        if (m_transitionDone) raw->onEnterTransitionDidFinish();
    }
    return raw;
}

Node* Node::addChild(std::shared_ptr<Node> child, int localZ, int tag) {
    if (child) child->m_tag = tag;
    return addChild(std::move(child), localZ);
}

void Node::detachChild(size_t index, bool doCleanup) {
    std::shared_ptr<Node> child = m_children[index];  // keeps it alive through its exit
    if (child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (doCleanup) child->cleanup();
    addWorkToPath(-child->m_workInSubtree);
    child->m_parent = nullptr;
    // The director steps nodes through plain pointers; a node removed during that step lives on
    // until the step is over.
    Director::instance().keepUntilFrameEnd(child);
    m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(index));
}

void Node::removeFromParent(bool doCleanup) {
    if (m_parent) m_parent->removeChild(this, doCleanup);
}

void Node::removeChild(Node* child, bool doCleanup) {
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].get() == child) {
            detachChild(i, doCleanup);
            return;
        }
    }
}

void Node::removeChildByTag(int tag, bool doCleanup) {
    if (Node* child = childByTag(tag)) removeChild(child, doCleanup);
}

void Node::removeAllChildren(bool doCleanup) {
    while (!m_children.empty()) detachChild(m_children.size() - 1, doCleanup);
}

Node* Node::childByTag(int tag) const {
    for (auto& child : m_children)
        if (child->m_tag == tag) return child.get();
    return nullptr;
}

Node* Node::childByName(const std::string& name) const {
    for (auto& child : m_children)
        if (child->m_name == name) return child.get();
    return nullptr;
}

void Node::reorderChild(Node* child, int localZ) {
    if (!child || child->m_parent != this) return;
    child->m_localZ = localZ;
    child->m_arrival = ++g_arrivalCounter;
    m_childrenDirty = true;
}

void Node::setLocalZOrder(int z) {
    if (m_parent) {
        m_parent->reorderChild(this, z);
    } else {
        m_localZ = z;
    }
}

const std::vector<std::shared_ptr<Node>>& Node::children() const {
    sortChildren();
    return m_children;
}

void Node::sortChildren() const {
    if (!m_childrenDirty) return;
    std::stable_sort(m_children.begin(), m_children.end(), [](const auto& a, const auto& b) {
        if (a->m_localZ != b->m_localZ) return a->m_localZ < b->m_localZ;
        return a->m_arrival < b->m_arrival;
    });
    m_childrenDirty = false;
}

// [SECTION] Properties and transforms -------------------------------------------------------------

uint8_t Node::displayedOpacity() const {
    unsigned value = m_opacity;
    for (const Node* p = m_parent; p && p->m_cascadeOpacity; p = p->m_parent)
        value = value * p->m_opacity / 255;
    return static_cast<uint8_t>(value);
}

const Affine& Node::nodeToParent() const {
    if (!m_toParentStale) return m_toParent;
    m_toParentStale = false;
    float cs = 1, sn = 0;
    if (m_rotation != 0) {  // most nodes never turn: skip the trigonometry for them
        float rad = m_rotation * kPi / 180.0f;
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    // Clockwise on screen with y up: (x, y) -> (x cos + y sin, -x sin + y cos).
    float ax = m_anchor.x * m_contentSize.width, ay = m_anchor.y * m_contentSize.height;
    Affine& t = m_toParent;
    t.a = cs * m_scaleX;
    t.b = -sn * m_scaleX;
    t.c = sn * m_scaleY;
    t.d = cs * m_scaleY;
    t.tx = m_position.x - (t.a * ax + t.c * ay);
    t.ty = m_position.y - (t.b * ax + t.d * ay);
    return t;
}

Affine Node::nodeToWorld() const {
    Affine t = nodeToParent();
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParent() * t;
    return t;
}

Rect Node::boundingBox() const {
    Affine t = nodeToParent();
    Vec2 pts[4] = {t.apply({0, 0}), t.apply({m_contentSize.width, 0}),
                   t.apply({0, m_contentSize.height}),
                   t.apply({m_contentSize.width, m_contentSize.height})};
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (auto& p : pts) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// [SECTION] Actions -------------------------------------------------------------------------------

// While a node steps its actions, stopping one only marks it (its target becomes null); the
// marked ones leave the list when the step is over, so the step can walk the list by index
// without copying it every frame.

Action* Node::runAction(ActionPtr action) {
    assert(action && "running no action");
    if (!action) return nullptr;
    bool listed = std::any_of(m_actions.begin(), m_actions.end(),
                              [&](const ActionPtr& a) { return a == action; });
    action->start(this);
    if (!listed) m_actions.push_back(action);
    noteFrameWork();
    return action.get();
}

void Node::stopAction(Action* action) {
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (m_actions[i].get() != action) continue;
        ActionPtr keep = m_actions[i];
        if (m_steppingActions == 0)
            m_actions.erase(m_actions.begin() + static_cast<std::ptrdiff_t>(i));
        if (keep->target() == this) keep->stop();
        noteFrameWork();
        return;
    }
}

void Node::stopActionByTag(int tag) {
    if (Action* a = actionByTag(tag)) stopAction(a);
}

void Node::stopAllActionsByTag(int tag) {
    while (Action* a = actionByTag(tag)) stopAction(a);
}

void Node::stopAllActions() {
    if (m_steppingActions > 0) {
        for (auto& a : m_actions)
            if (a->target() == this) a->stop();
        return;
    }
    std::vector<ActionPtr> old;
    old.swap(m_actions);
    noteFrameWork();
    for (auto& a : old)
        if (a->target() == this) a->stop();
}

Action* Node::actionByTag(int tag) const {
    for (auto& a : m_actions)
        if (a->tag() == tag && a->target() == this) return a.get();
    return nullptr;
}

size_t Node::runningActionCount() const {
    return static_cast<size_t>(
        std::count_if(m_actions.begin(), m_actions.end(),
                      [this](const ActionPtr& a) { return a->target() == this; }));
}

void Node::stepActions(float dt) {
    if (m_paused || m_actions.empty()) return;
    ++m_steppingActions;
    // Actions started by a callback during this step wait for the next frame.
    size_t count = m_actions.size();
    for (size_t i = 0; i < count && i < m_actions.size() && !m_paused; ++i) {
        Action* a = m_actions[i].get();
        if (a->target() != this) continue;
        a->step(dt);
        if (a->target() == this && a->isDone()) a->stop();
    }
    if (--m_steppingActions == 0) {
        m_actions.erase(std::remove_if(m_actions.begin(), m_actions.end(),
                                       [this](const ActionPtr& a) { return a->target() != this; }),
                        m_actions.end());
        noteFrameWork();
    }
}

// [SECTION] Scheduling ----------------------------------------------------------------------------

void Node::scheduleUpdate() {
    m_updateScheduled = true;
    noteFrameWork();
}
void Node::unscheduleUpdate() {
    m_updateScheduled = false;
    noteFrameWork();
}
void Node::update(float) {}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    unschedule(key);
    m_timers.push_back(std::make_shared<Timer>(
        Timer{key, std::move(fn), std::max(0.0f, interval), 0, false, false}));
    noteFrameWork();
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    unschedule(key);
    m_timers.push_back(
        std::make_shared<Timer>(Timer{key, std::move(fn), std::max(0.0f, delay), 0, true, false}));
    noteFrameWork();
}

// As with actions, a timer removed while the node steps its timers is only marked dead; the
// dead ones leave the list when the step is over, so the step walks it by index without a copy.

void Node::unschedule(const std::string& key) {
    for (auto& t : m_timers)
        if (t->key == key) t->dead = true;
    if (m_steppingTimers == 0) dropDeadTimers();
}

void Node::unscheduleAll() {
    for (auto& t : m_timers) t->dead = true;
    if (m_steppingTimers == 0) m_timers.clear();
    m_updateScheduled = false;
    noteFrameWork();
}

void Node::dropDeadTimers() {
    m_timers.erase(
        std::remove_if(m_timers.begin(), m_timers.end(), [](const auto& t) { return t->dead; }),
        m_timers.end());
    noteFrameWork();
}

void Node::noteFrameWork() {
    bool now = hasFrameWork();
    if (now == m_hadFrameWork) return;
    m_hadFrameWork = now;
    addWorkToPath(now ? 1 : -1);
}

void Node::addWorkToPath(int count) {
    if (count == 0) return;
    for (Node* n = this; n; n = n->m_parent) n->m_workInSubtree += count;
}

bool Node::isScheduled(const std::string& key) const {
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&](const auto& t) { return t->key == key && !t->dead; });
}

void Node::stepTimers(float dt) {
    if (m_paused) return;
    if (m_updateScheduled) update(dt);
    if (m_timers.empty()) return;
    ++m_steppingTimers;
    // Timers added by a callback start with the next frame; none leaves the list meanwhile, so
    // each one stays alive through its own call.
    const size_t count = m_timers.size();
    for (size_t i = 0; i < count && !m_paused; ++i) {
        Timer* t = m_timers[i].get();
        if (t->dead) continue;
        t->elapsed += dt;
        if (t->elapsed + 1e-6f < t->interval) continue;
        float fired = t->interval > 0 ? t->interval : t->elapsed;
        t->elapsed = t->interval > 0 ? std::max(0.0f, t->elapsed - t->interval) : 0;
        if (t->once) unschedule(t->key);
        t->fn(fired);
    }
    if (--m_steppingTimers == 0) dropDeadTimers();
}

void Node::pause() {
    m_paused = true;
}
void Node::resume() {
    m_paused = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (auto& child : m_children) child->cleanup();
}

// [SECTION] Lifecycle -----------------------------------------------------------------------------

void Node::onEnter() {
    m_running = true;
    std::vector<std::shared_ptr<Node>> kids = m_children;
    for (auto& child : kids) child->onEnter();
}

void Node::onExit() {
    m_running = false;
    m_transitionDone = false;
    std::vector<std::shared_ptr<Node>> kids = m_children;
    for (auto& child : kids) child->onExit();
}

void Node::onEnterTransitionDidFinish() {
    m_transitionDone = true;
    std::vector<std::shared_ptr<Node>> kids = m_children;
    for (auto& child : kids) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    std::vector<std::shared_ptr<Node>> kids = m_children;
    for (auto& child : kids) child->onExitTransitionDidStart();
}

// [SECTION] Drawing -------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) {
    if (!m_visible) return;
    sortChildren();
    Affine toWorld = parentToWorld * nodeToParent();
    auto shown = static_cast<uint8_t>(unsigned(m_opacity) * parentOpacity / 255);
    uint8_t passed = m_cascadeOpacity ? shown : 255;
    size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_localZ < 0; ++i)
        m_children[i]->visit(renderer, toWorld, passed);
    draw(renderer, toWorld, shown);
    for (; i < m_children.size(); ++i) m_children[i]->visit(renderer, toWorld, passed);
}

void Node::draw(Renderer&, const Affine&, uint8_t) {}

void Node::collectFrameWork(std::vector<Node*>& out) {
    if (m_workInSubtree == 0) return;
    if (hasFrameWork()) out.push_back(this);
    for (auto& child : m_children) child->collectFrameWork(out);
}

void Node::forEachInDrawOrder(const std::function<void(Node*)>& fn) {
    sortChildren();
    size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_localZ < 0; ++i)
        m_children[i]->forEachInDrawOrder(fn);
    fn(this);
    for (; i < m_children.size(); ++i) m_children[i]->forEachInDrawOrder(fn);
}

}  // namespace eng
