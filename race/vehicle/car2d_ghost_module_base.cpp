/*
 * Samples a body's pose once per physics step into text frames, stores them under a slot key, and
 * later plays such a text back onto a body and its wheels. Init supplies the objects, the key and
 * the header text, and must run before a recording or replay. Both modes share one stepping
 * routine, with isWrite choosing between them and the enabled flag acting as pause.
 */
#include "race/vehicle/car2d_ghost_module_base.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/data/preference_store.h"

using engine::GameObject;

namespace {

// Empty pieces are kept, so field positions hold even when a field is blank: "5  1" gives "5", ""
// and "1". The result has at least one piece, even for empty text, which lets StartPlay read
// element 0 unchecked.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

// The whole piece must be a number: "1.5x" and an empty piece both fail. The decimal sign is a
// point whatever the locale.
bool ParseFloat(const std::string& s, float& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}

// Text that doesn't start with a number gives 0.
int ParseInt(const std::string& s) {
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

}  // namespace

void Car2DGhostModuleBase::Init(const std::vector<GameObject*>& _wheels, GameObject* _body,
                                const std::string& _ghostRecName, int engine, int turbo, int body, int wheels,
                                int AbsorsType, const std::vector<int>& TuningType, int PaintType,
                                int color) {
    Wheels.assign(_wheels.begin(), _wheels.end());
    Body = _body;
    _recordName = _ghostRecName;
    std::string tuning;
    // Each entry is shifted by one so that -1 still fits in a single digit: {0, -1, 2} becomes
    // "103". StartPlay reads one character per entry, so values must stay within -1 to 8.
    for (int t : TuningType) tuning += std::to_string(t + 1);
    const std::string sep(1, _separator);
    tempShadowCar = std::to_string(engine) + sep + std::to_string(turbo) + sep + std::to_string(body) + sep +
                    std::to_string(wheels) + sep + std::to_string(AbsorsType) + sep + tuning + sep +
                    std::to_string(PaintType + 1) + sep + std::to_string(color);
    moduleInited(true);
}

std::string Car2DGhostModuleBase::FrameText(float x, float y, float degrees) {
    // fmod keeps the sign, so -30 stays negative and is lifted to 330. FrameText(1.234, -5, -30)
    // gives "1.23 -5.00 330|".
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    char buffer[64];
    // snprintf in the "C" locale: a point for the decimals, as the reader expects.
    std::snprintf(buffer, sizeof buffer, "%.2f %.2f %.0f|", x, y, a);
    return buffer;
}

// Replaces the last character, so "run3" with digit 0 gives "run0". The name must not be empty;
// callers check that first.
std::string Car2DGhostModuleBase::SlotKey(int digit) const {
    std::string key = _recordName;
    key.back() = static_cast<char>('0' + digit);
    return key;
}

void Car2DGhostModuleBase::StartSteps() {
    // A routine left from an earlier start would take a second step per physics tick, so it is
    // stopped first.
    StopRoutine(steps_);
    steps_ = StartRoutine(Steps());
}

void Car2DGhostModuleBase::StartRecording() {
    moduleEnabled(true);
    if (_recordName.empty()) return;
    isWrite = true;
    StartSteps();
}

void Car2DGhostModuleBase::StartPlay() {
    moduleEnabled(true);
    if (_recordName.empty()) return;
    engine::PreferenceStore& prefs = engine::Prefs();
    bool found = false;
    // The lowest occupied slot wins, and its key becomes the record name from here on.
    for (int d = 0; d <= 9 && !found; ++d) {
        std::string key = SlotKey(d);
        if (prefs.HasKey(key)) {
            _recordName = key;
            found = true;
        }
    }
    if (!found) return;
    _alllineReaded = prefs.GetString(_recordName);
    _lineReaded = Split(_alllineReaded, _separatorS);
    _arraySplited = Split(_lineReaded[0], _separator);
    replayBroken_ = false;
    // The header needs its eight fields before they can be read by index.
    if (!GhostSkinEvent.Empty() && _recordName.back() == '0' && _arraySplited.size() >= 8) {
        std::vector<int> tuning;
        for (char c : _arraySplited[5])
            if (c >= '0' && c <= '9') tuning.push_back(c - '0' - 1);
        // The event takes the parts in a different order from the record: body, wheels, turbo,
        // engine, then absorbers.
        GhostSkinEvent.Raise(ParseInt(_arraySplited[2]), ParseInt(_arraySplited[3]),
                             ParseInt(_arraySplited[1]), ParseInt(_arraySplited[0]),
                             ParseInt(_arraySplited[4]), tuning, ParseInt(_arraySplited[6]),
                             ParseInt(_arraySplited[7]));
    }
    isWrite = false;
    i = 0;
    StartSteps();
}

void Car2DGhostModuleBase::ReplayStep() {
    if (replayBroken_ || i >= static_cast<int>(_lineReaded.size())) return;
    _arraySplited = Split(_lineReaded[i], _separator);
    // The header and the first frame share one line, since no '|' stands between them, so frame 0
    // starts at field 8 and later frames at field 0.
    size_t first = i == 0 ? 8 : 0;
    float x = 0, y = 0, a = 0;
    if (_arraySplited.size() < first + 3 || !ParseFloat(_arraySplited[first], x) ||
        !ParseFloat(_arraySplited[first + 1], y) || !ParseFloat(_arraySplited[first + 2], a)) {
        // A damaged record: the ghost stops where it is.
        engine::Log::Warning("Ghost record '" + _recordName + "' can't be read at frame " +
                             std::to_string(i) + ": the replay stops");
        // Stays set until the next StartPlay, so the warning is logged once and not on every step.
        replayBroken_ = true;
        return;
    }
    if (GameObject* body = Body.Get()) {
        body->transform().SetPosition(engine::Vec3(x, y, 0));
        body->transform().SetRotation(a);
    }
    // An absolute angle, not an added turn: at frame 3 with rotZ -10 the wheels stand at -30
    // degrees.
    for (const auto& h : Wheels)
        if (GameObject* w = h.Get()) w->transform().SetRotation(rotZ * static_cast<float>(i));
    // The replay holds near the end: 100 frames split into 101 pieces, the last one empty, and i
    // stops at 91. The size is cast to int because the subtraction goes below zero for short
    // records.
    if (i < static_cast<int>(_lineReaded.size()) - 10) ++i;
}

engine::Routine Car2DGhostModuleBase::Steps() {
    while (moduleInited()) {
        if (moduleEnabled()) {
            if (!isWrite) {
                ReplayStep();
            } else if (GameObject* body = Body.Get()) {
                engine::Vec3 p = body->transform().position();
                tempShadow = FrameText(p.x, p.y, body->transform().rotation());
                shadowList.push_back(tempShadow);
            } else {
                SaveRecord();
            }
        }
        // Reached while paused as well, so the routine stays alive and Resume carries on from the
        // same frame.
        co_await engine::WaitFixedStep();
    }
}

void Car2DGhostModuleBase::SaveRecord() {
    if (shadowList.empty() || _recordName.empty()) return;
    engine::PreferenceStore& prefs = engine::Prefs();
    // StartPlay takes the lowest slot it finds, so an old "run0" left in place would hide a new
    // "run3".
    for (int d = 0; d <= 9; ++d) {
        std::string key = SlotKey(d);
        if (prefs.HasKey(key)) prefs.DeleteKey(key);
    }
    std::string record = tempShadowCar + _separator;
    // Frames already end in '|', so they are joined as they are.
    for (const auto& f : shadowList) record += f;
    prefs.SetString(_recordName, record);
}

void Car2DGhostModuleBase::SaveRecord(float t) { StartRoutine(SaveLater(t)); }

engine::Routine Car2DGhostModuleBase::SaveLater(float t) {
    // The record is put together after the wait, so frames taken meanwhile are part of it.
    co_await engine::WaitSeconds(t);
    SaveRecord();
}
