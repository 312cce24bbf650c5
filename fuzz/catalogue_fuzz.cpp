// The catalogue reader on any text: it gives texts of well-formed UTF-8 whose placeholders
// are their English's, each found by its English, or throws CatalogueError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/Utf8.hpp"
#include "model/Catalogue.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        zorva::Catalogue texts = zorva::Catalogue::Parse(text, "fuzz.po");
        for (const auto& [key, shown] : texts.texts()) {
            if (!zorva::ValidUtf8(key) || !zorva::ValidUtf8(shown) || shown.empty()) std::abort();
            size_t context = key.find('\4');
            const std::string* found = context == std::string::npos
                                           ? texts.Find(key)
                                           : texts.Find(std::string_view(key).substr(context + 1),
                                                        std::string_view(key).substr(0, context));
            if (found != &shown) std::abort();
            zorva::Catalogue::Fill(shown, {{"name", "{name}"}, {"count", "3"}});
        }
    } catch (const zorva::CatalogueError&) {
    }
    return 0;
}
