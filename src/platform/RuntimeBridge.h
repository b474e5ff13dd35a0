// The bridge to the host's runtime: resolves a static method from its class path, name and
// native-interface signature. Implemented over the platform's native interface and by the
// in-process desktop host; with no bridge installed every host call is a silent no-op.
// It holds no game state and never calls back into the game itself.
#pragma once

#include <memory>

#include "platform/StaticMethod.h"

class RuntimeBridge {
public:
    virtual ~RuntimeBridge() = default;

    // Null when the class or the method does not exist.
    virtual std::unique_ptr<StaticMethod> resolve(const char* classPath, const char* method,
                                                  const char* signature) = 0;

    // The bridge PPlatformAddon uses (not owned; null: no host). Set before the first call
    // and changed only while no host call is running.
    static RuntimeBridge* current();
    static void setCurrent(RuntimeBridge* bridge);
};
