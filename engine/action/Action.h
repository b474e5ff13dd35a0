// Base of every action: something that changes its target node over frames. The node that runs
// an action owns it and steps it by the frame step; an action object runs on one node at a time.
// Actions never outlive their node's clean-up and never touch other nodes unless built to.
#pragma once

#include <memory>

namespace eng {

class Node;

class Action {
public:
    static constexpr int kNoTag = -1;
    virtual ~Action() = default;

    virtual void start(Node* target) { m_target = target; }
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop() { m_target = nullptr; }  // after this the target is gone

    Node* target() const { return m_target; }
    void setTag(int tag) { m_tag = tag; }
    int tag() const { return m_tag; }

protected:
    Node* m_target = nullptr;
    int m_tag = kNoTag;
};

using ActionPtr = std::shared_ptr<Action>;

}  // namespace eng
