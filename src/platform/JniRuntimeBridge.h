// The runtime bridge over the platform's native interface (Android, or a desktop JVM): finds
// the host class and its static method for the calling thread's environment and calls it.
// Exceptions the host throws are cleared, never passed into the game. Built only with a JDK;
// without one the class exists but resolves nothing.
#pragma once

#include <memory>
#include <string>

#include "platform/RuntimeBridge.h"

struct JavaVM_;
class _jclass;

class JniRuntimeBridge : public RuntimeBridge {
public:
    // The process's bridge, installed as current when the runtime loads the library.
    static JniRuntimeBridge& instance();

    // Keeps the runtime and a global reference to the host class. Called on the runtime's
    // own thread while it loads the library, where the app's classes can still be found; a
    // native thread attached later sees only the system's classes.
    void attachVm(JavaVM_* vm, const char* hostClassPath);
    JavaVM_* vm() const { return m_vm; }

    std::unique_ptr<StaticMethod> resolve(const char* classPath, const char* method,
                                          const char* signature) override;

private:
    JavaVM_* m_vm = nullptr;
    std::string m_hostClassPath;
    // A global reference; only a build with the native interface holds one.
    [[maybe_unused]] _jclass* m_hostClass = nullptr;
};
