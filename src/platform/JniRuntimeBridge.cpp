#include "platform/JniRuntimeBridge.h"

#ifdef TOVREL_HAVE_JNI
#include <jni.h>

#include <vector>
#endif

JniRuntimeBridge& JniRuntimeBridge::instance() {
    static JniRuntimeBridge bridge;
    return bridge;
}

#ifdef TOVREL_HAVE_JNI

namespace {

// A host exception must not stay pending: the next native-interface call would fail.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

class JniStaticMethod : public StaticMethod {
public:
    JniStaticMethod(JNIEnv* env, jclass cls, jmethodID id) : m_env(env), m_cls(cls), m_id(id) {}
    ~JniStaticMethod() override { m_env->DeleteLocalRef(m_cls); }

    void callVoid(const std::vector<BridgeArg>& args) override {
        const std::vector<jvalue> values = toValues(args);
        m_env->CallStaticVoidMethodA(m_cls, m_id, values.data());
        clearException(m_env);
    }

    int32_t callInt(const std::vector<BridgeArg>& args) override {
        const std::vector<jvalue> values = toValues(args);
        const jint r = m_env->CallStaticIntMethodA(m_cls, m_id, values.data());
        return clearException(m_env) ? 0 : r;
    }

    bool callBool(const std::vector<BridgeArg>& args) override {
        const std::vector<jvalue> values = toValues(args);
        const jboolean r = m_env->CallStaticBooleanMethodA(m_cls, m_id, values.data());
        return clearException(m_env) ? false : r == JNI_TRUE;
    }

private:
    static std::vector<jvalue> toValues(const std::vector<BridgeArg>& args) {
        std::vector<jvalue> values(args.size() + 1);  // never empty, so data() is valid
        for (size_t i = 0; i < args.size(); ++i) {
            switch (args[i].type) {
                case 'J':
                    values[i].j = static_cast<jlong>(args[i].value);
                    break;
                case 'Z':
                    values[i].z = args[i].value ? JNI_TRUE : JNI_FALSE;
                    break;
                default:
                    values[i].i = static_cast<jint>(args[i].value);
                    break;
            }
        }
        return values;
    }

    JNIEnv* m_env;
    jclass m_cls;
    jmethodID m_id;
};

struct ThreadDetacher {
    JavaVM* vm = nullptr;
    ~ThreadDetacher() {
        if (vm) vm->DetachCurrentThread();
    }
};

JNIEnv* envOfThisThread(JavaVM* vm) {
    if (!vm) return nullptr;
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) return static_cast<JNIEnv*>(env);
    // A thread the runtime does not know yet (the engine's own) is attached once and
    // detached when it ends: some runtimes abort when an attached thread exits.
    JNIEnv* attached = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) {
        return nullptr;
    }
    thread_local ThreadDetacher detacher;
    detacher.vm = vm;
    return attached;
}

}  // namespace

void JniRuntimeBridge::attachVm(JavaVM* vm, const char* hostClassPath) {
    m_vm = vm;
    JNIEnv* env = envOfThisThread(vm);
    if (!env || !hostClassPath) return;
    jclass cls = env->FindClass(hostClassPath);
    if (clearException(env) || !cls) return;
    m_hostClassPath = hostClassPath;
    m_hostClass = static_cast<jclass>(env->NewGlobalRef(cls));
    env->DeleteLocalRef(cls);
}

std::unique_ptr<StaticMethod> JniRuntimeBridge::resolve(const char* classPath, const char* method,
                                                        const char* signature) {
    JNIEnv* env = envOfThisThread(m_vm);
    if (!env) return nullptr;
    // A local reference either way, so the method object releases it the same way.
    jclass cls = m_hostClass && m_hostClassPath == classPath
                     ? static_cast<jclass>(env->NewLocalRef(m_hostClass))
                     : env->FindClass(classPath);
    if (clearException(env) || !cls) return nullptr;
    jmethodID id = env->GetStaticMethodID(cls, method, signature);
    if (clearException(env) || !id) {
        env->DeleteLocalRef(cls);
        return nullptr;
    }
    return std::make_unique<JniStaticMethod>(env, cls, id);
}

#else

void JniRuntimeBridge::attachVm(JavaVM_* vm, const char*) {
    m_vm = vm;
}

std::unique_ptr<StaticMethod> JniRuntimeBridge::resolve(const char*, const char*, const char*) {
    return nullptr;
}

#endif
