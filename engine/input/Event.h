// The event passed to listeners: which node's listener is being asked, and a way to stop the
// event from reaching the listeners below.
#pragma once

namespace eng {

class Node;

class Event {
public:
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }
    Node* currentTarget() const { return m_target; }
    void setCurrentTarget(Node* node) { m_target = node; }

private:
    bool m_stopped = false;
    Node* m_target = nullptr;
};

}  // namespace eng
