// Base of the game's application object. The desktop runner (or a platform entry) creates one,
// asks it for context attributes, calls applicationDidFinishLaunching once, and maps window
// minimise / focus loss to background and their end to foreground. It holds no engine state.
#pragma once

namespace eng {

class Application {
public:
    virtual ~Application();

    virtual void initContextAttributes() {}            // before the surface exists
    virtual bool applicationDidFinishLaunching() = 0;  // false aborts the run
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    static Application* current();  // the app being run, or null

protected:
    Application();
};

}  // namespace eng
