// A process can start only one JVM, so these tests need a process each, as ctest gives them.

#include <gmock/gmock.h>
#include <jni.h>

#include <array>

#include "Classes/shell/HostBridge.h"
#include "engine/platform/Log.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class JavaHost : public testing::Test {
protected:
    void SetUp() override {
        // Set before the JVM starts, so that lines logged while the library loads are caught too.
        engine::setLogSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    }

    /// Starts a JVM and loads the activity of that jar, which loads the game.
    void start(const std::string& jar) {
        std::string classPath = "-Djava.class.path=" JAR_DIRECTORY "/" + jar;
        std::string libraryPath = "-Djava.library.path=" LIBRARY_DIRECTORY;
        std::string strict = "-Xcheck:jni";
        // The options only point into the three strings above, which must live until the JVM is
        // created.
        std::array<JavaVMOption, 3> options{{{classPath.data()}, {libraryPath.data()}, {strict.data()}}};
        JavaVMInitArgs arguments{JNI_VERSION_1_6, options.size(), options.data(), JNI_FALSE};
        JavaVM* vm = nullptr;
        // A failed assertion leaves only this function, which is why the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        activity = env->FindClass("org/vivah/VivahActivity");
        ASSERT_NE(activity, nullptr);
    }

    [[nodiscard]] std::string calls() const {
        // The Java class notes its calls in this static string, one after another, each followed
        // by a space.
        jfieldID field = env->GetStaticFieldID(activity, "calls", "Ljava/lang/String;");
        return env->GetStringUTFChars(static_cast<jstring>(env->GetStaticObjectField(activity, field)),
                                      nullptr);
    }

    JNIEnv* env = nullptr;
    jclass activity = nullptr;
    std::vector<std::string> log;
};

TEST_F(JavaHost, CallsGoBothWays) {
    ASSERT_NO_FATAL_FAILURE(start("complete_activity.jar"));
    ExitPopUp();
    ShowShareDailog();
    ShowShareFailedDialog("No space left on device");
    // Checked before calls() uses the environment again, since most JNI functions must not be
    // called while an exception is pending.
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(calls(), "exit share not saved: No space left on device ");
    // The exact list also fixes the order: the lines from loading come before those of the three
    // dialogs.
    EXPECT_THAT(log, ElementsAre(StartsWith("main:"), "Banner Ad Loaded", "Banner Ad Loaded",
                                 HasSubstr("showExitDialog"), HasSubstr("ShowShareDailog"),
                                 HasSubstr("showShareFailedDialog")));
}

TEST_F(JavaHost, AMissingMethodDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(start("bare_activity.jar"));
    ExitPopUp();
    ShowShareDailog();
    ShowShareFailedDialog("No space left on device");
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(calls(), "");
    // With the methods absent, the line from loading is the only one: the calls neither throw nor
    // log.
    EXPECT_THAT(log, ElementsAre(StartsWith("main:")));
}

}  // namespace
