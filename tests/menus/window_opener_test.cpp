// The window openers' one-frame load: a host that goes away during the wait leaves no load mark
// behind, and a window whose scene went away is loaded anew on the next request.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "menus/dialog_window_opener.h"
#include "menus/dialog_window_view.h"
#include "menus/get_coins_and_fuel_opener.h"
#include "menus/get_coins_and_fuel_view.h"
#include "menus/settings_window_opener.h"
#include "menus/settings_window_view.h"
#include "support/menu_fixture.h"

namespace {

// An empty component: an opener needs a host in the world to run its wait on, and destroying that
// host is how the tests break the wait off.
struct Host : engine::Component {};

// One opener behind one face: open it, ask whether it is loading, whether its window shows.
struct OpenerUnderTest {
    virtual ~OpenerUnderTest() = default;
    virtual void Open(engine::Component& host) = 0;
    virtual bool Loading() const = 0;
    // Must be false both before the window has loaded and after its scene is gone, since the tests
    // ask at both times.
    virtual bool Shown(engine::World& world) const = 0;
};

struct Dialog : OpenerUnderTest {
    DialogWindowOpener opener;
    void Open(engine::Component& host) override {
        opener.Open(host, DialogWindowModel::DialogType::Messages);
    }
    bool Loading() const override { return opener.isLoading(); }
    bool Shown(engine::World& world) const override {
        // Looked up in the world at each call, so no view pointer is kept here across an unload of
        // the scene.
        auto* v = world.FindObjectOfType<DialogWindowView>(true);
        return opener.model() && v && v->IsPanelShown(DialogWindowModel::DialogType::Messages);
    }
};

struct CoinsAndFuel : OpenerUnderTest {
    GetCoinsAndFuelOpener opener;
    void Open(engine::Component& host) override { opener.Open(host, true); }
    bool Loading() const override { return opener.isLoading(); }
    // IsPanelOpened is static and does not belong to one opener or world. A value left by an
    // earlier case would count here, which is why the tests clear it by hand after unloading a
    // scene.
    bool Shown(engine::World&) const override { return opener.model() && GetCoinsAndFuelView::IsPanelOpened; }
};

struct Settings : OpenerUnderTest {
    SettingsWindowOpener opener;
    void Open(engine::Component& host) override { opener.Open(host); }
    bool Loading() const override { return opener.isLoading(); }
    bool Shown(engine::World&) const override {
        // The view is asked for again each time; null means there is no window, so it is tested
        // before its panel is read.
        SettingsWindowView* v = opener.view();
        return v && MenuFixture::Shown(v->settings.Get());
    }
};

struct Case {
    const char* name;
    const char* scene;
    // A factory rather than an instance, so each test starts a case with a new opener that carries
    // no load mark or window from an earlier one.
    std::function<std::unique_ptr<OpenerUnderTest>()> make;
};

const Case kOpeners[] = {
    {"dialog", DialogWindowModel::kScene, [] { return std::make_unique<Dialog>(); }},
    {"coins and fuel", GetCoinsAndFuelModel::kScene, [] { return std::make_unique<CoinsAndFuel>(); }},
    {"settings", SettingsWindowOpener::kScene, [] { return std::make_unique<Settings>(); }},
};

struct WindowOpenerTest : MenuFixture {
    Host& MakeHost(const char* name) { return world->CreateObject(name).AddComponent<Host>(); }
    void TearDown() override {
        // Cleared here as well as in the loops, because a failed ASSERT leaves the test body
        // before its own reset is reached.
        GetCoinsAndFuelView::IsPanelOpened = false;
        MenuFixture::TearDown();
    }
};

}  // namespace

TEST_F(WindowOpenerTest, AHostThatGoesAwayDuringTheWaitLeavesNoLoadingMark) {
    for (const Case& c : kOpeners) {
        SCOPED_TRACE(c.name);
        auto opener = c.make();
        Host& first = MakeHost("FirstHost");
        opener->Open(first);
        EXPECT_TRUE(opener->Loading());
        opener->Open(first);  // a second tap while it loads is ignored
        // Destroyed at once, with no frame in between. The mark checked next must therefore be
        // cleared by the host's end itself and not by a load that happened to finish.
        world->DestroyImmediate(&first.gameObject());
        EXPECT_FALSE(opener->Loading()) << "the wait went with its host";
        Frames(2);
        EXPECT_FALSE(opener->Shown(*world)) << "nothing of the dead host's request runs";

        Host& second = MakeHost("SecondHost");
        opener->Open(second);
        Frames(2);
        EXPECT_FALSE(opener->Loading());
        EXPECT_TRUE(opener->Shown(*world)) << "the next request opens the window";
        // The host and the scene both go before the next case, and the two frames after that let
        // the removal complete; a window left over could make the next opener look as if it had
        // worked.
        world->Destroy(&second.gameObject());
        world->UnloadScene(c.scene);
        Frames(2);
        GetCoinsAndFuelView::IsPanelOpened = false;
    }
}

TEST_F(WindowOpenerTest, AWindowWhoseSceneWentAwayIsLoadedAnew) {
    for (const Case& c : kOpeners) {
        SCOPED_TRACE(c.name);
        auto opener = c.make();
        Host& host = MakeHost("Host");
        opener->Open(host);
        // Two frames cover the one-frame wait and the opening of the window that follows it.
        Frames(2);
        ASSERT_TRUE(opener->Shown(*world));
        // The opener outlives its window here. It has to notice on the next Open that the window
        // it once loaded is gone.
        world->UnloadScene(c.scene);
        Frames(2);
        GetCoinsAndFuelView::IsPanelOpened = false;
        EXPECT_FALSE(opener->Shown(*world));

        opener->Open(host);
        // Loading again proves that the request started a new load instead of reaching for the
        // lost window.
        EXPECT_TRUE(opener->Loading());
        Frames(2);
        EXPECT_TRUE(opener->Shown(*world)) << "the window's scene came back";
        world->Destroy(&host.gameObject());
        world->UnloadScene(c.scene);
        Frames(2);
        GetCoinsAndFuelView::IsPanelOpened = false;
    }
}
