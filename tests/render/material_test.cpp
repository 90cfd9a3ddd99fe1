#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_globals.h"
#include "engine/render/shapes.h"
#include "render_fixture.h"

using namespace engine;

namespace {

class MaterialTest : public rendertest::RenderFixture {
  protected:
    void TearDown() override { ShaderGlobals::clear(); }
};

TEST_F(MaterialTest, OwnValuesWinOverGlobalsWhichWinOverFallbacks) {
    Material m;
    EXPECT_EQ(m.color(), Vec4(1.f));
    EXPECT_FLOAT_EQ(m.getFloat("_reflectionfactor", 0.5f), 0.5f);
    ShaderGlobals::setFloat("_reflectionfactor", 0.8f);
    EXPECT_FLOAT_EQ(m.getFloat("_reflectionfactor", 0.5f), 0.8f);
    m.setFloat("_reflectionfactor", 0.2f);
    EXPECT_FLOAT_EQ(m.getFloat("_reflectionfactor", 0.5f), 0.2f);
    ShaderGlobals::setColor("_Tint", Vec4(0.f, 1.f, 0.f, 1.f));
    EXPECT_EQ(m.getColor("_Tint"), Vec4(0.f, 1.f, 0.f, 1.f));
    m.setColor(Vec4(0.5f));
    EXPECT_EQ(m.getColor("_Color"), Vec4(0.5f));
    EXPECT_FALSE(m.getTexture("_MainTex"));
    EXPECT_TRUE(m.hasProperty("_reflectionfactor"));
    EXPECT_FALSE(m.hasProperty("_Tint"));
}

TEST_F(MaterialTest, OnlyPassZeroExists) {
    Material m;
    EXPECT_TRUE(m.setPass(0));
    EXPECT_FALSE(m.setPass(1));
}

TEST_F(MaterialTest, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Standard", Vec4(1.f, 0.f, 0.f, 1.f));
    auto mesh = std::make_shared<Mesh>(shapes::box());
    Entity& a = scene().createEntity("A");
    Entity& b = scene().createEntity("B");
    auto& ra = a.addComponent<MeshRenderer>(mesh, shared);
    auto& rb = b.addComponent<MeshRenderer>(mesh, shared);
    ra.material().setColor(Vec4(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(ra.drawnMaterial()->color(), Vec4(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(rb.drawnMaterial()->color(), Vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(shared->color(), Vec4(1.f, 0.f, 0.f, 1.f));
    // The copy is made once; later changes go to the same copy.
    Material* own = &ra.material();
    EXPECT_EQ(own, &ra.material());
    // A new shared material set by the scene gets a fresh copy.
    ra.sharedMaterial = std::make_shared<Material>("Unlit");
    EXPECT_EQ(ra.material().shader, "Unlit");
}

}  // namespace
