// Where the game's active screen is found: the running scene's direct child named "mainlayer".
// The one lookup used by the application's background and foreground handling, the host's
// answers and the purchase flow. During a scene transition there is none; callers skip.
#pragma once

namespace eng {
class Node;
}
class CIntValueListener;

class ActiveLayer {
public:
    static constexpr const char* kName = "mainlayer";

    static eng::Node* node();                   // null while a transition runs or no scene
    static CIntValueListener* valueListener();  // the same layer, if it takes host answers
};
