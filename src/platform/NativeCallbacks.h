// The functions the host class calls as its static native methods, exported from the game's
// shared library under the native-interface naming rule, plus the load hook that installs
// the native-interface bridge. They only convert arguments and hand over to HostCallbacks.
#pragma once

#ifdef TOVREL_HAVE_JNI
#include <jni.h>

#define TOVREL_EXPORT extern "C" JNIEXPORT __attribute__((visibility("default")))

TOVREL_EXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

TOVREL_EXPORT void JNICALL Java_com_zorvlib_assist_G_nativeCallAppInfo(JNIEnv* env, jclass cls,
                                                                       jstring s1, jstring s2,
                                                                       jstring s3, jstring s4,
                                                                       jstring s5, jstring s6,
                                                                       jint v1, jint v2);
TOVREL_EXPORT void JNICALL Java_com_zorvlib_assist_G_nativeEndPurchase(JNIEnv* env, jclass cls,
                                                                       jint product, jint result,
                                                                       jstring text, jboolean flag);
TOVREL_EXPORT void JNICALL Java_com_zorvlib_assist_G_nativeOnSendIntValue(JNIEnv* env, jclass cls,
                                                                          jint value);
TOVREL_EXPORT void JNICALL Java_com_zorvlib_assist_G_nativeAppFinish(JNIEnv* env, jclass cls);
TOVREL_EXPORT jint JNICALL Java_com_zorvlib_assist_G_nativeGetIntValue(JNIEnv* env, jclass cls,
                                                                       jint key);
TOVREL_EXPORT jlong JNICALL Java_com_zorvlib_assist_G_nativeGetInt64Value(JNIEnv* env, jclass cls,
                                                                          jint key);
TOVREL_EXPORT jstring JNICALL Java_com_zorvlib_assist_G_nativeGetStringValue(JNIEnv* env,
                                                                             jclass cls, jint key);
TOVREL_EXPORT void JNICALL Java_com_zorvlib_assist_G_nativeGoogleLoginSuccess(JNIEnv* env,
                                                                              jclass cls);
#endif
