package org.qor.cpp;

class QORNativeAlert {
    static native void alertDidDismiss(String alertId, int button);

    /** The title serves as the id. */
    static String showNativeAlert(String title, String message, String button1, String button2, String button3) {
        Probe.record(String.join("|", "alert", title, message, button1, button2, button3));
        return title;
    }

    static void press(String alertId, int button) {
        Probe.onOwnThread(() -> alertDidDismiss(alertId, button));
    }
}
