#pragma once

#include <string>

// The types behind JNIEnv, jobject and jstring, so that native methods can be defined without the JDK's headers.
struct JNIEnv_;
class _jobject;
class _jstring;

namespace engine::jni {

using Environment = JNIEnv_*;
using Object = _jobject*;
using String = _jstring*;

/// A copy in standard UTF-8; "" for null.
std::string toUtf8(Environment environment, String text);

} // namespace engine::jni
