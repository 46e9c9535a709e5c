/*
 * Each menu_bus call looks up its event in the bus type it is given and raises it once; where the
 * type has no such event, the call still compiles and does nothing.
 */
#include "minigames/menu_bus.h"

#include <gtest/gtest.h>

namespace {

struct FullBus {
    static inline engine::Event<> OnCurrencyChangedAct;
    static inline engine::Event<> OnMiniGameStartedAct;
    static inline engine::Event<> OnMiniGameFinishedAct;
};
struct EmptyBus {};

TEST(MenuBus, RaisesTheEventsTheBusCarries) {
    int currency = 0, started = 0, finished = 0;
    FullBus::OnCurrencyChangedAct.Add([&] { ++currency; });
    FullBus::OnMiniGameStartedAct.Add([&] { ++started; });
    FullBus::OnMiniGameFinishedAct.Add([&] { ++finished; });
    menu_bus::CurrencyChanged<FullBus>();
    menu_bus::MiniGameStarted<FullBus>();
    menu_bus::MiniGameFinished<FullBus>();
    EXPECT_EQ(currency, 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
    // A bus without them: nothing to raise, nothing breaks.
    menu_bus::CurrencyChanged<EmptyBus>();
    menu_bus::MiniGameFinished<EmptyBus>();
    // Without a template argument the call must compile and run too; no counter watches it.
    menu_bus::CurrencyChanged();
}

}  // namespace
