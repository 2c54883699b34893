/*
 * Tries the JNI shell against a real Java virtual machine inside the test process. Machine()
 * starts it once for all the tests, while each test makes its own JniShell over it, sends messages
 * through knGame::CallToPlatform and reads the answers back. A hook on the machine's output turns
 * its warnings about JNI use into failures of the running test.
 */
#include "platform/jni/JniShell.h"

#include "tests/support/RecordingAnalytics.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

#include <cstdio>

// The virtual machine provokes and handles segmentation faults itself, and frees nothing at exit.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Characters of two, three and four bytes in UTF-8; the last becomes a pair of surrogates in
// Java's UTF-16.
const std::string WORDS = "é 中 😀";

/// Whatever the machine prints is a complaint of its checker about our use of the interface.
jint JNICALL FailOnOutput(FILE*, const char* format, va_list arguments) {
    std::vfprintf(stderr, format, arguments);
    // The word is looked for in the format, since vfprintf has already used up the arguments.
    if (std::string_view(format).find("WARNING") != std::string_view::npos)
        ADD_FAILURE() << "the virtual machine complained";
    return 0;
}

JavaVM* Machine() {
    // A process can hold just one machine, hence the static; if the start throws, the next call
    // tries again.
    static JavaVM* const machine = [] {
        std::string texts[] = {"vfprintf",         "-Djava.class.path=" BROX_TEST_SHELL_JAR,
                               "-Xcheck:jni",      "-Xint",
                               "-XX:+UseSerialGC", "-XX:-UsePerfData"};
        // The options only point into the texts, which must live until the machine is created.
        std::vector<JavaVMOption> options;
        for (std::string& text : texts)
            options.push_back({text.data(), nullptr});
        // The hook goes with the option named vfprintf, so that one has to stay first.
        options.front().extraInfo = reinterpret_cast<void*>(FailOnOutput);

        JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        JavaVM* created = nullptr;
        void* env = nullptr;
        // The shell is linked into this program rather than loaded by Java, so its JNI_OnLoad has
        // to be called by hand.
        if (JNI_CreateJavaVM(&created, &env, &arguments) != JNI_OK || JNI_OnLoad(created, nullptr) == JNI_ERR)
            throw std::runtime_error("could not start the Java shell");
        return created;
    }();
    return machine;
}

TEST(JniShell, EachFormOfMessageReachesItsOverload) {
    JniShell shell(Machine());
    knGame::CallToPlatform(WORDS, WORDS);
    knGame::CallToPlatform("list", {"a", "", WORDS});
    knGame::CallToPlatform("three", {WORDS}, {}, {"b", "c"});
    // The lone FF and the unfinished F0 9F each come back as one BAD.
    knGame::CallToPlatform("bytes", "a\xFFz\xF0\x9F");
    EXPECT_EQ(shell.GetConsentStatus(), WORDS + "=WORDS;list=[a, , WORDS];three=[WORDS][][b, c];bytes=aBADzBAD;");
}

TEST(JniShell, ALongListAndAThreadUnknownToTheMachineAreFine) {
    JniShell shell(Machine());
    // Far more than the 16 local references that JNI promises a native call.
    const knShell::Texts many(1000, "x");
    std::thread([&] { knGame::CallToPlatform("many", many); }).join();
    EXPECT_EQ(std::ranges::count(shell.GetConsentStatus(), 'x'), 1000);
}

TEST(JniShell, MessagesFromAJavaThreadReachTheApplication) {
    RecordingAnalytics analytics;
    TestApp app;
    JniShell shell(Machine());
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre("already existing singleton")) << "it replaces the scripted one";
    analytics.TakeEvents();

    knGame::CallToPlatform("speak", "");
    EXPECT_EQ(knGame::_cache_dir.Get(), WORDS + "\0/"s);
    EXPECT_EQ(knGame::_version_name.Get(), "1\uFFFD.\uFFFD2");
    // The fields above are set at once, but the event waits for a frame.
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre());

    app->Advance();
    EXPECT_THAT(app.Log().Lines(), testing::IsSupersetOf({"Platform: "s, "Platform: shell: " + WORDS}));
    // Had the empty text been dropped, the message would have been too short to record.
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("consent:shown"));
}

TEST(JniShell, AShellThatThrowsAnswersNoAndCanBeCalledAgain) {
    JniShell shell(Machine());
    EXPECT_TRUE(shell.GdprApplies());
    EXPECT_FALSE(shell.DidntConsentAndNeedIt());

    // An exception left pending would upset the next JNI call, so the calls below also show that
    // it was cleared.
    knGame::CallToPlatform("break", "yes");
    EXPECT_FALSE(shell.GdprApplies());
    EXPECT_EQ(shell.GetConsentStatus(), "");
    EXPECT_TRUE(shell.DidntConsentAndNeedIt());

    knGame::CallToPlatform("break", "no");
    EXPECT_TRUE(shell.GdprApplies());
}

TEST(JniShell, AMissingClassOrMethodSendsNothing) {
    // The first class doesn't exist; the second does, but lacks the bridge's methods.
    for (const char* bridge : {"no/such/Bridge", "java/lang/Object"}) {
        JniShell shell(Machine(), bridge);
        knGame::CallToPlatform("one", "text");
        knGame::CallToPlatform("list", {"text"});
        EXPECT_FALSE(shell.GdprApplies());
        EXPECT_EQ(shell.GetConsentStatus(), "");
    }
    EXPECT_EQ(JniShell(Machine()).GetConsentStatus(), "");
}

} // namespace
