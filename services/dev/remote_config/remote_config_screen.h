#pragma once
// The development screen "RemoteConfig": one row per configuration record with a newer copy on
// the store or a downloaded copy here (the copy's date, and a green button with the store's date
// that downloads it), buttons to download every newer copy, to clear the downloaded copies and
// to go back, and the switch that makes the game read downloaded copies instead of the packed ones.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"
#include "services/dev/remote_config/remote_config_tool.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
class World;
}  // namespace engine

namespace dev {

inline constexpr const char* kRemoteConfigScene = "RemoteConfig";

// Which transport the screen uses (tests put a fake here); by default FTP with the settings, sent
// through the World's network client.
struct RemoteConfigLink {
    std::function<std::unique_ptr<IConfigTransport>()> makeTransport;
};

class RemoteConfigScreen : public engine::Component {
public:
    struct Row {
        ConfigRow data;
        engine::Handle<engine::Text> cacheDate;
        engine::Handle<engine::Button> button;
        engine::Handle<engine::Text> label;
    };

    void Start() override;
    void Load(const std::string& name);
    void LoadAll();
    void Clear();
    void Back();
    void SetUseCache(bool on);

    const std::vector<Row>& rows() const { return rows_; }
    RemoteConfigTool* tool() { return tool_.get(); }
    bool busy() const;

    // Set by the scene builder.
    engine::Handle<engine::GameObject> list, loader, emptyNote;
    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::Text> status;

private:
    engine::Routine Open();
    // Downloads the names one after the other, each once the one before has come in.
    void LoadNext(std::vector<std::string> names);
    void Downloaded(const std::string& name, bool ok);
    void BuildRows();
    void SetRowButton(Row& row, const std::string& text);
    void SetBusy(bool on);
    std::unique_ptr<IConfigTransport> transport_;
    std::unique_ptr<RemoteConfigTool> tool_;
    std::vector<Row> rows_;
};

void RegisterRemoteConfigScene(engine::World& world);

}  // namespace dev
