// Lays out the dialog canvas: connection, messages, no-fuel and ask-for-fuel panels.
#include <memory>

#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menus/ask_friends_scroll.h"
#include "menus/dialog_window_view.h"
#include "menus/menu_window_kit.h"
#include "menus/menu_window_scenes.h"
#include "menus/messages_scroll.h"

using namespace engine;
namespace mk = menu_kit;

namespace {

const Color kInk{0.17f, 0.2f, 0.25f, 1};

// Started on its own, the canvas shows the panel the layout data name (the connection panel).
class StandaloneDialog : public Component {
public:
    // Takes the place of an owner: makes a controller for the view and keeps it in model_ as long
    // as this component lives.
    void Start() override {
        auto* view = world().FindObjectOfType<DialogWindowView>(true);
        if (!view) return;
        model_ = std::make_unique<DialogWindowModel>(view, nullptr);
        int panel = static_cast<int>(mk::Number("dialog", "standalonePanel", 0));
        // Panel has the values 0 to 3, so the number is checked before the cast: 2 gives the
        // no-fuel panel, while -1 or 4 falls back to 0.
        if (panel < 0 || panel > 3) panel = 0;
        model_->SetPanel(static_cast<DialogWindowModel::DialogType>(panel), true);
        // Set whichever panel was chosen; when it is another one, this only changes the contents
        // of the hidden connection panel.
        model_->SetConnectPanel(mk::Number("dialog", "standaloneConnected", 0) != 0);
    }

private:
    std::unique_ptr<DialogWindowModel> model_;
};

// Makes a titled panel 20 units below the canvas's centre and returns it for the caller to fill.
// It starts switched off and waits for DialogWindowView::SetPanel.
GameObject& DialogPanel(GameObject& canvas, const std::string& name, const std::string& titleKey, Vec2 size) {
    Image& panel = mk::Panel(canvas, name, {0, -20}, size);
    mk::Title(panel.gameObject(), titleKey, size.y, size.x);
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

// An empty list with its "nobody here yet" line: nothing fills the lists of friends and requests.
ScrollRect& EmptyList(GameObject& panel, const std::string& emptyKey, Vec2 pos, Vec2 size) {
    // The line hangs on the list itself, not on its content, so it is no entry of the list. It is
    // 80 units narrower: a list 1000 wide gets a line of 920.
    ScrollRect& list = UiBuild::MakeScrollList(panel, "List", {.position = pos, .size = size},
                                               {.background = "ui/panel_dark"});
    mk::Label(list.gameObject(), "Empty", emptyKey, {0, 0}, {size.x - 80, 120}, 38, false, Color::White());
    return list;
}

}  // namespace

void BuildDialogWindowScene(Scene& scene) {
    bool standalone = mk::IsStandalone(scene);
    if (standalone) mk::AddStandaloneBackdrop(scene);
    GameObject& canvas = UiBuild::MakeCanvas(scene, "DialogCanvas", 45);
    auto& view = canvas.AddComponent<DialogWindowView>();
    // Made before the panels so that it lies behind them. It starts off like they do; from then on
    // the view's UpdateShade switches it.
    GameObject& shade = mk::Shade(canvas);
    shade.SetActive(false);
    view._shade = &shade;

    // Used for the panels with one short message. The close buttons are given the same size as
    // their panel, so the two must change together.
    const Vec2 small{1000, 620};
    GameObject& connection = DialogPanel(canvas, "PanelConnection", "CONNECTION", small);
    GameObject& notConnected = UiBuild::MakeRect(connection, "NotConnected", StretchRect()).gameObject();
    mk::Picture(notConnected, "Icon", "menus/no_connection", {0, 90}, {200, 200});
    mk::Label(notConnected, "Text", "NO INTERNET CONNECTION. PLEASE CHECK YOUR NETWORK AND TRY AGAIN.",
              {0, -70}, {820, 130}, 38, false, kInk);
    GameObject& connected = UiBuild::MakeRect(connection, "Connected", StretchRect()).gameObject();
    mk::Picture(connected, "Icon", "menus/connected", {0, 90}, {200, 200});
    mk::Label(connected, "Text", "YOU ARE CONNECTED", {0, -70}, {820, 130}, 44, true, kInk);
    // The panel starts out as "not connected", the same state that SetConnectPanel(false) gives.
    connected.SetActive(false);
    // SetConnectPanel picks by position, so swapping these two would show the wrong message.
    view._connectContent = {&notConnected, &connected};
    view._pConnectBtnClose =
        &mk::KitButton(connection, "Ok", {0, -220}, {280, 110}, "ui/button_green", "GOT IT");

    const Vec2 big{1200, 820};
    GameObject& messages = DialogPanel(canvas, "PanelMessage", "MESSAGES", big);
    ScrollRect& requests = EmptyList(messages, "NO MESSAGES YET", {0, 20}, {1000, 460});
    // The list component holds the buttons that act on its entries, and the view holds only the
    // close button. The view's Init therefore leaves "SELECT ALL" and "ACCEPT" alone.
    auto& messagesList = messages.AddComponent<MessagesScroll>();
    messagesList.content = &requests.content()->gameObject();
    messagesList._pMessageBtnCheckAll =
        &mk::KitButton(messages, "CheckAll", {-220, -310}, {340, 110}, "ui/button_orange", "SELECT ALL");
    messagesList._pMessageBtnAccept =
        &mk::KitButton(messages, "Accept", {220, -310}, {340, 110}, "ui/button_green", "ACCEPT");
    view._pMessageBtnClose = &mk::CloseButton(messages, big);

    GameObject& noFuel = DialogPanel(canvas, "PanelNoFuel", "OUT OF FUEL", small);
    mk::Picture(noFuel, "Icon", "menus/empty_barrel", {0, 80}, {220, 220});
    mk::Label(noFuel, "Text", "YOUR FUEL BARREL IS EMPTY", {0, -70}, {820, 80}, 40, false, kInk);
    // The two buttons are 380 wide and centred at -210 and 210, which leaves 40 units between
    // them.
    view._pNoFuelBtnGetFuel = &mk::KitButton(noFuel, "GetFuel", {-210, -210}, {380, 110}, "ui/button_green",
                                             "GET FUEL", "ui/icon_fuel");
    view._pNoFuelBtnAsk =
        &mk::KitButton(noFuel, "Ask", {210, -210}, {380, 110}, "ui/button_blue", "ASK FRIENDS");
    view._pNoFuelBtnClose = &mk::CloseButton(noFuel, small);

    GameObject& ask = DialogPanel(canvas, "PanelAskForFuel", "ASK FOR FUEL", big);
    ScrollRect& friends = EmptyList(ask, "NO FRIENDS TO ASK YET", {0, 30}, {1000, 440});
    // Split as in the messages panel: selecting and sending belong to the list component, closing
    // to the view.
    auto& friendsList = ask.AddComponent<AskFriendsScroll>();
    friendsList.content = &friends.content()->gameObject();
    friendsList._btnChekAll =
        &mk::KitButton(ask, "CheckAll", {-220, -310}, {340, 110}, "ui/button_orange", "SELECT ALL");
    friendsList._btnSend = &mk::KitButton(ask, "Send", {220, -310}, {340, 110}, "ui/button_green", "SEND");
    view._pAskBtnClose = &mk::CloseButton(ask, big);

    // PanelObject looks the panels up through these four handles. One left unset would make
    // SetPanel skip that panel, and it would not count for the shade.
    view._panelConnection = &connection;
    view._panelMessage = &messages;
    view._panelNoFuel = &noFuel;
    view._panelAskForFuel = &ask;
    // Added last, when the view has its panels and buttons. In a scene that is not standalone no
    // controller is made here; that is left to the owner that loaded it.
    if (standalone) scene.CreateObject("StandaloneOpener").AddComponent<StandaloneDialog>();
}
