/*
 * Starts a real Java VM inside the test program, lets Java load the native library, and then
 * crosses the bridge in both directions. Outgoing calls leave a trace in the Java probe, which is
 * read back as one string. Incoming ones arrive as button presses that Java passes on to native
 * callbacks. The tests share one VM and whatever state the library keeps.
 */
#include "Core/QORAppsFlyer.h"
#include "Core/QORFlashlight.h"
#include "Core/QORGyroscope.h"
#include "Core/QORNativeAlert.h"
#include "Core/QORNativeEmail.h"
#include "Core/QORNativeUtils.h"
#include "base/MainThread.h"
#include "device/Application.h"
#include "device/Java.h"

#include <gmock/gmock.h>
#include <jni.h>

#include <thread>

using engine::callJava;
using namespace testing;

namespace {

constexpr const char* probe = "org/qor/cpp/Probe";

class JavaBridge : public Test {
protected:
    static void SetUpTestSuite() {
        std::string classPath = "-Djava.class.path=" JAVA_SIDE;
        std::string checked = "-Xcheck:jni";
        JavaVMOption options[] = {{classPath.data()}, {checked.data()}};
        JavaVMInitArgs arguments{.version = JNI_VERSION_1_6, .nOptions = std::size(options), .options = options};
        JavaVM* vm = nullptr;
        JNIEnv* env = nullptr;
        // The options point into the two local strings, so those must live until this call
        // returns.
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);

        jclass type = env->FindClass(probe);
        env->CallStaticVoidMethod(type, env->GetStaticMethodID(type, "load", "(Ljava/lang/String;)V"),
                                  env->NewStringUTF(LIBRARY));
        ASSERT_FALSE(env->ExceptionCheck());
    }

    static void press(const std::string& alertId, int button) {
        callJava({"org/qor/cpp/QORNativeAlert", "press", "(Ljava/lang/String;I)V"}, alertId, button);
    }
};

} // namespace

TEST_F(JavaBridge, LoadingTheLibraryCreatesTheApplication) {
    EXPECT_NE(engine::Application::instance(), nullptr);
}

TEST_F(JavaBridge, EveryBridgeReachesItsMethodFromAThreadTheVmHasNotSeen) {
    // A new native thread is unknown to the VM, so these calls work only if the bridge attaches
    // it. The join completes them before the record is read.
    std::thread([] {
        QORFlashlight::switchFlash(true);
        QORGyroscope::startGyroscope();
        EXPECT_EQ(QORGyroscope::getData(), engine::Vec2(-0.5f, 0.2f));
        QORGyroscope::stopGyroscope();
        // The book sign takes four bytes in UTF-8 but two surrogates in Java, so a plain
        // NewStringUTF would not carry it over.
        EXPECT_TRUE(QORNativeEmail::sendEmail("to", "subject", "é📖", "file"));
        QORNativeAlert::show("title", "message", "OK");
        QORAppsFlyer::pageGate("p3");
        EXPECT_EQ(QORNativeUtils::getIdDevice(), "id é📖");
    }).join();

    EXPECT_EQ(callJava<std::string>({probe, "calls", "()Ljava/lang/String;"}),
              "torch true;start;z;stop;email|to|subject|é📖|file;alert|title|message|OK||;gate p3;");
}

TEST_F(JavaBridge, WhatIsAbsentOrThrowsGivesTheNeutralResult) {
    EXPECT_FALSE(callJava<bool>({"org/qor/cpp/Absent", "any", "()Z"}));
    // The probe has a method of this name, but none that returns a float.
    EXPECT_EQ(callJava<float>({probe, "calls", "()F"}), 0);
    EXPECT_EQ(callJava<std::string>({probe, "fail", "()Ljava/lang/String;"}), "");
    // A Java exception left pending would spoil this call.
    EXPECT_EQ(QORNativeUtils::getIdDevice(), "id é📖");
}

TEST_F(JavaBridge, ADismissalReachesTheNewestCallbackOfItsIdOnceOnTheMainThread) {
    using enum QORNativeAlert::ButtonType;
    std::vector<std::pair<int, QORNativeAlert::ButtonType>> heard;
    int tag = 0;
    // The tags run from 0 to 3, and the first id is registered twice, so its callback with tag 1
    // replaces the one with tag 0.
    for (const char* id : {"📖", "📖", "second", "third"})
        QORNativeAlert::showWithCallback(id, "", "", "", "", tag++,
                                         [&](int alert, auto button) { heard.emplace_back(alert, button); });

    press("📖", -1);
    press("📖", -1);
    press("unknown", -1);
    press("second", -2);
    press("third", -3);
    EXPECT_THAT(heard, IsEmpty());

    engine::runPostedWork();
    EXPECT_THAT(heard, ElementsAre(Pair(1, Positive), Pair(2, Negative), Pair(3, Other)));
}

TEST_F(JavaBridge, TheMixerEntryPointsAreHarmlessBeforeTheBookRuns) {
    // A call that fails gives false, so true proves that Java was reached.
    EXPECT_TRUE(callJava<bool>({"org/qor/cpp/QORAppActivity", "pauseAndResume", "()Z"}));
}
