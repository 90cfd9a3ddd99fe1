/*
 * Collects vertices between begin() and end() and hands them to the current render module as one
 * batch. All calls share a single state: matrices with their stack, material, and the colour and
 * texture coordinate for coming vertices. Matrices and material outlast a batch, while begin()
 * resets colour and coordinate.
 */
#include "engine/render/immediate_quads.h"

#include "engine/core/log.h"
#include "engine/render/render_module.h"

namespace engine {
namespace {

struct MatrixPair {
    Mat4 projection{1.f};
    Mat4 modelView{1.f};
};

struct ImmediateState {
    MatrixPair current;
    std::vector<MatrixPair> stack;
    // Borrowed from the caller: nothing here keeps the material alive.
    const Material* material = nullptr;
    bool open = false;
    Vec2 uv{0.f};
    Vec4 color{1.f};
    ImmediateBatch batch;
    ImmediateBatch last;
};

ImmediateState& state() {
    static ImmediateState s;
    return s;
}

}  // namespace

void ImmediateQuads::pushMatrix() {
    // Copies projection and model-view together; the current pair stays in force until it is
    // changed.
    state().stack.push_back(state().current);
}

void ImmediateQuads::popMatrix() {
    auto& s = state();
    if (s.stack.empty()) {
        Log::warning("ImmediateQuads::popMatrix without a pushMatrix");
        return;
    }
    s.current = s.stack.back();
    s.stack.pop_back();
}

void ImmediateQuads::loadOrtho() {
    state().current.projection = glm::orthoRH_NO(0.f, 1.f, 0.f, 1.f, -1.f, 100.f);
    state().current.modelView = Mat4(1.f);
}

void ImmediateQuads::loadProjection(const Mat4& p) {
    state().current.projection = p;
}
void ImmediateQuads::loadModelView(const Mat4& mv) {
    state().current.modelView = mv;
}
void ImmediateQuads::setMaterial(const Material* m) {
    state().material = m;
}

void ImmediateQuads::begin() {
    auto& s = state();
    if (s.open) Log::warning("ImmediateQuads::begin while a batch is open: restarting it");
    s.open = true;
    s.batch = ImmediateBatch{};
    s.uv = Vec2(0.f);
    s.color = Vec4(1.f);
}

void ImmediateQuads::color(const Vec4& c) {
    state().color = c;
}
void ImmediateQuads::texCoord(const Vec2& uv) {
    state().uv = uv;
}

void ImmediateQuads::vertex(const Vec3& p) {
    auto& s = state();
    if (!s.open) {
        Log::warning("ImmediateQuads::vertex outside begin/end");
        return;
    }
    // The vertex takes the colour and coordinate as they are now, so these must be set before it.
    s.batch.vertices.push_back({p, s.uv, s.color});
}

void ImmediateQuads::end() {
    auto& s = state();
    if (!s.open) {
        Log::warning("ImmediateQuads::end without begin");
        return;
    }
    s.open = false;
    // Integer division drops an unfinished quad: 10 vertices become 8.
    s.batch.vertices.resize(s.batch.vertices.size() / 4 * 4);
    // Matrices and material are read only here, so a change made after begin() applies to the
    // whole batch.
    s.batch.projection = s.current.projection;
    s.batch.modelView = s.current.modelView;
    s.batch.material = s.material;
    if (RenderModule* m = RenderModule::current()) m->drawImmediate(s.batch);
    // Kept even when no render module exists, so lastBatch() works headless.
    s.last = std::move(s.batch);
    s.batch = ImmediateBatch{};
}

void ImmediateQuads::setCameraMatrices(const Mat4& projection, const Mat4& view) {
    // Replaces the current pair only; saved pairs stay on the stack.
    state().current = MatrixPair{projection, view};
}

const ImmediateBatch& ImmediateQuads::lastBatch() {
    return state().last;
}

}  // namespace engine
