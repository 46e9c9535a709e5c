/*
 * Shows the state of the old settings panel: which content is visible, the switch icons, the reset
 * button and the scrolling credits. The controller calls the setters, and the view decides nothing
 * about settings or progress. Opening the credits puts their text back at the start, and Update
 * then moves it each frame. Once progress has been reset, the view remembers it and keeps the
 * reset button locked.
 */
#include "menus/garage_settings/garage_settings_view.h"

#include "core/localization/localization_manager_drovik.h"
#include "core/shop/price_config.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/garage_settings/garage_settings_model.h"

namespace {
void Show(const engine::Handle<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
void ShowButton(const engine::Handle<engine::Button>& b, bool on) {
    if (b) b->gameObject().SetActive(on);
}
// A key without a translation is shown as it is, so a missing entry gives the English word and not
// an empty label.
std::string Word(const char* key) { return LocalizationManagerDrovik::LookUp(key).value_or(key); }
}  // namespace

void GarageSettingsView::OnEnable() {
    if (auto* t = fbLoginRewardText.Get())
        t->SetText(PriceConfig::instance().facebook.amountPrefix +
                   std::to_string(PriceConfig::instance().facebook.FirstLoginReward));
}

void GarageSettingsView::OnDestroy() {
    // The controller isn't owned by the view, so only the link is dropped.
    if (_controller) _controller = nullptr;
}

void GarageSettingsView::Update() {
    auto* text = _creditsText.Get();
    if (!_creditsOpen || _isCreditsClicked || !text) return;
    auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
    // The text starts at -CreditsTextPosY and stops once it is above +CreditsTextPosY.
    if (!rect || rect->anchoredPosition().y > CreditsTextPosY) return;
    // The step itself grows every frame, so the text speeds up: after 100 frames it moves 0.05 a
    // frame and has gone 2.525 in all. The growth is per frame, not per second, so the pace
    // follows the frame rate.
    _moveDelta += 0.0005f;
    rect->SetAnchoredPosition({rect->anchoredPosition().x, rect->anchoredPosition().y + _moveDelta});
}

void GarageSettingsView::SetSettingsPanel(bool show) {
    Show(_mainSettingsPanel, show);
    SetSettingsContent(show);
}

void GarageSettingsView::SetSettingsContent(bool show) {
    Show(_settingsContent, show);
    if (!show) return;
    if (auto* c = _captionText.Get()) c->SetText(Word("SETTINGS"));
    // Drops a reset question left open earlier. After a finished reset it is skipped, as the
    // button already shows its locked state.
    if (!_progressReseted) SetResetBtn(false);
}

void GarageSettingsView::SetCredits(bool show) {
    Show(_creditsContent, show);
    // Set when hiding too, so the controller must call SetSettingsContent(true) after
    // SetCredits(false) to get the "SETTINGS" caption back.
    if (auto* c = _captionText.Get()) c->SetText(Word("CREDITS"));
    if (auto* t = _creditsText.Get()) t->SetText(CreditsText());
    _creditsOpen = show;
    ResetCreditsScroll();
}

void GarageSettingsView::ResetCreditsScroll() {
    // The step must go back to 0 along with the position, or the next showing would start at the
    // speed the last one reached.
    _moveDelta = 0;
    _isCreditsClicked = false;
    if (auto* t = _creditsText.Get())
        if (auto* rect = t->gameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({rect->anchoredPosition().x, -CreditsTextPosY});
}

void GarageSettingsView::SetResetConfirm(bool show) {
    ShowButton(_resetBtn, !show);
    ShowButton(_resetBtnYes, show);
    ShowButton(_resetBtnNo, show);
}

// Returns from the question to the single reset button. With done set, it also recolours the
// button, locks it and writes "CLEARED" on it.
void GarageSettingsView::SetResetBtn(bool done) {
    ShowButton(_resetBtnYes, false);
    ShowButton(_resetBtnNo, false);
    ShowButton(_resetBtn, true);
    if (!done) return;
    if (auto* b = _resetBtn.Get()) {
        b->SetInteractable(false);
        if (auto* image = b->gameObject().GetComponent<engine::Image>())
            image->color = {0.03529412f, 0.36078432f, 0.7254902f, 1};
        if (auto* label = b->gameObject().GetComponentInChildren<engine::Text>()) {
            // The key is emptied first, so that the label's old localised text doesn't replace the
            // one set next.
            label->SetLocalizationKey("");
            label->SetText(Word("CLEARED"));
        }
    }
    // Never set back in this code, so reopening the panel keeps the button locked.
    _progressReseted = true;
}

void GarageSettingsView::SetMusicIcons(bool on) {
    Show(_musicIcons[0], on);
    Show(_musicIcons[1], !on);
}

void GarageSettingsView::SetSoundIcons(bool on) {
    Show(_soundIcons[0], on);
    Show(_soundIcons[1], !on);
}

// Joins the credits into one rich text. Headings are translated through Word, names are not, and
// each group ends with an empty line.
std::string GarageSettingsView::CreditsText() {
    std::string out = "<b>DROVIK 2</b>\n" + Word("DEVELOPED BY") + "\nQuillop Games\n\n";
    const std::pair<const char*, const char*> groups[] = {
        {"PRODUCERS", "Mira Kovan\nTeo Lindqvist"}, {"PROGRAMMING", "Dan Reyes\nOla Wierzba\nPim van Dael"},
        {"ART", "Lena Sorel\nYuri Matsen"},         {"LEVEL DESIGN", "Kai Ostrander"},
        {"MUSIC & SOUND", "Felix Arnau"},           {"TESTERS", "Sam Oduya\nIrma Velde\nJonas Pekk"}};
    for (const auto& [heading, names] : groups)
        out += "<color=#2472B6><b>" + Word(heading) + "</b></color>\n" + names + "\n\n";
    return out + "quillop.games";
}
