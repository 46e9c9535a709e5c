#pragma once
#include <functional>
#include <string>

namespace Quillop::Native {

// The record of a native yes/no dialog. Show only keeps the two steps: no dialog appears on this
// platform, so neither runs unless OnYes or OnNo is called.
class Windows {
public:
    Windows(std::string sTitle, std::string sMessage, std::string sYes, std::string sNo)
        : r_title(std::move(sTitle)),
          r_message(std::move(sMessage)),
          r_yes(std::move(sYes)),
          r_no(std::move(sNo)) {}

    void Show(std::function<void()> yes, std::function<void()> no) {
        onYes = std::move(yes);
        onNo = std::move(no);
    }
    void OnYes() {
        if (onYes) onYes();
    }
    void OnNo() {
        if (onNo) onNo();
    }

    std::string r_title;
    std::string r_message;
    std::string r_yes;
    std::string r_no;
    std::function<void()> onYes;
    std::function<void()> onNo;
};

}  // namespace Quillop::Native

namespace Quillop::Social {

// An example native window; nothing opens it.
class NativeWindowExample {
public:
    static Quillop::Native::Windows Show();
};

}  // namespace Quillop::Social
