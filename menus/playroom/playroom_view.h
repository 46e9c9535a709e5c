/*
 * Declares the view that holds the playroom's card controllers and scroll buttons and passes their
 * clicks to the model; it also raises the hub's swipe events for this page.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/interface_controllers_view.h"

namespace engine {
class Button;
}
class PlayroomItemController;
class PlayroomModel;

// The playroom's cards and scroll buttons.
class PlayroomView : public engine::Component {
public:
    std::vector<engine::Handle<PlayroomItemController>> _containers;
    // May be left unset: Init then looks for the model on the same object, and does nothing if
    // there is none.
    engine::Handle<PlayroomModel> _model;
    engine::Handle<engine::Button> _buttonNext, _buttonPrevious;

    void OnEnable() override;
    void OnDisable() override;
    void Init();
    void SetItem(int index, const std::string& type, PlayroomModel& model);
    std::vector<PlayroomItemController*> GetContainers() const;
    void ChangeDescription(PlayroomItemController& container, const std::string& type);
    // Leaving and entering the playroom as the hub's swipes do (3: the playroom).
    void HidePanel() { InterfaceControllersView::OnSwipeStartAct.Raise(3); }
    void ShowPanel() { InterfaceControllersView::OnSwipeEndAct.Raise(3); }
    static void OnSomethingClicked();
};
