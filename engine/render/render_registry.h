#pragma once
// The drawable components that are enabled right now, in the order they were enabled.
// Components add themselves in onEnable and leave in onDisable, so the renderer never
// walks the scene tree.

#include <algorithm>
#include <vector>

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;

class RenderRegistry {
  public:
    static RenderRegistry& global();

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<MeshRenderer*> renderers;
    std::vector<ParticleSystem*> particleSystems;

    template <class T>
    static void add(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    static void remove(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }
};

}  // namespace engine
