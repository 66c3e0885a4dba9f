#pragma once

#include <string>

// The types behind JNIEnv, jobject and jstring, so that native methods can be defined without the JDK's headers. The
// names are the JDK's.
struct JNIEnv_;
class _jobject; // NOLINT(bugprone-reserved-identifier)
class _jstring; // NOLINT(bugprone-reserved-identifier)

namespace engine::jni {

using Environment = JNIEnv_*;
using Object = _jobject*;
using String = _jstring*;

/// A copy in standard UTF-8; "" for null.
std::string toUtf8(Environment environment, String text);

} // namespace engine::jni
