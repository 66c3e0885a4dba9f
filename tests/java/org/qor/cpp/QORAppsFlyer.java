package org.qor.cpp;

class QORAppsFlyer {
    static void pageGate(String text) {
        Probe.record("gate " + text);
    }
}
