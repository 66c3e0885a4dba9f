/*
 * Lets C++ call static Java methods through JNI. Loading the library installs a VirtualMachine as
 * the host's Java side; its call then finds the class and the method, converts the arguments,
 * invokes and converts the result back. JNI reports failure by a pending exception, so steps that
 * can fail are followed by threw, which turns it into an empty value or a null. Local references
 * are released by a LocalFrame in each call.
 */
#include "device/Jni.h"

#include "base/Log.h"
#include "device/Application.h"
#include "device/Host.h"

#include <jni.h>

namespace engine::jni {
namespace {

/// Whether the last call threw. The exception is cleared, as no further call is allowed while one is pending.
bool threw(JNIEnv* env) {
    const bool pending = env->ExceptionCheck();
    env->ExceptionClear();
    return pending;
}

/// Releases the local references made while it lives. A native thread never returns to the VM to have that done.
class LocalFrame {
public:
    // Asks for room for 32 references. A failed push leaves an exception pending, which is cleared
    // here, and isPushed then keeps the destructor from popping a frame that was never pushed.
    explicit LocalFrame(JNIEnv* env) : env(env), isPushed(env->PushLocalFrame(32) == JNI_OK) { env->ExceptionClear(); }
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (isPushed)
            env->PopLocalFrame(nullptr);
    }

private:
    JNIEnv* env;
    bool isPushed;
};

/// JNI's own string functions speak a modified UTF-8 that garbles emoji, so texts cross as bytes in both directions.
jstring toJava(JNIEnv* env, std::string_view text) {
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    if (threw(env))
        return nullptr;
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass type = env->FindClass("java/lang/String");
    jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    // The charset's name is plain ASCII, which modified UTF-8 leaves unchanged, so NewStringUTF
    // will do for it.
    jobject result = env->NewObject(type, constructor, bytes, env->NewStringUTF("UTF-8"));
    return threw(env) ? nullptr : static_cast<jstring>(result);
}

// A jvalue is a union without a tag: the member filled in must match the parameter in the method's
// signature, as nothing converts an int for a float parameter. An empty value, or a text that
// could not be created, becomes null.
jvalue toArgument(JNIEnv* env, const JavaValue& value) {
    if (const auto* flag = std::get_if<bool>(&value))
        return {.z = *flag};
    if (const auto* number = std::get_if<int>(&value))
        return {.i = *number};
    if (const auto* number = std::get_if<float>(&value))
        return {.f = *number};
    if (const auto* text = std::get_if<std::string>(&value))
        return {.l = toJava(env, *text)};
    return {.l = nullptr};
}

/// Leaves an exception of the method pending.
JavaValue invoke(JNIEnv* env, jclass type, jmethodID method, std::string_view signature, const jvalue* arguments) {
    // What follows the closing bracket is the return type, and it picks the JNI function: "(I)Z"
    // takes the boolean one. With a return type not listed here the method is not called and the
    // result is empty.
    if (signature.ends_with(")Z"))
        return env->CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE;
    if (signature.ends_with(")I"))
        return env->CallStaticIntMethodA(type, method, arguments);
    if (signature.ends_with(")F"))
        return env->CallStaticFloatMethodA(type, method, arguments);
    if (signature.ends_with(")Ljava/lang/String;")) {
        jobject text = env->CallStaticObjectMethodA(type, method, arguments);
        // After an exception there is no text to read, and toUtf8 may make no JNI calls while one
        // is pending.
        return env->ExceptionCheck() ? "" : toUtf8(env, static_cast<jstring>(text));
    }
    if (signature.ends_with(")V"))
        env->CallStaticVoidMethodA(type, method, arguments);
    return {};
}

/// A global reference to the calling thread's class loader, or null.
jobject holdContextClassLoader(JNIEnv* env) {
    jclass type = env->FindClass("java/lang/Thread");
    jobject thread =
        env->CallStaticObjectMethod(type, env->GetStaticMethodID(type, "currentThread", "()Ljava/lang/Thread;"));
    if (threw(env))
        return nullptr;
    jobject loader =
        env->CallObjectMethod(thread, env->GetMethodID(type, "getContextClassLoader", "()Ljava/lang/ClassLoader;"));
    // A local reference would be valid on this thread only and end with the native call; a global
    // one serves calls from other threads later.
    return threw(env) ? nullptr : env->NewGlobalRef(loader);
}

class VirtualMachine final : public JavaSide {
public:
    // Members are initialised in the order of their declaration, so vm must stay above
    // classLoader: environment() already reads it here.
    explicit VirtualMachine(JavaVM* vm) : vm(vm), classLoader(holdContextClassLoader(environment())) {}

    JavaValue call(const JavaMethod& method, std::span<const JavaValue> arguments) override {
        JNIEnv* env = environment();
        if (!env)
            return {};
        // Covers the references to the class, the arguments and the result. A text result is
        // copied into a std::string before the frame is popped.
        const LocalFrame frame(env);

        jclass type = findClass(env, std::string(method.classPath));
        if (threw(env))
            return {};
        jmethodID id =
            env->GetStaticMethodID(type, std::string(method.name).c_str(), std::string(method.signature).c_str());
        if (threw(env))
            return {};

        std::vector<jvalue> values;
        for (const JavaValue& argument : arguments)
            values.push_back(toArgument(env, argument));
        JavaValue result = invoke(env, type, id, method.signature, values.data());
        // Clears the exception before logging, because an observer of the log may call Java
        // itself.
        if (threw(env)) {
            log("{}.{} threw an exception", method.classPath, method.name);
            return {};
        }
        return result;
    }

private:
    /// Attaches a native thread on its first call, until the thread ends.
    JNIEnv* environment() const {
        using Attachment = std::unique_ptr<JavaVM, decltype([](JavaVM* attached) { attached->DetachCurrentThread(); })>;
        // Filled only for threads attached below, so the VM's own threads are never detached from
        // here. Its deleter runs when the thread ends.
        thread_local Attachment attachment;

        void* env = nullptr;
        // As a daemon, the attached thread does not hold up the VM's shutdown. If attaching fails,
        // env stays null and call gives an empty value.
        if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED &&
            vm->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK)
            attachment.reset(vm);
        return static_cast<JNIEnv*>(env);
    }

    /// On an attached thread FindClass sees the system's classes only, hence the loader of the thread that loaded us.
    jclass findClass(JNIEnv* env, std::string path) const {
        if (!classLoader)
            return env->FindClass(path.c_str());
        // loadClass wants dots where FindClass wants slashes: "org/example/Torch" becomes
        // "org.example.Torch".
        std::ranges::replace(path, '/', '.');
        jmethodID loadClass =
            env->GetMethodID(env->GetObjectClass(classLoader), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        // For an unknown class this leaves an exception pending, which call checks before it uses
        // the result.
        return static_cast<jclass>(env->CallObjectMethod(classLoader, loadClass, env->NewStringUTF(path.c_str())));
    }

    JavaVM* const vm;
    const jobject classLoader;
};

} // namespace

std::string toUtf8(Environment env, String text) {
    if (!text)
        return "";
    const LocalFrame frame(env);
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (threw(env))
        return "";
    // Counts bytes, not characters: a text of one "é" gives 2.
    const jsize size = env->GetArrayLength(bytes);
    std::string result(size, '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

} // namespace engine::jni

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // Must come before createApplication, so that the application can already call Java while it
    // is constructed. The VM runs this on the thread that loads the library, whose class loader
    // the constructor keeps.
    engine::host().java = std::make_shared<engine::jni::VirtualMachine>(vm);
    engine::createApplication();
    return JNI_VERSION_1_6;
}
