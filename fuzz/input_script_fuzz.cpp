// The input script parser on any text: it gives events in time order or throws ScriptError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/InputScript.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto events = zorva::ParseScript(text, "fuzz.script");
        for (size_t i = 1; i < events.size(); ++i)
            if (events[i].time < events[i - 1].time) std::abort();
    } catch (const zorva::ScriptError&) {
    }
    return 0;
}
