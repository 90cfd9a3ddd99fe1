#pragma once
// A headless engine with the render module over a backend that records what it is asked
// to draw.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_module.h"

namespace rendertest {

struct RecordingBackend : engine::RenderBackend {
    std::vector<std::string>* journal = nullptr;
    std::vector<engine::CameraView> views;
    std::vector<engine::SceneFrame> scenes;
    std::vector<engine::ImmediateBatch> immediates;
    std::vector<engine::UiDrawList> uis;
    int frames = 0;
    int started = 0;  // frames started, drawn or skipped
    void note(const std::string& s) {
        if (journal) journal->push_back(s);
    }
    void frameStarts() override { ++started; }
    void beginFrame(int, int) override { note("begin"); }
    void renderCamera(const engine::CameraView& v, const engine::SceneFrame& s) override {
        views.push_back(v);
        scenes.push_back(s);
        note("camera");
    }
    void drawImmediate(const engine::ImmediateBatch& b) override {
        immediates.push_back(b);
        note("immediate");
    }
    void drawUi(const engine::UiDrawList& l) override {
        uis.push_back(l);
        note("ui");
    }
    void endFrame() override {
        ++frames;
        note("end");
    }
    bool readPixels(engine::ImageData&) override { return false; }
};

class RenderFixture : public ::testing::Test {
  protected:
    std::vector<std::string> journal;
    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>();
    engine::Engine engine{{clock, 0.02f}};
    RecordingBackend* backend = nullptr;
    engine::RenderModule* module = nullptr;

    void SetUp() override {
        engine::Screen::setSize(1280, 720);
        auto b = std::make_unique<RecordingBackend>();
        b->journal = &journal;
        backend = b.get();
        module = &engine.addModule(std::make_unique<engine::RenderModule>(std::move(b)));
        engine.setBuildList({{0, "Test", [](engine::Scene&) {}}});
        engine.loadSceneNow("Test");
    }
    engine::Scene& scene() { return *engine.activeScene(); }
    void frame(double dt = 1.0 / 60) {
        clock->advance(dt);
        engine.runFrame();
    }
};

}  // namespace rendertest
