// The configuration tool's inputs from its host: the version list (XML) and the folder listing,
// one line at a time. Any text reads or is refused; a read list writes back to a list that reads.
#include "fuzz/fuzz_support.h"
#include "services/dev/remote_config/config_versions.h"
#include "services/dev/remote_config/ftp_listing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    const std::string text = fuzz::Text(data, size);
    if (auto list = dev::ConfigVersionList::Read(text)) {
        const std::string once = list->Write();
        auto again = dev::ConfigVersionList::Read(once);
        fuzz::Check(again.has_value(), "a written version list reads back");
        fuzz::Check(again->Write() == once, "read, write, read, write gives the same text");
    }
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (auto line = dev::FtpListDetail::Parse(std::string_view(text).substr(start, end - start))) {
            (void)line->Date(2026);
            (void)line->Text(2026);
        }
        start = end + 1;
    }
    return 0;
}
