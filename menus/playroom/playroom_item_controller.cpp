/*
 * Keeps one playroom card in step with its game's availability. SetItemType picks the game and its
 * artwork, SetupItem ties the buttons to the model, and Update then asks each frame whether the
 * game can be played. UpdateContent turns the answer into either the play button or the timer,
 * using the button's own visibility as the memory of the current state.
 */
#include "menus/playroom/playroom_item_controller.h"

#include <cstdio>

#include "core/config/date_time.h"
#include "core/localization/localization_manager_drovik.h"
#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/hub/market_notificator.h"
#include "menus/playroom/mini_game_link.h"
#include "menus/playroom/playroom_model.h"
#include "menus/shop/shop_ui.h"

using shop_ui::Show;

// Objects of all other types are hidden, so a name missing from types, such as the initial "none",
// leaves the card without artwork.
void PlayroomItemController::SetItemType(const std::string& type) {
    currentType = type;
    for (auto& t : types)
        for (auto& o : t.items) Show(o, t.name == type);
}

void PlayroomItemController::SetupItem(const std::string& type, PlayroomModel& model) {
    PlayroomModel* m = &model;
    // The type is captured by value, so the button keeps its game after the caller's string is
    // gone.
    shop_ui::Rebind(_buttonPlay, [m, type] { m->OnItemClick(type); });
    shop_ui::Rebind(_buttonDescription, [this, m, type] { m->OnButtonDescriptionClick(*this, type); });
}

bool PlayroomItemController::UpdateContent(bool canPlayNow) {
    const bool playShown = _buttonPlay && _buttonPlay->gameObject().activeSelf();
    if (canPlayNow && !playShown) {
        shop_ui::ShowButton(_buttonPlay, true);
        Show(_playCaption, true);
        Show(_timerObject, false);
        // Raised only on the switch from timer to play, so the notification isn't refreshed on
        // every frame of a playable game.
        MarketNotificator::OnRefreshPlayroomNotificationNeededAct.Raise();
    } else if (!canPlayNow && playShown) {
        shop_ui::ShowButton(_buttonPlay, false);
        Show(_playCaption, false);
        Show(_timerObject, true);
    }
    return canPlayNow || playShown;
}

std::string PlayroomItemController::TimerText(double seconds) {
    // The fraction is cut off and a negative time counts as 0. For 3725 seconds the hour is
    // dropped, leaving 125, which gives "02:05".
    long total = static_cast<long>(seconds);
    if (total < 0) total = 0;
    total %= 3600;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", total / 60, total % 60);
    return buffer;
}

bool PlayroomItemController::FortunePlayable() {
    const auto& game = Progress::game();
    // Candy on hand, or no recorded video, means there is nothing to wait for.
    if (game.candy != 0 || game.lastVideoWatchedTime.empty()) return true;
    const DateTime now = DateTime::Now();
    auto when = DateTime::ParseExact(game.lastVideoWatchedTime, dateFormat, now);
    // An unreadable time can't keep the wheel shut.
    if (!when) return true;
    // The wait ends at exactly secondsToWait: 179 seconds after the video the wheel is still shut,
    // at 180 it opens.
    return now.SecondsSince(*when) >= secondsToWait;
}

void PlayroomItemController::Update() {
    auto setBar = [this](float fill) {
        if (auto* bar = _progressBar.Get()) bar->fillAmount = fill;
    };
    if (currentType == "GameMan" || currentType == "Hidden") {
        const bool gameMan = currentType == "GameMan";
        const MiniGameLink::Cooldown c = MiniGameLink::CooldownOf(gameMan);
        if (c.canPlay) {
            // UpdateContent(false) below returns true on the frame that swaps play for the timer,
            // so the text and bar are first written one frame later.
            UpdateContent(true);
        } else if (!UpdateContent(false)) {
            const double left = c.secondsLeft;
            const double needed = c.secondsNeeded;
            shop_ui::SetText(_timerText, TimerText(left));
            // The bar fills as the wait runs down: 180 of 180 seconds left gives 0.01, 60 left
            // gives about 0.68. A needed time of 0 would divide by zero, so it shows a full bar
            // instead.
            setBar(needed > 0 ? static_cast<float>(1.01 - left / needed) : 1.0f);
        }
    } else if (currentType == "Fortune") {
        if (FortunePlayable()) {
            setBar(1);
            UpdateContent(true);
        } else {
            setBar(0);
            // The wheel shows a localised message in place of a countdown, or an empty text when
            // the key has no translation.
            shop_ui::SetText(_timerText, LocalizationManagerDrovik::LookUp("NO CANDIES").value_or(""));
            UpdateContent(false);
        }
    }
}
