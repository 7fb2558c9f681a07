// The --input script: every line is checked up front, then the whole script is fed to the input layer.
#include <string_view>

#include "platform/app/InputScript.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sq;
    static const bool quiet = [] {
        Log::SetLevel(LogLevel::Off);
        return true;
    }();
    (void)quiet;
    InputScript script;
    std::string error;
    script.Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.jsonl", error);
    // The log keeps its lines for tests; here they would look like memory growing with every input.
    Log::ClearCaptured();
    return 0;
}
