#pragma once
// The map page of the hub: a point per level with its race button, a card per level to choose it
// or read about it, a photo per level that slides in when it is chosen or described, the day
// counter and the progress road.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class AnimationPlayer;
class Button;
class GameObject;
class Text;
}  // namespace engine

class MapModel;
class MapProgressStorage;

// One level card.
class MapContainer : public engine::Component {
public:
    struct ItemType {
        std::string name;
        std::vector<engine::Handle<engine::GameObject>> items;  // shown only for that level
    };
    engine::Handle<engine::Button> _buttonChoose, _buttonDescription;
    engine::Handle<engine::GameObject> _buttonLocked, _buttonComingSoon, _activeObject, description;
    std::vector<engine::Handle<engine::Text>> txtLe;  // texts with "*" where the level number goes
    std::vector<ItemType> types;
    std::string currentType;

    void SetItemType(const std::string& type);
    void SetupItem(const std::string& type, bool isActive, MapModel& model);
    bool CanRaceTheLevel() const;
    void UpdLangua();
    bool descriptionShown() const;

    void OnEnable() override;

private:
    engine::Routine Loc(std::string type);
    engine::RoutineHandle loc_{};
};

// One level point on the map.
class MapObjectContainer : public engine::Component {
public:
    static constexpr const char* FOCUS_SHOW = "focus_show";
    static constexpr const char* FOCUS_HIDE = "focus_hide";
    struct MapTypes {
        std::string name;
        std::vector<engine::Handle<engine::GameObject>> icos;
    };
    std::string currentLevelName;
    engine::Handle<engine::GameObject> checkPointDot, lockObject;
    engine::Handle<engine::AnimationPlayer> focusAnim;
    std::vector<MapTypes> types;
    bool _isActive = false;

    void OnEnable() override;
    void Start() override;
    void SetType(const std::string& type);
    void SetFocus(bool show);
    void Off();

private:
    engine::Routine FirstFocus();
};

class MapView : public engine::Component {
public:
    struct MapPhoto {
        std::string levelName;
        engine::Handle<engine::AnimationPlayer> photo;
        bool isActive = false;
    };
    std::vector<engine::Handle<MapContainer>> _containers;
    std::vector<MapPhoto> mapPhotos;
    std::vector<engine::Handle<MapObjectContainer>> mapPointsContainers;
    engine::Handle<MapProgressStorage> mapProgressStorage;
    std::vector<engine::Handle<engine::Button>> _buttonsToRaceOnMap;
    engine::Handle<engine::Text> days;

    static inline float delay = 0.025f;
    // What the road showed last in this run of the process (-1: nothing yet).
    static inline float prog = -1;
    static inline int current = 0;
    static inline bool startgame = false;

    void OnEnable() override;
    void OnDisable() override;
    void Init();
    void SetupLevelsPoints();
    void AttachEvents();
    void RemoveEvents();
    void SetItem(int index, const std::string& type, MapModel& model);
    void ActivateMapObject(const std::string& type);
    void ActivatePhoto(const std::vector<std::string>& levels);
    void ChangeDescription(MapContainer& container, const std::string& type);
    void HideAvatar();
    void SetProgress(int currentLevelTrying, float progress);
    static void OnSomethingClicked();
    MapModel* model() const;

private:
    engine::Routine WaitForPhotoToHide(engine::Handle<engine::AnimationPlayer> photo);
    engine::Handle<MapModel> _model;
    std::vector<engine::Subscription> subscriptions_;
};

class MapModel : public engine::Component {
public:
    static inline engine::Event<> OnSomethingClickedAct;
    static inline engine::Event<> OnCheatLevelsOpened;

    std::vector<int> _indexes;
    int _countOfItems = 4;
    int _countOfTypes = 4;
    bool load_game = false;

    void Init(MapView& view);
    void OnEnable() override;
    void ChangeIndexes(int difference);
    void SetMap();
    void OnButtonChooseClick(MapContainer& mapContainer, const std::string& type);
    void OnButtonDescriptionClick(MapContainer& container, const std::string& type);
    void HideAllDescriptions(MapContainer* exclude);
    void ClearDescriptionsAndPreviews() { HideAllDescriptions(nullptr); }
    void OnButtonNextClick();
    void OnButtonPreviousClick();
    void OnButtonToRaceOnMapClick(int index);
    void OpenLevels() { ChangeIndexes(0); }
    void OnReset();
    void OnSceneLoaded();
    void SetMapProgress();
    bool CheckIfCanRace() const { return false; }
    void SetFriensProgress(float) {}

    // The level count and fraction the road draws: open levels (at least 1) and the best fraction.
    static int OpenLevelCount();
    static float ShownFraction();

private:
    engine::Handle<MapView> _view;
};
