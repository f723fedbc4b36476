// The installed-service pattern: scopes nest and put back what they found, a service with a
// stand-in answers with it when nothing is installed, and one without dies loudly instead of
// dereferencing nothing.
#include <gtest/gtest.h>

#include "platform/core/Installed.h"

using namespace platform;

namespace {

struct Plain : Installed<Plain> {
    int id = 0;
};

struct WithFallback : Installed<WithFallback> {
    int id = 0;
    static WithFallback& installedFallback() {
        static WithFallback standIn{{}, -1};
        return standIn;
    }
};

TEST(Installed, ScopesNestAndRestoreWhatTheyFound) {
    Plain a{{}, 1}, b{{}, 2};
    EXPECT_EQ(Plain::currentOrNull(), nullptr);
    {
        Plain::Scope outer(a);
        EXPECT_EQ(&Plain::current(), &a);
        {
            Plain::Scope inner(b);
            EXPECT_EQ(inner.previous(), &a);
            EXPECT_EQ(Plain::current().id, 2);
            {
                // Installing nothing hides the outer ones for the scope's lifetime.
                Plain::Scope none(nullptr);
                EXPECT_EQ(Plain::currentOrNull(), nullptr);
            }
            EXPECT_EQ(&Plain::current(), &b);
        }
        EXPECT_EQ(&Plain::current(), &a);
    }
    EXPECT_EQ(Plain::currentOrNull(), nullptr);
}

TEST(Installed, SetCurrentStillInstallsWithoutRestoring) {
    Plain a{{}, 7};
    Plain::setCurrent(&a);
    EXPECT_EQ(Plain::current().id, 7);
    {
        Plain::Scope none(nullptr);
        EXPECT_EQ(Plain::currentOrNull(), nullptr);
    }
    EXPECT_EQ(Plain::currentOrNull(), &a);
    Plain::setCurrent(nullptr);
    EXPECT_EQ(Plain::currentOrNull(), nullptr);
}

TEST(Installed, StandInAnswersOnlyWhileNothingIsInstalled) {
    EXPECT_EQ(WithFallback::currentOrNull(), nullptr);
    EXPECT_EQ(WithFallback::current().id, -1);
    WithFallback mine{{}, 3};
    {
        WithFallback::Scope s(mine);
        EXPECT_EQ(WithFallback::current().id, 3);
    }
    EXPECT_EQ(WithFallback::current().id, -1);
    EXPECT_EQ(WithFallback::currentOrNull(), nullptr);
}

TEST(InstalledDeathTest, CurrentWithoutInstanceOrStandInNamesTheService) {
    EXPECT_DEATH(Plain::current(), "nothing installed.*Plain");
}

}  // namespace
