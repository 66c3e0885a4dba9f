package org.qor.cpp;

class QOREmail {
    static boolean sendEmail(String recipient, String subject, String body, String attachment) {
        Probe.record(String.join("|", "email", recipient, subject, body, attachment));
        return body.equals("é📖");
    }
}
