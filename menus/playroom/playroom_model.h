#pragma once
// The playroom: three cards over the mini-games; a card's play button counts its mission, hides
// the menu and opens the game over it (loaded the first time, reactivated afterwards).
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"
#include "menus/shop/catalogue_carousel.h"

namespace engine {
class GameObject;
}
class PlayroomView;
class PlayroomItemController;

class PlayroomModel : public engine::Component {
public:
    // Closes every card description.
    static inline engine::Event<> OnSomethingClickedAct;

    engine::Handle<PlayroomView> _view;
    CatalogueCarousel _carousel;
    engine::Handle<engine::GameObject> gameManRoot, hiddenRoot;
    bool _fortuneShown = false;  // the wheel's scene is loaded and its view found

    void Init(PlayroomView& view);
    void ChangeIndexes(int difference);
    void OnButtonNextClick();
    void OnButtonPreviousClick();
    void OnItemClick(const std::string& type);
    void OnButtonDescriptionClick(PlayroomItemController& container, const std::string& type);
    void HideAllDescriptions(PlayroomItemController* exclude);
    void ClearDescriptionsAndPreviews() { HideAllDescriptions(nullptr); }
    void StartGameMan();
    void StartHidden();
    void StartFortune();
    void OnMiniGameClosed() { ChangeIndexes(0); }

    void OnEnable() override;

private:
    engine::Routine Launch(std::string scene, std::string rootName, engine::Handle<engine::GameObject>* root);
    engine::Routine LoadFortune();
    // A game that could not be opened gives the menu back.
    void GiveBack(const std::string& what);
};
