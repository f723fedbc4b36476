// The desktop window's choices, without a display: which SDL renderer a GL renderer's name and
// the setting lead to, and the pace of presents (once per display refresh, however many input
// events ask for one).
#include <gtest/gtest.h>

#include "platform/host/WindowPresent.h"

using namespace platform;

TEST(WindowPresent, SoftwareRendererForCpuRasterisersOrWhenAsked) {
    struct Case {
        const char* setting;
        const char* glRenderer;
        bool software;
    };
    const Case cases[] = {
        {"auto", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"", "Mesa softpipe", true},
        {"auto", "Software Rasterizer", true},
        {"auto", "Google SwiftShader", true},
        {"auto", "GDI Generic", true},
        {"auto", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"auto", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"auto", "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"auto", "", false},  // no GL renderer text: keep what SDL made
        {"software", "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", true},
        {"Software", "", true},
        {"accelerated", "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"something else", "llvmpipe", true},  // an unknown value is auto
    };
    for (const Case& c : cases)
        EXPECT_EQ(useSoftwareRenderer(rendererChoiceFrom(c.setting), c.glRenderer), c.software)
            << "'" << c.setting << "' with '" << c.glRenderer << "'";
}

TEST(WindowPresent, PresentsAtMostOncePerRefresh) {
    PresentPacer pacer(60);
    const int64_t interval = pacer.intervalUs();
    EXPECT_EQ(interval, 16'666);
    int64_t t = 1'000'000;
    ASSERT_TRUE(pacer.due(t));
    // A burst of motion events, one every 2 ms for a second: one present per refresh.
    int presents = 0;
    for (int64_t at = t; at < t + 1'000'000; at += 2'000) {
        if (pacer.due(at)) {
            pacer.presented(at);
            ++presents;
        }
    }
    EXPECT_GE(presents, 59);
    EXPECT_LE(presents, 61);
    // The wait until the next slot, rounded up to whole ms.
    pacer.presented(5'000'000);
    EXPECT_EQ(pacer.msUntilDue(5'000'000), 17);
    EXPECT_EQ(pacer.msUntilDue(5'000'000 + interval), 0);
    // After a pause, the pace starts from the next present.
    EXPECT_TRUE(pacer.due(9'000'000));
    pacer.presented(9'000'000);
    EXPECT_FALSE(pacer.due(9'000'000 + interval - 1));
    EXPECT_TRUE(pacer.due(9'000'000 + interval));
    // An unknown refresh rate counts as 60 Hz.
    EXPECT_EQ(PresentPacer(0).intervalUs(), interval);
    EXPECT_EQ(PresentPacer(144).intervalUs(), 6'944);
}
