/*
 * Builds a sample yes/no dialog record and returns it by value; both of its steps capture nothing,
 * so they outlive this call.
 */
#include "services/notifications/native_windows.h"

#include "engine/core/log.h"

namespace Quillop::Social {

Quillop::Native::Windows NativeWindowExample::Show() {
    Quillop::Native::Windows w("Native Window Title", "Native Window Message!", "Yes", "No");
    w.Show([] { engine::Log::Info("Clicked YES on native window"); },
           [] { engine::Log::Info("Clicked NO on native window"); });
    return w;
}

}  // namespace Quillop::Social
