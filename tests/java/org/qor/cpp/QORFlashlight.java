package org.qor.cpp;

class QORFlashlight {
    static void SwitchFlash(boolean on) {
        Probe.record("torch " + on);
    }
}
