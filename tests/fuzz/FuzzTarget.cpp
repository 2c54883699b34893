/*
 * Lists every target by name with the function that makes it, for the fuzzer's entry point and the
 * corpus tests to choose from.
 */
#include "tests/fuzz/FuzzTarget.h"

std::span<const FuzzTarget::Kind> FuzzTarget::GetKinds() {
    static const Kind KINDS[] = {
        {"save", MakeSaveTarget},
        {"legacy_save", MakeLegacySaveTarget},
        {"pack_file", MakePackFileTarget},
        {"text_table", MakeTextTableTarget},
        {"markup", MakeMarkupTarget},
        {"picture", MakePictureTarget},
        {"config_answer", MakeConfigAnswerTarget},
        {"shell_messages", MakeShellMessagesTarget},
    };
    return KINDS;
}
