// The game's side of the Java native interface: the load entry point and the calls both ways.

#include <jni.h>

#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/HostBridge.h"
#include "engine/platform/Host.h"

namespace {

constexpr const char* kActivityClass = "org/vivah/VivahActivity";
constexpr jint kJniVersion = JNI_VERSION_1_6;

class JavaHost final : public engine::Host {
public:
    /// The class is found now, because the thread that draws may not have the application's class loader.
    JavaHost(JavaVM* vm, JNIEnv* env) : vm_(vm) {
        jclass activity = env->FindClass(kActivityClass);
        env->ExceptionClear();
        activity_ = env->NewGlobalRef(activity);
        env->DeleteLocalRef(activity);
    }

    bool callStatic(const std::string& name, const std::string& signature) override {
        return call(name, signature, [](JNIEnv* env, jclass activity, jmethodID method) {
            env->CallStaticVoidMethod(activity, method);
        });
    }

    bool callStaticWithText(const std::string& name, const std::string& signature,
                            const std::string& text) override {
        return call(name, signature, [&text](JNIEnv* env, jclass activity, jmethodID method) {
            jstring argument = env->NewStringUTF(text.c_str());
            env->CallStaticVoidMethod(activity, method, argument);
            env->DeleteLocalRef(argument);
        });
    }

private:
    template <typename Call>
    bool call(const std::string& name, const std::string& signature, const Call& callIt) {
        JNIEnv* env = nullptr;
        if (!activity_ || vm_->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) return false;
        auto* activity = static_cast<jclass>(env->NewLocalRef(activity_));
        jmethodID method = env->GetStaticMethodID(activity, name.c_str(), signature.c_str());
        if (method) callIt(env, activity, method);
        env->ExceptionClear();  // Neither a missing method nor one that throws may stop the game.
        env->DeleteLocalRef(activity);
        return method != nullptr;
    }

    JavaVM* vm_;
    jobject activity_ = nullptr;
};

}  // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) return JNI_ERR;
    static JavaHost host(vm, env);  // NOLINT(misc-const-correctness): the game reaches it as the current one
    vivahMain();
    return kJniVersion;
}

extern "C" JNIEXPORT void Java_org_vivah_VivahActivity_BannerAdLoaded(JNIEnv* env, jclass /*activity*/,
                                                                      jstring banner) {
    const char* text = banner ? env->GetStringUTFChars(banner, nullptr) : nullptr;
    BannerAdLoaded(text ? text : "");
    if (text) env->ReleaseStringUTFChars(banner, text);
}
