#include "career/customerList/CustomerScreen.h"

#include <gtest/gtest.h>

#include "career/customerList/CareerRun.h"

using careerrun::CareerRun;

TEST(CustomerScreen, Smoke) {
    CareerRun run;
    run.openCity(1);
    EXPECT_EQ(run.current(), "customerScreen");
    EXPECT_EQ(run.run("shot /tmp/career1/list.png"), "");
    GameObj::isNormTutShown = true;
    run.setRow("LA1", 1, "production", run.now() + 5400 * 1000);
    run.setRow("LA1", 2, "ready");
    run.openBoard(1);
    EXPECT_EQ(run.run("wait 1000\nshot /tmp/career1/board.png"), "");
    Game::currentorderNum = 1;
    Game::currentItemID = "item1";
    run.setRow("LA1", 1, "production");
    run.navigate("productionScreen", "outputScreen");
    EXPECT_EQ(run.run("wait 1000\nshot /tmp/career1/production.png"), "");
}
