// The saved game's database file: any bytes open as a store (moved aside when they can't be read),
// and the store's next save lands.
#include <filesystem>

#include "engine/data/preference_store.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    const auto dir = fuzz::ScratchContent() / "profile";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto path = (dir / "prefs.db").string();
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto store = engine::PreferenceStore::Open(path);
    fuzz::Check(store != nullptr, "any file gives a store");
    for (const std::string& key : store->Keys()) (void)store->GetText(key);
    store->SetInt("fuzz", 1);
    fuzz::Check(store->Save(), "the next save lands");
    return 0;
}
