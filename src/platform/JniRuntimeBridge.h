// The runtime bridge over the platform's native interface (Android, or a desktop JVM): finds
// the host class and its static method for the calling thread's environment and calls it.
// Exceptions the host throws are cleared, never passed into the game. Built only with a JDK;
// without one the class exists but resolves nothing.
#pragma once

#include <memory>

#include "platform/RuntimeBridge.h"

struct JavaVM_;

class JniRuntimeBridge : public RuntimeBridge {
public:
    // The process's bridge, installed as current when the runtime loads the library.
    static JniRuntimeBridge& instance();

    void attachVm(JavaVM_* vm) { m_vm = vm; }
    JavaVM_* vm() const { return m_vm; }

    std::unique_ptr<StaticMethod> resolve(const char* classPath, const char* method,
                                          const char* signature) override;

private:
    JavaVM_* m_vm = nullptr;
};
