// Offscreen frames read back pixel by pixel: placement and handedness, rotation
// convention, sky and fog, batching, culling masks, camera order, blending,
// outlines, lines, particles, textures and broken input.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#define STB_IMAGE_IMPLEMENTATION
// A few small files are decoded here; the SIMD paths' intrinsics are rejected
// by the unoptimised sanitizer build once a precompiled header is in front.
#define STBI_NO_SIMD
#include <stb/stb_image.h>

#include "OffscreenGl.h"
#include "engine/core/Log.h"
#include "engine/render/CameraMath.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/Primitives.h"

namespace {

using eng::DrawItem;
using eng::RenderFrame;

// Int channels hold both the capture's bytes and the results of to255(), which does not clamp.
struct Rgb {
  int r, g, b;
};

// (x, y) with y counted from the top row, as the capture stores it.
Rgb at(const eng::RgbImage& img, int x, int y) {
  // Three bytes per pixel and no padding between rows: (270, 480) in a 540 wide image is (480 x
  // 540 + 270) x 3 = 778410. Nothing checks the range, so x and y must lie inside the image.
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) + x) * 3;
  return {img.rgb[i], img.rgb[i + 1], img.rgb[i + 2]};
}

// The tolerance applies to each channel on its own, which leaves room for rounding in the shader
// and the 8-bit target.
bool near(Rgb p, Rgb want, int tolerance = 6) {
  return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
         std::abs(p.b - want.b) <= tolerance;
}

std::string str(Rgb p) { return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + ")"; }

// Adding a half rounds to the nearest step, so 0.5 becomes 128. Inputs must lie in 0 to 1, as
// there is no clamp.
int to255(float c) { return static_cast<int>(c * 255.0f + 0.5f); }
Rgb rgb(glm::vec4 c) { return {to255(c.x), to255(c.y), to255(c.z)}; }

// Each call makes a new mesh object. A test that wants many items to share one mesh must call this
// once and reuse the pointer.
std::shared_ptr<const eng::MeshData> share(eng::MeshData m) { return std::make_shared<const eng::MeshData>(std::move(m)); }

// Applied right to left: the point is scaled, then turned, then moved, so scale and rotation act
// about the model's own origin. The default quaternion, with w first, is no rotation.
glm::mat4 trs(glm::vec3 p, glm::quat q = glm::quat(1, 0, 0, 0), glm::vec3 s = glm::vec3(1)) {
  return glm::scale(glm::translate(glm::mat4(1), p) * glm::mat4_cast(q), s);
}

DrawItem item(std::shared_ptr<const eng::MeshData> mesh, glm::mat4 model, glm::vec4 color, bool lit = true) {
  DrawItem d;
  d.mesh = std::move(mesh);
  d.model = model;
  d.material.color = color;
  d.material.lit = lit;
  return d;
}

// The remaining fields keep their defaults. The tests count on a camera that looks along +z with a
// 60 degree vertical field, so one at z = -5 sees 2.89 units up and down at z = 0.
eng::CameraView cameraAt(glm::vec3 position, eng::ClearMode clear = eng::ClearMode::Color,
                         glm::vec4 background = {0, 0, 0, 1}) {
  eng::CameraView c;
  c.position = position;
  c.clear = clear;
  c.backgroundColor = background;
  return c;
}

// The top colour is mostly green and the bottom one has hardly any, so comparing green with red
// tells which end of the sky a pixel shows.
const glm::vec4 kSkyTop{0.1f, 0.8f, 0.1f, 1};
const glm::vec4 kSkyHorizon{0.6f, 0.6f, 0.6f, 1};
const glm::vec4 kSkyBottom{0.7f, 0.1f, 0.7f, 1};
const glm::vec4 kFog{0.5f, 0.5f, 0.5f, 1};

// An unlit white quad filling the screen, textured with a `side` × `side`
// picture (RGBA rows, top row first).
RenderFrame pictureFillingTheScreen(int side, std::vector<std::uint8_t> rgba) {
  auto picture = std::make_shared<eng::ImageData>();
  picture->width = picture->height = side;
  // Must hold side x side x 4 bytes.
  picture->rgba = std::move(rgba);
  RenderFrame frame;
  frame.cameras.push_back(cameraAt({0, 0, -1}));
  frame.cameras[0].projection = eng::Projection::Orthographic;
  // This is half the visible height, so the view is 1 unit tall and 540 / 960 = 0.5625 wide, the
  // size of the quad below.
  frame.cameras[0].orthographicSize = 0.5f;
  DrawItem q = item(share(eng::primitives::quad({0.5625f, 1})), trs({0, 0, 0}), {1, 1, 1, 1}, false);
  q.material.texture = picture;
  frame.items.push_back(q);
  return frame;
}

// The renderer is shared by the tests of a suite, so whatever it caches for meshes and textures
// outlives a single test.
class RenderTest : public render_test::OffscreenGl {
protected:
  // A capture returns the frame rendered last, so the two calls belong together in this order.
  eng::RgbImage draw(const RenderFrame& frame) {
    renderer().render(frame);
    return renderer().captureRgb();
  }
};

TEST_F(RenderTest, RedBoxLeftBlueSphereRightUnderSkyAndFog) {
  RenderFrame frame;
  frame.cameras.push_back(cameraAt({0, 1, -10}, eng::ClearMode::Sky));
  frame.environment.skyTop = kSkyTop;
  frame.environment.skyHorizon = kSkyHorizon;
  frame.environment.skyBottom = kSkyBottom;
  frame.environment.fog = true;
  frame.environment.fogColor = kFog;
  // The box and the sphere are about 10 units away, well before the fog starts, so their colours
  // stay pure.
  frame.environment.fogStart = 20;
  frame.environment.fogEnd = 80;
  frame.items.push_back(item(share(eng::primitives::box()), trs({-2, 0, 0}), {1, 0, 0, 1}));
  frame.items.push_back(item(share(eng::primitives::sphere()), trs({2, 0, 0}), {0, 0, 1, 1}));
  // Far past the fog's end: it must come out as pure fog colour.
  frame.items.push_back(item(share(eng::primitives::box()), trs({0, 1, 90}, glm::quat(1, 0, 0, 0), glm::vec3(20)),
                             {1, 1, 1, 1}));
  const eng::RgbImage img = draw(frame);

  ASSERT_EQ(img.width, 540);
  ASSERT_EQ(img.height, 960);
  ASSERT_EQ(img.rgb.size(), 540u * 960u * 3u);
  // Index 0 counts pixels in the left half of the image, index 1 those in the right half.
  int red[2] = {0, 0}, blue[2] = {0, 0};
  double redX = 0, blueX = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const Rgb p = at(img, x, y);
      const int half = x < img.width / 2 ? 0 : 1;
      // The limits accept shaded red, where the other channels stay low, and reject the grey fog
      // and the sky colours.
      if (p.r > 120 && p.g < 40 && p.b < 40) red[half]++, redX += x;
      if (p.b > 120 && p.r < 40 && p.g < 40) blue[half]++, blueX += x;
    }
  // With x to the right and z into the screen, the box at x = -2 belongs on the left. A mirrored
  // projection would swap the halves and fill the counters that must be zero.
  EXPECT_GT(red[0], 1000);
  EXPECT_EQ(red[1], 0);
  EXPECT_GT(blue[1], 1000);
  EXPECT_EQ(blue[0], 0);
  // Compares the mean columns. The max() avoids dividing by zero, because the checks above let the
  // test run on after a failure.
  EXPECT_LT(redX / std::max(red[0], 1), blueX / std::max(blue[1], 1));

  // Top row looks 30 degrees up, bottom row 30 down: sky top and bottom colours.
  const Rgb top = at(img, 270, 0), bottom = at(img, 270, 959);
  EXPECT_GT(top.g, top.r + 60) << str(top);
  EXPECT_GT(bottom.r, bottom.g + 60) << str(bottom);
  // The centre ray runs level at y = 1 into the big box, whose near face at z = 80 is 90 units
  // from the camera and past the fog's end at 80.
  EXPECT_TRUE(near(at(img, 270, 480), rgb(kFog), 3)) << str(at(img, 270, 480));
}

struct FaceCase {
  const char* name;
  glm::quat rotation;
  Rgb seen;  // colour of the face that ends up towards the camera
  friend void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }
};

class RotationTest : public RenderTest, public testing::WithParamInterface<FaceCase> {};

// Faces coloured by their normal: +x red, -x green, +y blue, -y yellow, +z magenta, -z cyan.
eng::MeshData paintedBox() {
  eng::MeshData m = eng::primitives::box();
  // Works because the box has four vertices of its own per face: no vertex is shared between two
  // colours, so nothing blends across an edge. Colours are appended in vertex order, one for each
  // normal.
  for (const glm::vec3& n : m.normals) {
    const glm::vec4 c = n.x > 0.5f ? glm::vec4(1, 0, 0, 1) : n.x < -0.5f ? glm::vec4(0, 1, 0, 1)
                        : n.y > 0.5f ? glm::vec4(0, 0, 1, 1) : n.y < -0.5f ? glm::vec4(1, 1, 0, 1)
                        : n.z > 0.5f ? glm::vec4(1, 0, 1, 1) : glm::vec4(0, 1, 1, 1);
    m.colors.push_back(c);
  }
  return m;
}

TEST_P(RotationTest, ShowsTheFaceTheConventionTurnsTowardsTheCamera) {
  RenderFrame frame;
  frame.cameras.push_back(cameraAt({0, 0, -5}));
  // White and unlit, so the vertex colour reaches the screen unchanged.
  frame.items.push_back(item(share(paintedBox()), trs({0, 0, 0}, GetParam().rotation), {1, 1, 1, 1}, false));
  const eng::RgbImage img = draw(frame);
  EXPECT_TRUE(near(at(img, 270, 480), GetParam().seen, 2)) << str(at(img, 270, 480));
}

glm::quat turn(float degrees, glm::vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

// The camera at z = -5 sees whichever face points along -z: unturned that is the cyan one, and
// after half a turn about y it is the +z face, magenta. A rotation of the wrong sign would swap
// the red and green cases.
INSTANTIATE_TEST_SUITE_P(
    Euler, RotationTest,
    testing::Values(FaceCase{"none", glm::quat(1, 0, 0, 0), {0, 255, 255}},
                    // +90 about y takes +z to +x, so the old +x face now faces -z.
                    FaceCase{"yawPlus90", turn(90, {0, 1, 0}), {255, 0, 0}},
                    FaceCase{"yawMinus90", turn(-90, {0, 1, 0}), {0, 255, 0}},
                    FaceCase{"yaw180", turn(180, {0, 1, 0}), {255, 0, 255}},
                    // +90 about x tips the top towards +z and the bottom towards the camera.
                    FaceCase{"pitchPlus90", turn(90, {1, 0, 0}), {255, 255, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, IdenticalMeshesBatchIntoOneDrawWhateverTheirColours) {
  RenderFrame frame;
  // Far enough back that all 500 are in view.
  frame.cameras.push_back(cameraAt({0, 0, -45}));
  const auto box = share(eng::primitives::box());
  // 25 columns by 20 rows, with x from -12 to 12 and y from -10 to 9. Red cycles through eight
  // values, so a single draw is possible only if colour is passed per instance.
  for (int i = 0; i < 500; ++i)
    frame.items.push_back(item(box, trs({static_cast<float>(i % 25) - 12.0f, static_cast<float>(i / 25) - 10.0f, 0}),
                               {static_cast<float>(i % 8) / 8.0f, 0.5f, 0.5f, 1}));
  renderer().render(frame);
  EXPECT_EQ(renderer().stats().drawCalls, 1);
  EXPECT_EQ(renderer().stats().instances, 500);

  // A texture, an unlit material or a second mesh each need a draw of their own.
  auto texture = std::make_shared<eng::ImageData>();
  texture->width = texture->height = 1;
  texture->rgba = {255, 255, 255, 255};
  frame.items[3].material.texture = texture;
  frame.items[4].material.lit = false;
  frame.items[5].mesh = share(eng::primitives::sphere());
  renderer().render(frame);
  // Three items now stand alone and the other 497 still share one draw. The instance total stays
  // at 500, so none was lost in the split.
  EXPECT_EQ(renderer().stats().drawCalls, 4);
  EXPECT_EQ(renderer().stats().instances, 500);
}

struct MaskCase {
  std::uint32_t layers;
  std::uint32_t cullingMask;
  bool visible;
  friend void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.layers << " in mask " << c.cullingMask; }
};

class CullingMaskTest : public RenderTest, public testing::WithParamInterface<MaskCase> {};

// An item shows when its layer bits and the camera's mask have a bit in common. The item is white
// and unlit on black, so one pixel at the centre settles it.
TEST_P(CullingMaskTest, CameraDrawsOnlyItsLayers) {
  RenderFrame frame;
  frame.cameras.push_back(cameraAt({0, 0, -5}));
  frame.cameras[0].cullingMask = GetParam().cullingMask;
  frame.items.push_back(item(share(eng::primitives::box()), trs({0, 0, 0}), {1, 1, 1, 1}, false));
  frame.items[0].layers = GetParam().layers;
  frame.lines.push_back({{{-1, 0.8f, 0}, {1, 0.8f, 0}}, 0.1f, {}, {1, 1, 1, 1}, {}, GetParam().layers});
  const eng::RgbImage img = draw(frame);
  const Rgb seen = GetParam().visible ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
  EXPECT_TRUE(near(at(img, 270, 480), seen, 2)) << str(at(img, 270, 480));
}

// In order: the same bit, every bit except the item's, an empty mask and a full one.
INSTANTIATE_TEST_SUITE_P(Layers, CullingMaskTest,
                         testing::Values(MaskCase{1u << 5, 1u << 5, true}, MaskCase{1u << 5, ~(1u << 5), false},
                                         MaskCase{1u << 14, 0, false}, MaskCase{1u, ~0u, true}));

struct OrderCase {
  const char* name;
  float fullDepth;
  float halfDepth;
  Rgb left, right;
  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class CameraOrderTest : public RenderTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(CameraOrderTest, LaterDepthDrawsOver) {
  RenderFrame frame;
  // Listed half-screen first, so only the depth decides.
  frame.cameras.push_back(cameraAt({0, 0, 0}, eng::ClearMode::Color, {0, 0, 1, 1}));
  // Fractions of the screen: this camera covers the right half, from x = 270 on.
  frame.cameras[0].viewport = {0.5f, 0, 0.5f, 1};
  frame.cameras[0].depth = GetParam().halfDepth;
  frame.cameras.push_back(cameraAt({0, 0, 0}, eng::ClearMode::Color, {1, 0, 0, 1}));
  frame.cameras[1].depth = GetParam().fullDepth;
  const eng::RgbImage img = draw(frame);
  EXPECT_TRUE(near(at(img, 100, 480), GetParam().left, 1)) << str(at(img, 100, 480));
  EXPECT_TRUE(near(at(img, 440, 480), GetParam().right, 1)) << str(at(img, 440, 480));
  // Both cameras count as drawn, even where one is wholly painted over.
  EXPECT_EQ(renderer().stats().cameras, 2);
}

// A full-screen camera of higher depth clears the whole screen to red, so the blue half vanishes;
// with lower depth it goes first and blue stays on the right.
INSTANTIATE_TEST_SUITE_P(Depth, CameraOrderTest,
                         testing::Values(OrderCase{"halfOnTop", 0, 1, {255, 0, 0}, {0, 0, 255}},
                                         OrderCase{"fullOnTop", 1, 0, {255, 0, 0}, {255, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, DepthOnlyCameraDrawsOverTheEarlierOne) {
  RenderFrame frame;
  frame.cameras.push_back(cameraAt({0, 0, -5}, eng::ClearMode::Color, {0, 0, 1, 1}));
  frame.cameras.push_back(cameraAt({0, 0, -5}, eng::ClearMode::DepthOnly));
  // The masks split the scene between the cameras: the first must see the box, which keeps its
  // default layers, and the second the quad on layer bit 2.
  frame.cameras[0].cullingMask = 1u;
  frame.cameras[1].cullingMask = 2u;
  frame.cameras[1].depth = 1;
  // Behind the box, yet drawn by the later camera after a depth clear: it wins.
  frame.items.push_back(item(share(eng::primitives::box()), trs({0, 0, 0}), {1, 0, 0, 1}, false));
  frame.items.push_back(item(share(eng::primitives::quad({0.5f, 0.5f})), trs({0, 0, 3}), {0, 1, 0, 1}, false));
  frame.items[1].layers = 2u;
  const eng::RgbImage img = draw(frame);
  EXPECT_TRUE(near(at(img, 270, 480), {0, 255, 0}, 1)) << str(at(img, 270, 480));
  // 60 pixels above the centre. The quad, 8 units away, reaches only about 26 pixels up, while the
  // box's near face at 4.5 units reaches about 92, so red from the first camera must have
  // survived.
  EXPECT_TRUE(near(at(img, 270, 420), {255, 0, 0}, 1)) << str(at(img, 270, 420));
  // A depth-only clear keeps the first camera's blue background where neither shape is.
  EXPECT_TRUE(near(at(img, 10, 10), {0, 0, 255}, 1));
}

TEST_F(RenderTest, SkyOffClearsWithTheBackgroundColour) {
  RenderFrame frame;
  frame.cameras.push_back(cameraAt({0, 0, 0}, eng::ClearMode::Sky, {0.2f, 0.4f, 0.6f, 1}));
  // The camera still asks for a sky, so the clear has to fall back to its background colour: 0.2,
  // 0.4 and 0.6 become 51, 102 and 153.
  frame.environment.sky = false;
  const eng::RgbImage img = draw(frame);
  EXPECT_TRUE(near(at(img, 5, 5), {51, 102, 153}, 1)) << str(at(img, 5, 5));
}

TEST_F(RenderTest, TransparentBlendsOverOpaqueWhateverTheOrder) {
  RenderFrame frame;
  frame.cameras.push_back(cameraAt({0, 0, -5}));
  DrawItem glass = item(share(eng::primitives::quad()), trs({0, 0, 0}), {1, 0, 0, 0.5f}, false);
  glass.material.transparent = true;
  frame.items.push_back(glass);  // listed first, drawn after the opaque wall behind it
  frame.items.push_back(item(share(eng::primitives::quad({5, 5})), trs({0, 0, 2}), {1, 1, 1, 1}, false));
  const eng::RgbImage img = draw(frame);
  // Half red over white: red stays 0.5 + 0.5 = 1, green and blue keep 0.5 of the white, which is
  // 128.
  EXPECT_TRUE(near(at(img, 270, 480), {255, 128, 128}, 2)) << str(at(img, 270, 480));
}

struct BlendOrderCase {
  const char* name;
  float redZ, greenZ;
  int redOrder, greenOrder;
  bool redFirstInList;
  Rgb seen;
  friend void PrintTo(const BlendOrderCase& c, std::ostream* os) { *os << c.name; }
};

class BlendOrderTest : public RenderTest, public testing::WithParamInterface<BlendOrderCase> {};

// Lower sortOrder is drawn first, then the farther item, then the one listed earlier. In the first
// case green at z = 1 is farther and goes first, so red on top gets 0.5 and green is halved twice
// to 0.25. In the second, green's higher order puts it last although it lies behind, which also
// needs the nearer red not to block it through the depth buffer.
TEST_P(BlendOrderTest, SortOrderThenDistanceThenSubmission) {
  const BlendOrderCase& c = GetParam();
  RenderFrame frame;
  frame.cameras.push_back(cameraAt({0, 0, -5}));
  DrawItem red = item(share(eng::primitives::quad()), trs({0, 0, c.redZ}), {1, 0, 0, 0.5f}, false);
  DrawItem green = item(share(eng::primitives::quad()), trs({0, 0, c.greenZ}), {0, 1, 0, 0.5f}, false);
  red.material.transparent = green.material.transparent = true;
  red.sortOrder = c.redOrder;
  green.sortOrder = c.greenOrder;
  // Swapping the list matters just for the equal-depth cases, where submission order is all that
  // is left to decide.
  frame.items = c.redFirstInList ? std::vector{red, green} : std::vector{green, red};
  const eng::RgbImage img = draw(frame);
  EXPECT_TRUE(near(at(img, 270, 480), c.seen, 2)) << str(at(img, 270, 480));
}

// Drawn second wins half: red then green gives (64, 128, 0), green then red (128, 64, 0).
INSTANTIATE_TEST_SUITE_P(
    Transparent, BlendOrderTest,
    testing::Values(BlendOrderCase{"farFirst", 0, 1, 0, 0, true, {128, 64, 0}},
                    BlendOrderCase{"sortOrderBeatsDistance", 0, 1, 0, 1, true, {64, 128, 0}},
                    BlendOrderCase{"sameDepthKeepsListOrder", 0, 0, 0, 0, true, {64, 128, 0}},
                    BlendOrderCase{"sameDepthKeepsListOrderReversed", 0, 0, 0, 0, false, {128, 64, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, MirroredModelStaysVisible) {
  RenderFrame frame;
  frame.cameras.push_back(cameraAt({0, 0, -5}));
  // Scaling x by -1 reverses the winding of each triangle on screen, so back-face culling must be
  // reversed too, or the front faces would vanish.
  frame.items.push_back(item(share(paintedBox()), trs({0, 0, 0}, glm::quat(1, 0, 0, 0), {-1, 1, 1}), {1, 1, 1, 1}, false));
  const eng::RgbImage img = draw(frame);
  // The front face (-z, cyan) is still in front after mirroring x.
  EXPECT_TRUE(near(at(img, 270, 480), {0, 255, 255}, 2)) << str(at(img, 270, 480));
}

TEST_F(RenderTest, OutlineRingsTheSilhouetteOnlyWhenAsked) {
  // Counts red pixels along the row through the sphere's centre, where the outline is crossed once
  // on each side.
  const auto countRed = [&](bool outline, float alpha) {
    RenderFrame frame;
    frame.cameras.push_back(cameraAt({0, 0, -5}, eng::ClearMode::Color, {1, 1, 1, 1}));
    // A black sphere on white: neither colour comes near red, so what is counted is outline. The
    // finer mesh keeps the silhouette close to round.
    DrawItem marble = item(share(eng::primitives::sphere(0.5f, 48, 32)), trs({0, 0, 0}), {0, 0, 0, 1}, false);
    marble.outline = outline;
    marble.outlineColor = {1, 0, 0, alpha};
    marble.outlineWidth = 4;
    frame.items.push_back(marble);
    const eng::RgbImage img = draw(frame);
    int red = 0;
    for (int x = 0; x < img.width; ++x) red += near(at(img, x, 480), {255, 0, 0}, 40) ? 1 : 0;
    return red;
  };
  const int ring = countRed(true, 1.0f);
  EXPECT_GE(ring, 6);   // both sides of the row, about 4 px each
  EXPECT_LE(ring, 12);
  EXPECT_EQ(countRed(false, 1.0f), 0);
  // A fully transparent outline must leave no trace, the same as one that is switched off.
  EXPECT_EQ(countRed(true, 0.0f), 0);
}

TEST_F(RenderTest, LinesAndParticlesFaceTheCamera) {
  RenderFrame frame;
  frame.cameras.push_back(cameraAt({0, 0, -5}));
  eng::LineItem line;
  line.points = {{-1, 0.5f, 0}, {0, 0.5f, 0}, {0, 0.5f, 0}, {1, 0.5f, 0}};  // a repeated point must not break it
  line.width = 0.2f;
  line.colors = {{0, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}};
  frame.lines.push_back(line);
  eng::ParticleBatch dots;
  dots.positions = {{-1, -0.5f, 0}, {1, -0.5f, 0}};
  dots.sizes = {0.4f, 0.4f};
  dots.color = {1, 1, 0, 1};
  frame.particles.push_back(dots);
  const eng::RgbImage img = draw(frame);
  // Finds the pixel that shows a world point. The projected y counts up from the bottom while
  // capture rows count down from the top, hence 959 - y.
  const auto px = [&](glm::vec3 w) {
    const glm::vec3 s = eng::worldToScreenPoint(frame.cameras[0], {540, 960}, w);
    return at(img, static_cast<int>(s.x), 959 - static_cast<int>(s.y));
  };
  // x = 0 lies on the repeated point, where a zero-length segment has no direction and could tear
  // the strip or spoil it with NaN.
  for (float x : {-0.6f, 0.0f, 0.6f}) EXPECT_TRUE(near(px({x, 0.5f, 0}), {0, 255, 0}, 2)) << x << str(px({x, 0.5f, 0}));
  // The line's upper edge is at 0.5 + 0.2 / 2 = 0.6, so 0.7 must show background.
  EXPECT_TRUE(near(px({0, 0.7f, 0}), {0, 0, 0}, 2));
  for (float x : {-1.0f, 1.0f}) EXPECT_TRUE(near(px({x, -0.5f, 0}), {255, 255, 0}, 8)) << str(px({x, -0.5f, 0}));
  // Each dot reaches 0.2 from its centre at x = -1 or 1, so the midpoint stays black.
  EXPECT_TRUE(near(px({0, -0.5f, 0}), {0, 0, 0}, 2));
  // The two dots are instances; the line adds none.
  EXPECT_EQ(renderer().stats().instances, 2);
}

TEST_F(RenderTest, MismatchedPerPointListsFallBackToTheSharedValue) {
  RenderFrame frame;
  frame.cameras.push_back(cameraAt({0, 0, -5}));
  eng::LineItem line;
  line.points = {{-1, 0, 0}, {1, 0, 0}};
  line.width = 0.2f;
  line.color = {0, 0, 1, 1};
  line.widths = {5.0f};  // one width for two points: ignored, not read past
  // Three colours for two points: also ignored, so the line must come out in the shared blue
  // rather than red.
  line.colors = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};
  frame.lines.push_back(line);
  eng::ParticleBatch dots;
  dots.positions = {{0, 1, 0}, {0, 1.5f, 0}};
  // One size for two particles, so the shared size applies here as well.
  dots.sizes = {1.0f};
  frame.particles.push_back(dots);
  const eng::RgbImage img = draw(frame);
  EXPECT_TRUE(near(at(img, 270, 480), {0, 0, 255}, 2)) << str(at(img, 270, 480));
  // 180 pixels above the centre is about 1.08 units. The shared width reaches just 0.1 and leaves
  // it black, while width 5 would reach 2.5. A dot of size 1 at y = 1 would cover it too.
  EXPECT_TRUE(near(at(img, 270, 300), {0, 0, 0}, 2)) << "width 5 was used";
}

// Picture rows come top first, while texture coordinates rise from the bottom. If the two were not
// reconciled, blue would appear where red belongs.
TEST_F(RenderTest, TextureOriginIsThePicturesBottomLeft) {
  // Top row red, green; bottom row blue, white.
  const eng::RgbImage img =
      draw(pictureFillingTheScreen(2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}));
  // The quad fills the screen; sample the centres of its four texels.
  EXPECT_TRUE(near(at(img, 135, 240), {255, 0, 0}, 4)) << str(at(img, 135, 240));
  // x = 135 and 405 are one and three quarters of 540, y = 240 and 720 the same of 960, as far as
  // possible from the edges where neighbouring texels could mix.
  EXPECT_TRUE(near(at(img, 405, 240), {0, 255, 0}, 4)) << str(at(img, 405, 240));
  EXPECT_TRUE(near(at(img, 135, 720), {0, 0, 255}, 4)) << str(at(img, 135, 720));
  EXPECT_TRUE(near(at(img, 405, 720), {255, 255, 255}, 4)) << str(at(img, 405, 720));
}

// A picture edited after it was drawn keeps its one texture, updated in place;
// a picture replaced by another is uploaded anew and the old texture dropped.
TEST_F(RenderTest, EditedPictureUpdatesItsTextureAndAReplacedOneIsDropped) {
  RenderFrame frame = pictureFillingTheScreen(2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
  draw(frame);
  EXPECT_EQ(renderer().stats().textureUploads, 1);
  // The suite shares one renderer, so a count of one also means that the textures of earlier
  // tests' pictures are gone.
  EXPECT_EQ(renderer().stats().textures, 1);
  draw(frame);
  EXPECT_EQ(renderer().stats().textureUploads, 0) << "unchanged";

  // The item holds the picture as const, but the object was created non-const, so casting that
  // away and writing to it is allowed.
  auto picture = std::const_pointer_cast<eng::ImageData>(frame.items[0].material.texture);
  std::fill_n(picture->rgba.begin(), 4, std::uint8_t{255});  // top-left red to white
  // Writing the bytes does not notify anyone; this call reports the edited area, here the single
  // top-left texel.
  picture->markChanged({0, 0, 1, 1});
  eng::RgbImage img = draw(frame);
  EXPECT_TRUE(near(at(img, 135, 240), {255, 255, 255}, 4)) << str(at(img, 135, 240));
  EXPECT_TRUE(near(at(img, 405, 720), {255, 255, 255}, 4)) << str(at(img, 405, 720));
  // This texel was not edited, so a partial update that landed in the wrong place or wiped the
  // rest would show here.
  EXPECT_TRUE(near(at(img, 135, 720), {0, 0, 255}, 4)) << str(at(img, 135, 720));
  EXPECT_EQ(renderer().stats().textureUploads, 1);
  EXPECT_EQ(renderer().stats().textures, 1);

  // Same contents but a new object, so the renderer has to treat it as another picture.
  auto copy = std::make_shared<eng::ImageData>(*picture);
  // Four bytes per texel: byte 5 is the green channel of the second texel.
  copy->rgba[5] = 0;  // top-right green to black
  frame.items[0].material.texture = copy;
  // The item already points at the copy, so this drops the test's last hold on the old picture,
  // and its texture can go in the next frame.
  picture.reset();
  img = draw(frame);
  EXPECT_TRUE(near(at(img, 405, 240), {0, 0, 0}, 4)) << str(at(img, 405, 240));
  EXPECT_EQ(renderer().stats().textureUploads, 1);
  EXPECT_EQ(renderer().stats().textures, 1) << "the replaced picture's texture went with it";
}

// An untextured draw must not pick up the texture a draw before it left bound.
TEST_F(RenderTest, AnUntexturedDrawShowsItsColourAfterATexturedOne) {
  RenderFrame frame = pictureFillingTheScreen(1, {255, 0, 0, 255});
  ASSERT_TRUE(near(at(draw(frame), 270, 480), {255, 0, 0}, 4));

  frame.items[0].material.texture = nullptr;
  // Yellow tells the cases apart: multiplied by a leftover red texture it would come out red.
  frame.items[0].material.color = {1, 1, 0, 1};
  const eng::RgbImage img = draw(frame);
  EXPECT_TRUE(near(at(img, 270, 480), {255, 255, 0}, 4)) << str(at(img, 270, 480));
}

// Each draw's program is compiled for the features it uses; every mix of them
// must still shade by the same formula. A quad facing the camera 1 unit away,
// lit head-on, so the highlight is at its full strength at the centre.
struct ShadingCase {
  const char* name;
  bool lit;
  float specular;
  glm::vec3 emission;
  bool envFog;
  bool materialFog;
  bool textured;
  // The expected colour in 0 to 1, before the conversion to bytes.
  glm::vec3 want;
  bool doubleSided = false;  // lit per pixel even where the mesh is flat
  friend void PrintTo(const ShadingCase& c, std::ostream* os) { *os << c.name; }
};

class ShadingTest : public RenderTest, public testing::WithParamInterface<ShadingCase> {};

TEST_P(ShadingTest, EveryMixOfFeaturesShadesByTheSameFormula) {
  const ShadingCase& c = GetParam();
  RenderFrame frame;
  frame.cameras.push_back(cameraAt({0, 0, -1}));
  frame.cameras[0].projection = eng::Projection::Orthographic;
  frame.cameras[0].orthographicSize = 0.5f;
  // The light travels the way the camera looks and strikes the quad's -z side squarely, so the
  // diffuse term is at its full 1.
  frame.environment.lightDirection = {0, 0, 1};
  frame.environment.lightColor = glm::vec3(0.5f);
  frame.environment.ambientColor = glm::vec3(0.2f);
  // Half-way into the fog at the quad's depth of 1.
  frame.environment.fog = c.envFog;
  frame.environment.fogColor = {0, 0, 1, 1};
  frame.environment.fogStart = 0;
  frame.environment.fogEnd = 2;
  // 2 x 2 units more than fill the 1 unit tall view, so the centre pixel is well away from an
  // edge.
  DrawItem q = item(share(eng::primitives::quad({2, 2})), trs({0, 0, 0}), {0.8f, 0.4f, 0.2f, 1}, c.lit);
  q.material.specular = c.specular;
  q.material.emission = c.emission;
  // Fog shows only if the environment and the material both ask for it; the lit_out_of_the_fog
  // case switches off just this one.
  q.material.fog = c.materialFog;
  q.material.doubleSided = c.doubleSided;
  if (c.textured) {
    auto picture = std::make_shared<eng::ImageData>();
    picture->width = picture->height = 1;
    // 128 / 255 is 0.502, so the texture halves red and leaves green and blue alone: 0.56 becomes
    // 0.281.
    picture->rgba = {128, 255, 255, 255};
    q.material.texture = picture;
  }
  frame.items.push_back(q);
  const Rgb want = rgb(glm::vec4(c.want, 1));
  const Rgb seen = at(draw(frame), 270, 480);
  // Red in lit_highlight_fogged: 0.8 x 0.7 = 0.56, the highlight adds 0.5 x 0.3 to make 0.71, and
  // half-way into a fog without red leaves 0.355. Highlight and emission are added after the
  // texture is multiplied in, so the texture does not tint them: unlit_textured_emission_fogged
  // has (0.8 x 0.502 + 0.1) / 2 = 0.25.
  EXPECT_TRUE(near(seen, want, 3)) << str(seen) << " wanted " << str(want);
}

// Lit: albedo (0.8, 0.4, 0.2) x (ambient 0.2 + light 0.5); a highlight adds
// 0.5 x its strength; fog (blue) takes half.
INSTANTIATE_TEST_SUITE_P(
    Features, ShadingTest,
    testing::Values(ShadingCase{"lit", true, 0, {}, false, true, false, {0.56f, 0.28f, 0.14f}},
                    ShadingCase{"lit_highlight", true, 0.3f, {}, false, true, false, {0.71f, 0.43f, 0.29f}},
                    ShadingCase{"lit_emission", true, 0, {0.1f, 0.2f, 0.3f}, false, true, false, {0.66f, 0.48f, 0.44f}},
                    ShadingCase{"lit_fogged", true, 0, {}, true, true, false, {0.28f, 0.14f, 0.57f}},
                    ShadingCase{"lit_highlight_fogged", true, 0.3f, {}, true, true, false, {0.355f, 0.215f, 0.645f}},
                    ShadingCase{"lit_out_of_the_fog", true, 0, {}, true, false, false, {0.56f, 0.28f, 0.14f}},
                    ShadingCase{"lit_textured", true, 0, {}, false, true, true, {0.281f, 0.28f, 0.14f}},
                    ShadingCase{"lit_two_sided", true, 0, {}, false, true, false, {0.56f, 0.28f, 0.14f}, true},
                    ShadingCase{"lit_highlight_fogged_textured_two_sided", true, 0.3f, {}, true, true, true,
                                {0.2155f, 0.215f, 0.645f}, true},
                    ShadingCase{"unlit", false, 0, {}, false, true, false, {0.8f, 0.4f, 0.2f}},
                    ShadingCase{"unlit_emission", false, 0, {0.1f, 0.2f, 0.3f}, false, true, false, {0.9f, 0.6f, 0.5f}},
                    ShadingCase{"unlit_fogged", false, 0, {}, true, true, false, {0.4f, 0.2f, 0.6f}},
                    ShadingCase{"unlit_textured_emission_fogged", false, 0, {0.1f, 0.2f, 0.3f}, true, true, true,
                                {0.25f, 0.3f, 0.75f}}),
    [](const testing::TestParamInfo<ShadingCase>& i) { return std::string(i.param.name); });

// Flat meshes are lit per triangle from the vertex stage; anything with a
// curved normal must not be, or it would show its facets.
TEST_F(RenderTest, OnlyMeshesWhoseTrianglesEachHaveOneNormalAreFlatShaded) {
  eng::MeshData bent = eng::primitives::quad({1, 1});
  // Tilting one corner is enough: a triangle that uses it no longer has a single normal, and
  // shading it flat would lose the bend.
  bent.normals[0] = glm::normalize(glm::vec3(0.1f, 0, -1));
  const struct {
    const char* name;
    eng::MeshData mesh;
    bool flat;
  } cases[] = {{"box", eng::primitives::box(), true},
               {"quad", eng::primitives::quad({1, 1}), true},
               {"sphere", eng::primitives::sphere(), false},
               {"capsule", eng::primitives::capsule(), false},
               {"quad with one bent normal", bent, false}};
  for (const auto& c : cases) {
    // Uploading directly needs a current GL context, which the fixture provides even though
    // nothing is drawn.
    const auto gpu = eng::GpuMesh::upload(c.mesh);
    ASSERT_TRUE(gpu) << c.name;
    EXPECT_EQ(gpu->flatShaded(), c.flat) << c.name;
  }
}

TEST_F(RenderTest, BrokenMeshIsSkippedAndReportedOnce) {
  eng::MeshData bad = eng::primitives::box();
  // The box has 24 vertices, so index 1000 points far outside them and the upload has to be
  // refused.
  bad.indices[5] = 1000;
  RenderFrame frame;
  frame.cameras.push_back(cameraAt({0, 0, -5}));
  frame.items.push_back(item(share(bad), trs({0, 0, 0}), {1, 1, 1, 1}, false));
  DrawItem wrongSubMesh = item(share(eng::primitives::box()), trs({0, 0, 0}), {1, 1, 1, 1}, false);
  // The mesh itself is sound but has one sub-mesh, so this fails at the draw and not at the
  // upload.
  wrongSubMesh.subMesh = 7;
  frame.items.push_back(wrongSubMesh);
  eng::log::LogCapture capture;
  // Three frames, because an error repeated per frame would flood the log; the bad mesh must be
  // remembered after the first.
  for (int i = 0; i < 3; ++i) {
    const eng::RgbImage img = draw(frame);
    // Tolerance 0: neither item may leave a trace on the black background.
    EXPECT_TRUE(near(at(img, 270, 480), {0, 0, 0}, 0));
  }
  int uploadErrors = 0;
  // Each match adds 1, so the sum is the number of lines that report the failed upload.
  for (const std::string& l : capture.lines()) uploadErrors += l.find("cannot upload mesh") != std::string::npos;
  EXPECT_EQ(uploadErrors, 1);
  EXPECT_TRUE(capture.contains("sub-mesh 7"));
}

TEST_F(RenderTest, PngHoldsTheCapturedFrame) {
  RenderFrame frame;
  frame.cameras.push_back(cameraAt({0, 0, -5}, eng::ClearMode::Color, {0, 0, 0.5f, 1}));
  // Off centre, up and to the left, so a picture written upside down or mirrored would not match
  // the capture.
  frame.items.push_back(item(share(eng::primitives::box()), trs({-1, 1, 0}), {1, 0.5f, 0, 1}, false));
  const eng::RgbImage img = draw(frame);
  const auto path = std::filesystem::path(testing::TempDir()) / "render_test_frame.png";
  ASSERT_TRUE(renderer().captureFramePng(path));
  int w = 0, h = 0, channels = 0;
  // The final 3 asks for three channels whatever the file holds, which gives the same packed RGB
  // layout as the capture.
  stbi_uc* png = stbi_load(path.c_str(), &w, &h, &channels, 3);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
  // PNG is lossless, so the bytes have to be identical and no tolerance is needed.
  EXPECT_TRUE(std::equal(img.rgb.begin(), img.rgb.end(), png));
  // stb allocated the pixels, so they go back through its own free function.
  stbi_image_free(png);
  std::filesystem::remove(path);
}

TEST_F(RenderTest, ScreenshotIntoAMissingFolderFailsLoudly) {
  RenderFrame frame;
  frame.cameras.push_back(cameraAt({0, 0, 0}));
  // A frame is drawn first, so that the failure can only come from the folder and not from having
  // nothing to capture.
  renderer().render(frame);
  eng::log::LogCapture capture;
  EXPECT_FALSE(renderer().captureFramePng("/nonexistent-dir/frame.png"));
  EXPECT_TRUE(capture.contains("screenshot"));
}

TEST_F(RenderTest, FreshRendererHasNothingToCapture) {
  // A second renderer on the shared context, because the suite's own may already have drawn in an
  // earlier test.
  auto fresh = eng::Renderer::create(context());
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->captureRgb().rgb.empty());
  eng::log::LogCapture capture;
  const auto path = std::filesystem::path(testing::TempDir()) / "never_drawn.png";
  EXPECT_FALSE(fresh->captureFramePng(path));
  // Failing is not enough: no empty or partial file may be left behind either.
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
