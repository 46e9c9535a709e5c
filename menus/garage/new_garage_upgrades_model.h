#pragma once
// The upgrades of the active car in five kinds (armour, launcher, reloader, ram, wheels), each
// bought one level at a time with coins at the price "shopData" gives per car, kind and level.
// "Alligator" goes up to level 5, "Anihilator" to 3; the other cars show at their maximum.
#include <string>
#include <vector>

#include "core/config/xml_fields.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/shop/catalogue_carousel.h"

class NewGarageUpgradesView;
class NewGarageUpgradeContainer;
class GarageCarModel;
namespace ProgressRecords {
struct CarUpgrades;
}

class NewGarageUpgradesModel : public engine::Component {
public:
    enum class UpgradeType { Armor = 0, Launcher = 1, Reloader = 2, Ram = 3, Wheels = 4 };

    struct Car {
        static constexpr std::string_view kXmlName = "Car";
        std::string name;
        std::vector<int> armor, launcher, recharger, ram, wheels;
        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("armor", armor, xml::kNoFlags, "int");
            v("launcher", launcher, xml::kNoFlags, "int");
            v("recharger", recharger, xml::kNoFlags, "int");
            v("ram", ram, xml::kNoFlags, "int");
            v("wheels", wheels, xml::kNoFlags, "int");
        }
        const std::vector<int>& Prices(UpgradeType kind) const;
        std::vector<int>& Prices(UpgradeType kind);
    };
    struct ShopData {
        static constexpr std::string_view kXmlName = "ShopData";
        std::vector<Car> Cars;
        template <class V>
        void Fields(V& v) {
            v("Cars", Cars);
        }
    };
    static constexpr const char* kShopDataResource = "shopData";
    // The most levels a car has (see GetCountOfUpgrades).
    static constexpr int kMostLevels = 5;

    // Closes every description and preview of the upgrades.
    static inline engine::Event<> OnSomethingClick;

    CatalogueCarousel _carousel;
    engine::Handle<NewGarageUpgradesView> _view;
    std::string currentCarName;
    ShopData _shopData;
    const Car* _currentCarShopData = nullptr;
    engine::Handle<GarageCarModel> _carController;
    bool _carIsUpgreadable = false;

    void Init(NewGarageUpgradesView& view);
    void OnUpgradesPanelOpened(GarageCarModel* currentCar);
    void OnCarChanged();
    void ChangeIndexes(int difference);
    void OnButtonLeftScrollClick();
    void OnButtonRightScrollClick();
    void OnButtonUpgradeClick(NewGarageUpgradeContainer& container);
    void OnDescriptionClick(NewGarageUpgradeContainer& container, int slot);
    void RefreshAllPrices();
    void RefreshAllProgress();
    void ResetUpgradesPreview();
    void HideAllDescriptions(int except);
    void ClearDescriptionsAndPreviews();
    int GetUpgradeLevelByType(UpgradeType kind) const;
    int GetCountOfUpgrades() const { return GetCountOfUpgrades(currentCarName); }
    void SetUpgradePrice(NewGarageUpgradeContainer& container, UpgradeType kind, int level);
    void SetUpgradeProgress(NewGarageUpgradeContainer& container, UpgradeType kind);
    void ShowUpgradePreview(int level, const std::string& name);

    // The level limit of a car: "Anihilator" 3, every other car 5.
    static int GetCountOfUpgrades(const std::string& carName);
    static bool IsUpgradable(const std::string& carName);
    static const char* KindName(UpgradeType kind);
    static UpgradeType KindOf(const std::string& name);
    // The price of the next level, or -1 when none can be bought (at the limit, not upgradable,
    // or no price listed for it): what the badges check too.
    static int NextPrice(const ShopData& data, const std::string& carName, UpgradeType kind, int level);
    // The price table as loaded and brought into range (one log line for what was changed, one
    // per list too short for its car's limit).
    static ShopData LoadShopData();
    // A negative price counts as 0; a list longer than kMostLevels loses the prices past it (no
    // level buys them); a car without a name, or named like a car before it (the garage uses the
    // first), is dropped. Returns what was changed, one short path each ("Cars[1].ram[2]").
    static std::vector<std::string> BringIntoRange(ShopData& data);

    void OnEnable() override;

private:
    ProgressRecords::CarUpgrades* Upgrades() const;
    int& LevelOf(UpgradeType kind) const;
    void Buy(NewGarageUpgradeContainer& container, UpgradeType kind);
};
