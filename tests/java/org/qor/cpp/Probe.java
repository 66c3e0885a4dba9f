package org.qor.cpp;

/** What the test asks of the VM, and a record of the calls that the library made. */
class Probe {
    private static final StringBuffer calls = new StringBuffer();

    static void record(String call) {
        calls.append(call).append(';');
    }

    static String calls() {
        return calls.toString();
    }

    static void load(String library) {
        System.load(library);
    }

    static String fail() {
        throw new IllegalStateException();
    }

    /** Calls the library as the activity does, and hands on whatever that throws. */
    static void onOwnThread(Runnable work) {
        java.util.concurrent.CompletableFuture.runAsync(work, task -> new Thread(task).start()).join();
    }
}
