/*
 * Owns a depth-only framebuffer and works out the light matrix for drawing into it. create() has
 * to succeed first, since fit() divides by the size it stores and begin() binds the framebuffer it
 * makes. fit() then supplies the matrix, begin() clears the map for the casters, and texture()
 * hands out the result for comparison sampling.
 */
#include "engine/render/gl/gl_shadow_map.h"

#include <cmath>

namespace engine {

GlShadowMap::~GlShadowMap() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depth_) glDeleteTextures(1, &depth_);
}

bool GlShadowMap::create(int size) {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depth_) glDeleteTextures(1, &depth_);
    fbo_ = depth_ = 0;
    size_ = size;
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_FLOAT, nullptr);
    // Linear filtering of a depth comparison: each lookup is a 2×2 soft edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // There is no colour attachment, so both colour buffers are switched off; GL 3.3 may otherwise
    // report the framebuffer incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

Mat4 GlShadowMap::fit(const Vec3& sunDir, const Vec3& focus, const Vec3& forward,
                      float distance) const {
    const Vec3 dir = glm::normalize(sunDir);
    Vec3 flatForward(forward.x, 0.f, forward.z);
    // A camera looking straight up or down has no horizontal direction, and normalising zero would
    // give NaN.
    flatForward = glm::dot(flatForward, flatForward) > 1e-6f ? glm::normalize(flatForward)
                                                             : Vec3(0.f, 0.f, 1.f);
    // With distance 50 the centre lies 20 m ahead and the radius is 30, covering 10 m behind to 50
    // m ahead.
    const Vec3 centre = focus + flatForward * (distance * 0.4f);
    const float radius = distance * 0.6f;
    // An up vector parallel to the light would make lookAt degenerate.
    const Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(0.f, 0.f, 1.f) : Vec3(0.f, 1.f, 0.f);
    // The eye stays at the origin, so the texel grid does not shift with the camera.
    Mat4 view = glm::lookAtRH(Vec3(0.f), dir, up);
    // Move the centre in whole texels of the light's view.
    Vec4 c = view * Vec4(centre, 1.f);
    const float texel = 2.f * radius / static_cast<float>(size_);
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    // The view looks along -z, so -c.z is the centre's depth.
    const Mat4 proj = glm::orthoRH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                      -c.z - 150.f, -c.z + 150.f);
    return proj * view;
}

void GlShadowMap::begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
