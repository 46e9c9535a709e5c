#pragma once
// The gun shop of the office: five slots over the catalogue's guns with end stops; guns are
// bought with keys (when they open with keys and enough are held) or coins, equipped and taken
// off; a description shows the gun in Bob's hands with its highlight.
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/shop/catalogue_carousel.h"

class OfficeGunsView;
class OfficeGunContainer;

class OfficeGunsModel : public engine::Component {
public:
    // Closes every open description and preview of the gun shop.
    static inline engine::Event<> OnSomethingClick;

    CatalogueCarousel _carousel;
    engine::Handle<OfficeGunsView> _view;

    void Init(OfficeGunsView& view);
    void ChangeIndexes(int difference);
    void CheckForScroll();
    void ChangeGun(const std::string& name);
    void OnButtonBuyClick(OfficeGunContainer& container, const std::string& name);
    void OnButtonEquipClick(const std::string& name);
    void OnButtonUnequipClick(const std::string& name);
    void OnButtonDescriptionClick(OfficeGunContainer& container, const std::string& name);
    void OnButtonNextClick();
    void OnButtonPreviousClick();
    void ResetGunPreview();
    void SetGunPrice(OfficeGunContainer& container, const std::string& name);
    void HideAllDescriptions(int except);
    void ClearDescriptionsAndPreviews();
    void OnSomethingBought() {}

    // Whether the gun opens with the keys held now (silver first, then golden).
    static bool CanOpenWithKeys(const std::string& name);

    void OnEnable() override;
};
