// Lays out the mail box: the end-of-fuel window and the friends window.
#include "engine/anim/animation_player.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menus/mail_box_view.h"
#include "menus/menu_window_kit.h"
#include "menus/menu_window_scenes.h"

using namespace engine;
namespace mk = menu_kit;

namespace {

const Color kInk{0.17f, 0.2f, 0.25f, 1};

// Started on its own, the mail box opens its end-of-fuel window.
class StandaloneMailBox : public Component {
public:
    // The view is looked up by type, so nothing has to hand it to this component. If the lookup
    // finds none, no window opens.
    void Start() override {
        if (auto* view = world().FindObjectOfType<mailBoxView>(true)) view->OnBtnShowEndFuelClick();
    }
};

}  // namespace

// Builds the objects from the outside in and stores a handle to each in the view, which later
// shows, hides and animates them. Panels are built active and switched off at the end.
void BuildMailBoxScene(Scene& scene) {
    bool standalone = mk::IsStandalone(scene);
    if (standalone) mk::AddStandaloneBackdrop(scene);
    GameObject& canvas = UiBuild::MakeCanvas(scene, "MailBoxCanvas", 35);
    auto& view = canvas.AddComponent<mailBoxView>();
    GameObject& shade = mk::Shade(canvas);
    view.shade = &shade;
    view._animationShadow = &mk::WindowAnimation(shade);
    GameObject& pane = UiBuild::MakeRect(canvas, "Pane", StretchRect()).gameObject();
    view._animationPanel = &mk::WindowAnimation(pane);

    // End of fuel.
    const Vec2 endSize{1100, 720};
    // Both windows are children of the one pane, so the pane's single animation player moves
    // whichever of them is shown.
    GameObject& end = mk::Panel(pane, "WindowEndFuel", {0, -20}, endSize).gameObject();
    mk::Title(end, "OUT OF FUEL", endSize.y, endSize.x);
    mk::Picture(end, "Barrel", "menus/empty_barrel", {-300, 60}, {300, 300});
    mk::Label(end, "Text", "YOUR FUEL BARREL IS EMPTY. GET SOME FUEL TO KEEP RACING!", {170, 70}, {560, 260},
              42, false, kInk);
    view._buttonGetFuel = &mk::KitButton(end, "GetFuel", {-240, -230}, {440, 120}, "ui/button_green",
                                         "GET FUEL", "ui/icon_fuel");
    view._buttonAskFriend = &mk::KitButton(end, "AskFriend", {240, -230}, {440, 120}, "ui/button_blue",
                                           "ASK A FRIEND", "ui/icon_mail", 36);
    view._buttonEndFuelClose = &mk::CloseButton(end, endSize);
    view.endFuelWindow = &end;

    // Friends (filled only by a social login, which the game does not have).
    const Vec2 mailSize{1240, 860};
    GameObject& mail = mk::Panel(pane, "WindowMail", {0, -20}, mailSize).gameObject();
    Text& receive = mk::Title(mail, "MESSAGES", mailSize.y, mailSize.x);
    view._labelmail = &receive.gameObject();
    // The ask title sits where the header is: y is 860 / 2 - 10 = 420 and the width is 1240 - 240
    // = 1000. ShowAskFuel hides the header that MESSAGES belongs to and shows this one.
    view._labelAskl = &mk::Label(mail, "TitleAsk", "ASK FRIENDS FOR FUEL", {0, mailSize.y / 2 - 10},
                                 {mailSize.x - 240, 90}, 56, true, Color::White())
                           .gameObject();
    view._labelAskl->SetActive(false);
    ScrollRect& list = UiBuild::MakeScrollList(mail, "List", {.position = {0, 20}, .size = {1040, 500}},
                                               {.background = "ui/panel_dark"});
    GameObject& rows = list.content()->gameObject();
    // ShowAskFuel clears the list by name and spares the child called exactly this. Renaming it on
    // one side alone would make the notice vanish with the rows.
    mk::Label(rows, "itm_mailMsg_noTxt_1", "NO FRIENDS HERE YET", {0, 0}, {900, 120}, 38, false,
              Color::White());
    view.parent = &rows;
    view._buttonCheskAllMesage = &mk::KitButton(mail, "CheckAll", {-330, -330}, {340, 110},
                                                "ui/button_orange", "SELECT ALL", "ui/icon_check");
    // The grey twins cannot be pressed and have no listener. The view keeps them as plain objects
    // because it just switches them on and off.
    auto greyed = [&](const char* name, const char* key, Vec2 pos) -> GameObject& {
        Button& b = mk::KitButton(mail, name, pos, {340, 110}, "ui/button_grey", key);
        b.SetInteractable(false);
        return b.gameObject();
    };
    // Accept, Send and their grey twins all stand at {330, -330}, so one at a time should be
    // visible. The grey Send is the one left on here, which matches what ShowAskFuel sets.
    view._buttonAccept = &mk::KitButton(mail, "Accept", {330, -330}, {340, 110}, "ui/button_green", "ACCEPT");
    view._buttonAcceptNo = &greyed("AcceptNo", "ACCEPT", {330, -330});
    view._buttonSend = &mk::KitButton(mail, "Send", {330, -330}, {340, 110}, "ui/button_green", "SEND");
    view._buttonSendNo = &greyed("SendNo", "SEND", {330, -330});
    view._buttonAccept->gameObject().SetActive(false);
    view._buttonAcceptNo->SetActive(false);
    view._buttonSend->gameObject().SetActive(false);
    view._buttonMesagesClose = &mk::CloseButton(mail, mailSize);
    view.mailWindow = &mail;

    // The shade's active flag doubles as the sign that a window is open: Closewindow does nothing
    // while it is off. All three must therefore start hidden.
    end.SetActive(false);
    mail.SetActive(false);
    shade.SetActive(false);
    // The opener is added last, when the view it searches for already has its handles filled.
    if (standalone) scene.CreateObject("StandaloneOpener").AddComponent<StandaloneMailBox>();
}
