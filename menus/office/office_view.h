#pragma once
// The office location: two tabs over the guns and the suits; it opens on guns one frame after it
// starts, and the first visit to the suits shows Bob's office hint.
#include <functional>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
class OfficeGunsView;
class OfficeSuitsView;
class OfficeView;

class OfficeModel : public engine::Component {
public:
    engine::Handle<OfficeView> _view;
    void Init(OfficeView& view) { _view = &view; }
    void OnButtonSuitsClick(bool sound);
    void OnButtonGunsClick(bool sound);
};

class OfficeView : public engine::Component {
public:
    engine::Handle<engine::Button> _buttonSuits, _buttonGuns;
    engine::Handle<engine::Image> _imageButtonSuits, _imageButtonGuns;
    engine::Handle<engine::GameObject> _suitsPanelObject, _gunsPanelObject;
    engine::Handle<OfficeSuitsView> _suitsView;
    engine::Handle<OfficeGunsView> _gunsView;
    engine::Handle<OfficeModel> _model;
    // The suits tab is the office's current tab.
    static inline bool IsSuitsOpened = false;

    void OnEnable() override;
    void OnDisable() override;
    void OpenSuitsPanel();
    void OpenGunsPanel();
    bool IsSuitsPanelOpened() const;
    bool IsGunsPanelOpened() const;
    // Closes every open description of both tabs (the hub calls it on its button presses).
    static void OnSomethingClicked();

private:
    void OpenNeededPanel(bool suits);
    engine::Routine OpenGunsNextFrame();
};
