/*
 * Connects the cards and scroll buttons to the model. Enabling the view starts the model and binds
 * the buttons, and disabling it unbinds them, so the pair can repeat without stacking listeners.
 */
#include "menus/playroom/playroom_view.h"

#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "menus/playroom/playroom_item_controller.h"
#include "menus/playroom/playroom_model.h"
#include "menus/shop/shop_ui.h"

void PlayroomView::OnEnable() { Init(); }

void PlayroomView::OnDisable() {
    if (_buttonNext) _buttonNext->onClick.RemoveAllListeners();
    if (_buttonPrevious) _buttonPrevious->onClick.RemoveAllListeners();
}

void PlayroomView::Init() {
    if (!_model) _model = gameObject().GetComponent<PlayroomModel>();
    auto* model = _model.Get();
    if (!model) return;
    model->Init(*this);
    shop_ui::Rebind(_buttonNext, [model] { model->OnButtonNextClick(); });
    shop_ui::Rebind(_buttonPrevious, [model] { model->OnButtonPreviousClick(); });
}

void PlayroomView::SetItem(int index, const std::string& type, PlayroomModel& model) {
    // An index without a card is ignored, as is a card that no longer exists.
    if (index < 0 || index >= static_cast<int>(_containers.size())) return;
    if (auto* c = _containers[static_cast<size_t>(index)].Get()) {
        c->SetItemType(type);
        c->SetupItem(type, model);
    }
}

std::vector<PlayroomItemController*> PlayroomView::GetContainers() const {
    std::vector<PlayroomItemController*> out;
    // A card that is gone stays in the list as null, so positions still match the slots; callers
    // must check each pointer.
    for (auto& c : _containers) out.push_back(c.Get());
    return out;
}

void PlayroomView::ChangeDescription(PlayroomItemController& container, const std::string&) {
    shop_ui::Show(container.description, !shop_ui::Shown(container.description));
}

void PlayroomView::OnSomethingClicked() { PlayroomModel::OnSomethingClickedAct.Raise(); }
