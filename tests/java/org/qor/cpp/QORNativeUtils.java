package org.qor.cpp;

class QORNativeUtils {
    static String getIdDevice() {
        return "id é📖";
    }
}
