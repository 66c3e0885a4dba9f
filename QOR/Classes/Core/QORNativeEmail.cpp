/*
 * Hands a mail to the Java side and returns its answer; the four strings must keep the order that
 * the Java method expects.
 */
#include "Core/QORNativeEmail.h"

#include "device/Java.h"

bool QORNativeEmail::sendEmail(const std::string& recipient, const std::string& subject, const std::string& body,
                               const std::string& attachment) {
    constexpr engine::JavaMethod method{"org/qor/cpp/QOREmail", "sendEmail",
                                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z"};
    return engine::callJava<bool>(method, recipient, subject, body, attachment);
}
