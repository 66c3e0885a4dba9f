/*
 * Passes the torch switch on to Java as one boolean.
 */
#include "Core/QORFlashlight.h"

#include "device/Java.h"

void QORFlashlight::switchFlash(bool on) {
    engine::callJava({"org/qor/cpp/QORFlashlight", "SwitchFlash", "(Z)V"}, on);
}
