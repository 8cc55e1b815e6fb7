/*
 * Ties the render types to the engine's registries: components to reflection, meshes and materials
 * to the asset store, and two section handlers to the scene loader. Call it before loading scenes
 * that use any of these.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/Codec.h"
#include "engine/core/LoadContext.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TrailRenderer.h"

namespace eng {

void registerRenderTypes() {
  // The results are ignored; the calls are made for the registration they cause.
  TypeRegistry::get<Camera>();
  TypeRegistry::get<MeshFilter>();
  TypeRegistry::get<MeshRenderer>();
  TypeRegistry::get<Light>();
  TypeRegistry::get<LineRenderer>();
  TypeRegistry::get<TrailRenderer>();
  TypeRegistry::get<ParticleSystem>();
  TypeRegistry::get<Outline>();
  Assets::registerLoader(typeid(Mesh), &Mesh::load);
  Assets::registerLoader(typeid(Material), &Material::load);
  SceneLoader::registerSection("renderSettings", &RenderSettings::load);
  SceneLoader::registerSection("sortingLayers", [](const nlohmann::json& j, LoadContext& ctx) {
    // Decoded in full before setNames() is called, so a throw while decoding leaves the current
    // names in place.
    std::vector<std::string> names;
    Codec<std::vector<std::string>>::fromJson(names, j, ctx);
    SortingLayers::setNames(std::move(names));
  });
}

}  // namespace eng
