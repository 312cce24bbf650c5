/*
 * Checks how a 1280 by 720 canvas is fitted into an output of some other size. Letterbox::Fit
 * gives one scale for both axes and the offset of the canvas inside the output; ToOutput takes a
 * canvas point to an output point, and ToCanvas takes it back. The cases pin the exact scale and
 * bars, then the round trip, then an output with no size.
 */
#include "backends/sdl/Letterbox.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zorva {
namespace {

// One output size and the fit it must give; scale, left and top are in output pixels per canvas
// unit and output pixels.
struct FitCase {
    const char* what;
    float width, height;
    float scale, left, top;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, CentresTheCanvasAtTheLargestScaleThatFits) {
    const FitCase& c = GetParam();
    Letterbox box = Letterbox::Fit({1280, 720}, c.width, c.height);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_FLOAT_EQ(box.offset.x, c.left);
    // Bars are whole pixels, rounded down: 720 x 1280 fits at 0.5625, the canvas is 405 high, and
    // half of the 875 left over is 437.5, so the top is 437.
    EXPECT_FLOAT_EQ(box.offset.y, c.top);
    // The canvas's far corner lands inside the output, touching two of its edges.
    Vec2 corner = box.ToOutput({1280, 720});
    EXPECT_LE(corner.x, c.width + 1e-3f);
    EXPECT_LE(corner.y, c.height + 1e-3f);
    // Adding the offset again measures the bar on the far side. Rounding down can make it a pixel
    // wider than the near one, as at 1281 wide, hence the tolerance of just over 1.
    EXPECT_TRUE(std::abs(corner.x + box.offset.x - c.width) < 1.01f ||
                std::abs(corner.y + box.offset.y - c.height) < 1.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, LetterboxFit,
    ::testing::Values(FitCase{"same size", 1280, 720, 1, 0, 0},
                      FitCase{"HiDPI double", 2560, 1440, 2, 0, 0},
                      FitCase{"square: bars above and below", 800, 800, 0.625f, 0, 175},
                      FitCase{"tall phone", 720, 1280, 0.5625f, 0, 437},
                      FitCase{"ultra wide: bars at the sides", 3440, 1440, 2, 440, 0},
                      FitCase{"4:3 screen", 1024, 768, 0.8f, 0, 96},
                      FitCase{"odd bar rounds down", 1281, 720, 1, 0, 0}),
    [](const auto& paramInfo) {
        std::string name = paramInfo.param.what;
        // A gtest parameter name may hold letters, digits and underscores, so "4:3 screen" becomes
        // "4_3_screen".
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(Letterbox, OutputPointsMapBackToTheCanvasPointsTheyShow) {
    Letterbox box = Letterbox::Fit({1280, 720}, 1000, 1000);
    for (Vec2 p : {Vec2{0, 0}, Vec2{640, 360}, Vec2{1280, 720}, Vec2{100.5f, 700}}) {
        Vec2 back = box.ToCanvas(box.ToOutput(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
    // A touch in the bar above the canvas is above the canvas, not clamped onto it.
    EXPECT_LT(box.ToCanvas({500, 10}).y, 0);
    // The output's centre is the canvas's centre, whatever the aspect.
    Vec2 centre = box.ToCanvas({500, 500});
    EXPECT_NEAR(centre.x, 640, 1);
    // The scale is 0.78125 and the top bar 218.75, rounded to 218, so the centre comes back as
    // about 360.96 and not 360.
    EXPECT_NEAR(centre.y, 360, 1);
}

TEST(Letterbox, AnEmptyOutputLeavesTheMappingUsable) {
    Letterbox box = Letterbox::Fit({1280, 720}, 0, 0);
    // A scale of 0 could not be undone by ToCanvas, so it must stay above 0 even here.
    EXPECT_GT(box.scale, 0);
    Vec2 p = box.ToCanvas({10, 10});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace zorva
