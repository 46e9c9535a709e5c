#pragma once
// The suit shop of the office: slots over the catalogue's suits with end stops; suits open with
// silver or golden keys, are put on and taken off, and a description dresses Bob in the suit
// while he thinks of it in a cloud.
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/shop/catalogue_carousel.h"

class OfficeSuitsView;
class OfficeSuitContainer;
class OfficeSuitSkillController;

class OfficeSuitsModel : public engine::Component {
public:
    static constexpr int kSlots = 5;
    // Closes every open description and preview of the suit shop.
    static inline engine::Event<> OnSomethingClick;
    // Silver or golden keys changed elsewhere (mini-game prizes): the slots are set up again.
    static inline engine::Event<> OnKeyBankChangedAct;

    CatalogueCarousel _carousel;
    engine::Handle<OfficeSuitsView> _view;
    engine::Handle<OfficeSuitSkillController> _suitSkillController;

    void Init(OfficeSuitsView& view, OfficeSuitSkillController* controller);
    void ChangeIndexes(int difference);
    void CheckForScroll();
    void ChangeSuit(const std::string& name);
    void OnButtonBuySuitClick(OfficeSuitContainer& container, const std::string& name);
    void OnButtonEquipSuitClick(const std::string& name);
    void OnButtonUnequipSuitClick(const std::string& name);
    void OnButtonDescriptionClick(OfficeSuitContainer& container, const std::string& name);
    void OnButtonNextClick();
    void OnButtonPreviousClick();
    void ResetSuitPreview();
    void ClearDescriptionsAndPreviews();
    void HideAllDescriptions(int except);
    void SetSuitPrice(OfficeSuitContainer& container, const std::string& name);
    void OnReset() { ChangeIndexes(0); }

    void OnEnable() override;
};
