// The native methods of the Java side, under the names by which the VM finds them.

#include "Core/QORAppActivity.h"
#include "Core/QORNativeAlert.h"
#include "device/Jni.h"

namespace jni = engine::jni;

extern "C" {

void Java_org_qor_cpp_QORAppActivity_setFMODMixerSuspend(jni::Environment, jni::Object) {
    QORAppActivity::setFMODMixerSuspend();
}

void Java_org_qor_cpp_QORAppActivity_setFMODMixerResume(jni::Environment, jni::Object) {
    QORAppActivity::setFMODMixerResume();
}

void Java_org_qor_cpp_QORNativeAlert_alertDidDismiss(jni::Environment environment, jni::Object, jni::String alertId,
                                                     int button) {
    QORNativeAlert::alertDidDismiss(jni::toUtf8(environment, alertId), button);
}

} // extern "C"
