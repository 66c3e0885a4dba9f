package org.qor.cpp;

class QORGyroscope {
    static void startGyroscope() {
        Probe.record("start");
    }

    static void stopGyroscope() {
        Probe.record("stop");
    }

    static float getDataX() {
        return 0.2f;
    }

    static float getDataY() {
        return -0.5f;
    }

    static float getDataZ() {
        Probe.record("z");
        return 1;
    }
}
