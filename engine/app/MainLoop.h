// The frame loop of a windowed run, the one place that knows where frames come from. On the
// desktop the loop paces itself to the frame interval and returns when frame() says stop. In a
// browser the page's animation frames drive it and the call never returns: the browser unwinds
// the caller's stack, so frame() and all it uses must live on the heap or in statics.
#pragma once

#include <functional>

namespace eng {

// Calls frame() about once per interval (seconds) until it returns false.
void runMainLoop(std::function<bool()> frame, double interval);

}  // namespace eng
