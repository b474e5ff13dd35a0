#include "platform/NativeCallbacks.h"

#ifdef TOVREL_HAVE_JNI

#include <optional>
#include <string>
#include <vector>

#include "platform/HostCallbacks.h"
#include "platform/JniRuntimeBridge.h"
#include "platform/PPlatformAddon.h"
#include "platform/Utf8.h"

namespace {

// Through UTF-16 rather than the runtime's own modified UTF-8, so that characters outside
// the basic plane and embedded zeros come out as standard UTF-8.
std::optional<std::string> toUtf8(JNIEnv* env, jstring s) {
    if (!s) return std::nullopt;
    const jsize length = env->GetStringLength(s);
    std::vector<jchar> units(static_cast<size_t>(length) + 1);
    env->GetStringRegion(s, 0, length, units.data());
    return Utf8::fromUtf16(reinterpret_cast<const uint16_t*>(units.data()),
                           static_cast<size_t>(length));
}

std::string toUtf8OrEmpty(JNIEnv* env, jstring s) {
    return toUtf8(env, s).value_or("");
}

}  // namespace

jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JniRuntimeBridge::instance().attachVm(vm, PPlatformAddon::kHostClass);
    RuntimeBridge::setCurrent(&JniRuntimeBridge::instance());
    return JNI_VERSION_1_6;
}

void Java_com_zorvlib_assist_G_nativeCallAppInfo(JNIEnv* env, jclass, jstring s1, jstring s2,
                                                 jstring s3, jstring s4, jstring s5, jstring s6,
                                                 jint v1, jint v2) {
    S_APP_INFO info;
    const jstring strings[kAppInfoStringCount] = {s1, s2, s3, s4, s5, s6};
    for (int i = 0; i < kAppInfoStringCount; ++i) info.text[i] = toUtf8OrEmpty(env, strings[i]);
    info.value[0] = v1;
    info.value[1] = v2;
    HostCallbacks::callAppInfo(info);
}

void Java_com_zorvlib_assist_G_nativeEndPurchase(JNIEnv* env, jclass, jint product, jint result,
                                                 jstring text, jboolean flag) {
    HostCallbacks::endPurchase(product, result, toUtf8(env, text), flag == JNI_TRUE);
}

void Java_com_zorvlib_assist_G_nativeOnSendIntValue(JNIEnv*, jclass, jint value) {
    HostCallbacks::onSendIntValue(value);
}

void Java_com_zorvlib_assist_G_nativeAppFinish(JNIEnv*, jclass) {
    HostCallbacks::appFinish();
}

jint Java_com_zorvlib_assist_G_nativeGetIntValue(JNIEnv*, jclass, jint key) {
    return HostCallbacks::getIntValue(key);
}

jlong Java_com_zorvlib_assist_G_nativeGetInt64Value(JNIEnv*, jclass, jint key) {
    return HostCallbacks::getInt64Value(key);
}

jstring Java_com_zorvlib_assist_G_nativeGetStringValue(JNIEnv* env, jclass, jint key) {
    const std::u16string text = Utf8::toUtf16(HostCallbacks::getStringValue(key));
    return env->NewString(reinterpret_cast<const jchar*>(text.data()),
                          static_cast<jsize>(text.size()));
}

void Java_com_zorvlib_assist_G_nativeGoogleLoginSuccess(JNIEnv*, jclass) {
    HostCallbacks::googleLoginSuccess();
}

#endif
