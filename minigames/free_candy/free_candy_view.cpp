/*
 * Binds the panel's three buttons to a controller and decides from the saved time of the last
 * video whether the watch button shows. CheckAvailable parses that time into lastTime when the
 * panel is switched or CheckTimer is called; Update then works from lastTime on each frame while
 * the panel is open.
 */
#include "minigames/free_candy/free_candy_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

void FreeCandyView::Unbind() {
    if (engine::Button* b = _videoBtn.Get()) b->onClick.RemoveListener(videoListener_);
    if (engine::Button* b = _closeCandyBtn.Get()) b->onClick.RemoveListener(closeListener_);
    if (engine::Button* b = _closeNoVideoBtn.Get()) b->onClick.RemoveListener(closeNoVideoListener_);
}

void FreeCandyView::Init(IFreeCandyController* controller) {
    // Old listeners go first, so a second Init doesn't make one press reach a controller twice. A
    // null controller leaves the buttons unbound.
    Unbind();
    _controller = controller;
    if (!controller) return;
    if (engine::Button* b = _videoBtn.Get())
        videoListener_ = b->onClick.AddListener(this, [this] {
            if (_controller) _controller->OnVideoClick();
        });
    if (engine::Button* b = _closeCandyBtn.Get())
        closeListener_ = b->onClick.AddListener(this, [this] {
            if (_controller) _controller->OnCloseClick();
        });
    if (engine::Button* b = _closeNoVideoBtn.Get())
        closeNoVideoListener_ = b->onClick.AddListener(this, [this] {
            if (_controller) _controller->OnCloseNoVideoClick();
        });
}

// The button listeners test _controller, so a press after this does nothing.
void FreeCandyView::OnDestroy() { _controller = nullptr; }

void FreeCandyView::SetFreeCandyPanel(bool enable) {
    if (engine::GameObject* panel = _mainPanel.Get()) panel->SetActive(enable);
    // Refreshes lastTime at once, so the first Update of an opened panel shows the right button.
    CheckAvailable();
}

void FreeCandyView::SetNoVideoPanel(bool enable) {
    if (engine::GameObject* panel = _noVideoPanel.Get()) panel->SetActive(enable);
}

bool FreeCandyView::CheckAvailable() {
    const std::string& text = Progress::game().lastVideoWatchedTime;
    if (text.empty()) {
        lastTime.reset();
        return true;
    }
    // Read with the latest year that does not put it after now; unreadable text counts as never.
    lastTime = DateTime::ParseExact(text, dateFormat);
    if (!lastTime) return true;
    // With a video at 12:00:00 the answer is false at 12:02:59, after 179 seconds, and true from
    // 12:03:00.
    return DateTime::Now().SecondsSince(*lastTime) >= secondsToWait;
}

std::string FreeCandyView::Countdown(double secondsLeft) {
    // Written as a negated test so that NaN becomes zero too, as negative values do.
    if (!(secondsLeft > 0)) secondsLeft = 0;
    // The cap of 5999 keeps the minutes to two digits, 99:59. Fractions are cut off: 125.7 gives
    // 125, shown as "02:05".
    long total = static_cast<long>(std::min(secondsLeft, 5999.0));
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", total / 60, total % 60);
    return buffer;
}

void FreeCandyView::Update() {
    engine::GameObject* panel = _mainPanel.Get();
    if (!panel || !panel->activeSelf()) return;
    bool waiting = false;
    double left = 0;
    if (lastTime) {
        // 100 seconds after a video 80 are left, shown as "01:20". Without a lastTime there is no
        // wait.
        left = lastTime->AddSeconds(secondsToWait).SecondsSince(DateTime::Now());
        waiting = left > 0;
    }
    if (engine::GameObject* greyed = _videoBtnDisabled.Get()) greyed->SetActive(waiting);
    if (engine::Button* b = _videoBtn.Get()) b->gameObject().SetActive(!waiting);
    if (waiting)
        if (engine::Text* t = _countdownText.Get()) t->SetText(Countdown(left));
}
