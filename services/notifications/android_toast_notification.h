#pragma once
#include <string>

// The platform's short message. This build shows none.
class AndroidToastNotification {
public:
    enum class ToastLength { LENGTH_SHORT = 0, LENGTH_LONG = 1 };
    static void ShowToast(const std::string& /*message*/, ToastLength /*length*/) {}
    static int GetDuration(ToastLength tl) { return tl == ToastLength::LENGTH_LONG ? 1 : 0; }
};
