#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/immediate_quads.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay_layer.h"
#include "engine/render/shapes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "render_fixture.h"

using namespace engine;

namespace {

// Draws a quad over the screen after its camera rendered, and notes that it ran.
class QuadHook : public Component, public CameraRenderHook {
  public:
    std::vector<std::string>* journal = nullptr;
    std::shared_ptr<Material> material = std::make_shared<Material>();
    Camera* renderAlso = nullptr;
    void onPostRender(Camera& c) override {
        journal->push_back("hook:" + c.entity().name());
        if (renderAlso) renderAlso->render();
        ImmediateQuads::pushMatrix();
        material->setPass(0);
        ImmediateQuads::loadOrtho();
        ImmediateQuads::begin();
        for (Vec2 p : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            ImmediateQuads::texCoord(p);
            ImmediateQuads::vertex(Vec3(p, 0.f));
        }
        ImmediateQuads::vertex(Vec3(0.f));  // an incomplete quad is dropped
        ImmediateQuads::end();
        ImmediateQuads::popMatrix();
    }
};

class RenderModuleTest : public rendertest::RenderFixture {
  protected:
    Camera& camera(const char* name, float depth) {
        Entity& e = scene().createEntity(name);
        auto& c = e.addComponent<Camera>();
        c.depth = depth;
        return c;
    }
};

TEST_F(RenderModuleTest, CamerasRenderInDepthOrderWithTheirHooksAfterEach) {
    Camera& late = camera("Late", 5.f);
    camera("Early", -1.f);
    auto& hook = late.entity().addComponent<QuadHook>();
    hook.journal = &journal;
    frame();
    const std::vector<std::string> expected = {"begin",     "camera",    "camera",
                                               "hook:Late", "immediate", "end"};
    EXPECT_EQ(journal, expected);
    ASSERT_EQ(backend->immediates.size(), 1u);
    const ImmediateBatch& b = backend->immediates[0];
    EXPECT_EQ(b.vertices.size(), 4u);
    EXPECT_EQ(b.material, hook.material.get());
    // The orthographic projection maps (1, 1) to the top right corner.
    const Vec4 corner = b.projection * b.modelView * Vec4(1.f, 1.f, 0.f, 1.f);
    EXPECT_NEAR(corner.x / corner.w, 1.f, 1e-5f);
    EXPECT_NEAR(corner.y / corner.w, 1.f, 1e-5f);
}

TEST_F(RenderModuleTest, ADisabledCameraRendersOnlyWhenAsked) {
    Camera& main = camera("Main", 0.f);
    Camera& mirror = camera("Mirror", 0.f);
    mirror.setEnabled(false);
    mirror.targetTexture = std::make_shared<RenderTexture>();
    frame();
    EXPECT_EQ(backend->views.size(), 1u);
    auto& hook = main.entity().addComponent<QuadHook>();
    hook.journal = &journal;
    hook.renderAlso = &mirror;
    frame();
    ASSERT_EQ(backend->views.size(), 3u);
    EXPECT_EQ(backend->views[2].target, mirror.targetTexture);
    EXPECT_EQ(module->camerasLastFrame(), 2);
}

// Renders a mirror camera into its texture just before its own camera draws.
class MirrorFirstHook : public Component, public CameraRenderHook {
  public:
    std::vector<std::string>* journal = nullptr;
    Camera* mirror = nullptr;
    void onPreRender(Camera& c) override {
        journal->push_back("pre:" + c.entity().name());
        mirror->render();
    }
    void onPostRender(Camera& c) override { journal->push_back("post:" + c.entity().name()); }
};

class MirrorHookTest : public RenderModuleTest {
  protected:
    // A disabled camera drawing into a texture, rendered by a hook on main before main draws.
    Camera& mirrorRenderedBefore(Camera& main) {
        Camera& mirror = camera("Mirror", 0.f);
        mirror.setEnabled(false);
        mirror.targetTexture = std::make_shared<RenderTexture>();
        auto& hook = main.entity().addComponent<MirrorFirstHook>();
        hook.journal = &journal;
        hook.mirror = &mirror;
        return mirror;
    }
};

TEST_F(MirrorHookTest, AHookRendersBeforeItsCameraSoThatTheCameraCanShowWhatItMade) {
    Camera& main = camera("Main", 0.f);
    Camera& mirror = mirrorRenderedBefore(main);
    frame();
    const std::vector<std::string> expected = {"begin",  "pre:Main",  "camera",
                                               "camera", "post:Main", "end"};
    EXPECT_EQ(journal, expected);
    ASSERT_EQ(backend->views.size(), 2u);
    EXPECT_EQ(backend->views[0].target, mirror.targetTexture) << "the mirror first";
    EXPECT_EQ(backend->views[1].target, nullptr) << "then the camera, to the screen";
}

TEST_F(MirrorHookTest, TheWindowShowsItsLastFrameBeforeAnythingIsDrawnEvenInASkippedFrame) {
    Camera& main = camera("Main", 0.f);
    Camera& mirror = mirrorRenderedBefore(main);
    module->setBeforeDrawing([&] { journal.push_back("show last"); });
    frame();
    const std::vector<std::string> drawn = {"show last", "begin",     "pre:Main", "camera",
                                            "camera",    "post:Main", "end"};
    EXPECT_EQ(journal, drawn);
    // A camera rendered on demand outside the frame shows it first too.
    journal.clear();
    mirror.render();
    EXPECT_EQ(journal, (std::vector<std::string>{"show last", "camera"}));
    // A frame that draws nothing (no camera shows, the UI is unchanged) still shows it.
    main.setEnabled(false);
    module->setSkipUnchangedFrames(true);
    frame();
    journal.clear();
    frame();
    ASSERT_TRUE(module->lastFrameSkipped());
    EXPECT_EQ(journal, std::vector<std::string>{"show last"});
}

TEST_F(RenderModuleTest, TheSceneHoldsWhatIsEnabledAndDrawable) {
    camera("Main", 0.f);
    auto mesh = std::make_shared<Mesh>(shapes::box());
    auto mat = std::make_shared<Material>();
    Entity& shown = scene().createEntity("Shown");
    shown.transform().setPosition({1.f, 2.f, 3.f});
    shown.setLayer(3);
    shown.addComponent<MeshRenderer>(mesh, mat).castShadows = false;
    scene().createEntity("NoMesh").addComponent<MeshRenderer>(nullptr, mat);
    scene().createEntity("NoMaterial").addComponent<MeshRenderer>(mesh, nullptr);
    Entity& hidden = scene().createEntity("Hidden");
    hidden.addComponent<MeshRenderer>(mesh, mat);
    hidden.setActive(false);
    Entity& sun = scene().createEntity("Sun");
    sun.transform().setEulerAngles({90.f, 0.f, 0.f});
    auto& light = sun.addComponent<Light>();
    light.color = {1.f, 0.5f, 0.f, 1.f};
    light.intensity = 2.f;
    frame();
    ASSERT_EQ(backend->scenes.size(), 1u);
    const SceneFrame& s = backend->scenes[0];
    ASSERT_EQ(s.items.size(), 1u);
    EXPECT_EQ(Vec3(s.items[0].model[3]), Vec3(1.f, 2.f, 3.f));
    EXPECT_EQ(s.items[0].layer, 3);
    EXPECT_FALSE(s.items[0].castShadows);
    ASSERT_EQ(s.lights.size(), 1u);
    EXPECT_EQ(s.lights[0].radiance, Vec3(2.f, 1.f, 0.f));
    EXPECT_NEAR(s.lights[0].direction.y, -1.f, 1e-5f)
        << "pitched down 90 degrees, the sun shines down";
    EXPECT_TRUE(s.lights[0].shadows);
}

TEST_F(RenderModuleTest, UiAndOverlaysAreDrawnAfterTheCameras) {
    camera("Main", 0.f);
    Entity& canvas = scene().createEntity("Canvas");
    canvas.addComponent<Canvas>();
    Entity& img = scene().createEntity("Img", &canvas);
    img.addComponent<RectTransform>().place({0.5f, 0.5f}, {100.f, 100.f});
    img.addComponent<Image>();
    frame();
    ASSERT_EQ(backend->uis.size(), 1u);
    EXPECT_EQ(backend->uis[0].quads.size(), 1u);
    const std::vector<std::string> expected = {"begin", "camera", "ui", "end"};
    EXPECT_EQ(journal, expected);
}

TEST(RenderModuleHeadless, TheNullBackendGathersNothingButHooksStillRun) {
    std::vector<std::string> journal;
    auto clock = std::make_shared<SimulatedClock>();
    Engine engine{{clock, 0.02f}};
    auto& module = engine.addModule(std::make_unique<RenderModule>());
    engine.setBuildList({{0, "T", [](Scene&) {}}});
    engine.loadSceneNow("T");
    Entity& e = engine.activeScene()->createEntity("Cam");
    e.addComponent<Camera>();
    auto& hook = e.addComponent<QuadHook>();
    hook.journal = &journal;
    e.addComponent<MeshRenderer>(std::make_shared<Mesh>(shapes::box()),
                                 std::make_shared<Material>());
    clock->advance(0.1);
    engine.runFrame();
    EXPECT_FALSE(module.drawing());
    EXPECT_TRUE(module.sceneFrame().items.empty());
    EXPECT_EQ(journal, std::vector<std::string>{"hook:Cam"});
    EXPECT_EQ(ImmediateQuads::lastBatch().vertices.size(), 4u);
}

TEST(ImmediateQuadsMisuse, IsLoggedAndHarmless) {
    LogCapture log;
    ImmediateQuads::popMatrix();
    ImmediateQuads::vertex(Vec3(0.f));
    ImmediateQuads::end();
    EXPECT_TRUE(log.contains("popMatrix without a pushMatrix"));
    EXPECT_TRUE(log.contains("vertex outside begin/end"));
    EXPECT_TRUE(log.contains("end without begin"));
}

}  // namespace

namespace {

// A canvas with one plain image of the given size in canvas units, at the screen's centre.
Image& canvasImage(Scene& scene, Vec2 size) {
    Entity& canvas = scene.createEntity("Canvas");
    canvas.addComponent<Canvas>();
    Entity& img = scene.createEntity("Img", &canvas);
    img.addComponent<RectTransform>().place({0.5f, 0.5f}, size);
    return img.addComponent<Image>();
}

}  // namespace

TEST_F(RenderModuleTest, AScreenCoveredByAnOpaquePanelDrawsNoScreenCameraNorItsHooks) {
    Camera& main = camera("Main", 0.f);
    Camera& mirror = camera("Mirror", 1.f);
    mirror.targetTexture = std::make_shared<RenderTexture>();
    auto& hook = main.entity().addComponent<QuadHook>();
    hook.journal = &journal;
    canvasImage(scene(), {4000.f, 4000.f});
    frame();
    const std::vector<std::string> expected = {"begin", "hook:Main", "camera", "ui", "end"};
    EXPECT_EQ(journal, expected) << "only the camera drawing into a texture is drawn";
    ASSERT_EQ(backend->views.size(), 1u);
    EXPECT_EQ(backend->views[0].target, mirror.targetTexture);
    EXPECT_EQ(module->camerasLastFrame(), 2) << "both cameras still ran";
    EXPECT_EQ(ImmediateQuads::lastBatch().vertices.size(), 4u) << "the hook still ran";
}

TEST_F(RenderModuleTest, UnchangedFramesAreSkippedOnlyWhenAllowedAndUntilSomethingChanges) {
    Image& image = canvasImage(scene(), {100.f, 100.f});
    frame();
    frame();
    EXPECT_EQ(backend->frames, 2) << "every frame is drawn unless skipping is allowed";
    EXPECT_FALSE(module->lastFrameSkipped());

    module->setSkipUnchangedFrames(true);
    frame();
    EXPECT_FALSE(module->lastFrameSkipped()) << "the first frame after allowing it is drawn";
    frame();
    EXPECT_TRUE(module->lastFrameSkipped());
    EXPECT_EQ(backend->frames, 3);

    image.color = {1.f, 0.f, 0.f, 1.f};
    frame();
    EXPECT_FALSE(module->lastFrameSkipped()) << "a changed colour";
    frame();
    EXPECT_TRUE(module->lastFrameSkipped());

    Screen::setSize(800, 600);
    frame();
    EXPECT_FALSE(module->lastFrameSkipped()) << "a new screen size";
    Screen::setSize(1280, 720);
    frame();
    frame();
    EXPECT_TRUE(module->lastFrameSkipped());

    module->invalidate();
    frame();
    EXPECT_FALSE(module->lastFrameSkipped()) << "the window lost its picture";

    camera("Main", 0.f);
    frame();
    frame();
    EXPECT_FALSE(module->lastFrameSkipped()) << "a camera that shows draws every frame";
    EXPECT_EQ(backend->frames, 9);
    EXPECT_EQ(backend->started, 12) << "the backend's upkeep runs in skipped frames too";
}
