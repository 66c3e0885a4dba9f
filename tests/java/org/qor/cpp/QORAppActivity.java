package org.qor.cpp;

class QORAppActivity {
    static native void setFMODMixerSuspend();

    static native void setFMODMixerResume();

    static boolean pauseAndResume() {
        Probe.onOwnThread(QORAppActivity::setFMODMixerSuspend);
        Probe.onOwnThread(QORAppActivity::setFMODMixerResume);
        return true;
    }
}
