// Localisation: the input as a text table and as the language list; both readers take any text.
#include "core/localization/language_library.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    fuzz::PutResource("localization/xx-XX.json", data, size);
    fuzz::PutResource("localization/languages.json", data, size);
    LanguageLibrary::Reload();
    LanguageLibrary& library = LanguageLibrary::Get();
    LanguageTable table = library.LoadTable("xx-XX");
    (void)table;
    return 0;
}
