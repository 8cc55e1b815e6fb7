// meshmerge: the authoring merge of the meshes under one object of a scene or
// template file, run from the command line (the desktop has no editor to
// press the authoring buttons in). The pieces are combined in world space,
// one sub-mesh per shared material in the order met, and written as a
// Wavefront OBJ with one group per material. Exit 1 when nothing is merged.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Scene.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/EngineTypes.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "src/registry.h"
#include "src/stage/MeshMerge.h"

namespace fs = std::filesystem;

namespace {

// Returns 2 so that main can return the call itself; failures after the arguments are read return
// 1.
int usage() {
  std::fprintf(stderr, "usage: meshmerge FILE TARGET [--out FILE.obj] [--assets DIR]\n"
                       "  FILE    a scene (assets/scenes/*.json) or template (assets/templates/*.json)\n"
                       "  TARGET  the object whose meshes are merged, as a path (\"basic/wall\")\n");
  return 2;
}

// One OBJ group per merged object; indices are 1-based and shared across groups.
bool writeObj(const fs::path& file, const std::vector<eng::GameObject*>& parts, size_t& vertices, size_t& triangles) {
  std::ofstream out(file, std::ios::trunc);
  out << "# merged by meshmerge\n";
  // Number of the current part's first vertex. OBJ counts from 1 across the whole file, so after a
  // first part of 24 vertices the next starts at 25.
  size_t base = 1;
  for (eng::GameObject* part : parts) {
    const auto mesh = part->getComponent<eng::MeshFilter>()->meshData();
    const eng::Material* material = part->getComponent<eng::MeshRenderer>()->sharedMaterial();
    out << "g " << (material ? material->assetName() : std::string("unnamed")) << "\n";
    for (const auto& p : mesh->positions) out << "v " << p.x << ' ' << p.y << ' ' << p.z << "\n";
    for (const auto& n : mesh->normals) out << "vn " << n.x << ' ' << n.y << ' ' << n.z << "\n";
    for (const auto& t : mesh->uvs) out << "vt " << t.x << ' ' << t.y << "\n";
    // Texture coordinates are referenced only when there is one per position, because a corner
    // repeats one number in all its fields: 5/5/5 with them, 5//5 without.
    const bool uv = mesh->uvs.size() == mesh->positions.size();
    // Stops before an incomplete last triple: 8 indices give 2 triangles, the same as the count
    // added below.
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
      out << 'f';
      for (size_t k = 0; k < 3; ++k) {
        const size_t v = base + mesh->indices[i + k];
        out << ' ' << v << '/';
        if (uv) out << v;
        out << '/' << v;
      }
      out << "\n";
    }
    base += mesh->positions.size();
    vertices += mesh->positions.size();
    triangles += mesh->indices.size() / 3;
  }
  // Flushing first brings out buffered write errors; a failed open also ends here as false, since
  // the stream stays failed.
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const fs::path file = argv[1];
  const std::string target = argv[2];
  fs::path out;
  fs::path assets;
  for (int i = 3; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--assets" && i + 1 < argc) {
      assets = argv[++i];
    } else {
      return usage();
    }
  }
  if (!assets.empty()) eng::Resources::setRoot(assets);
  // Only the last step of the target path is kept: basic/wall gives wall_merged.obj in the working
  // directory.
  if (out.empty()) out = fs::path(target).filename().string() + "_merged.obj";
  eng::registerEngineTypes();
  game::registerGameTypes();
  eng::Scene scene("meshmerge", false);
  eng::Scene::setActive(&scene);
  try {
    const auto doc = eng::SceneLoader::readJsonFile(file);
    // A top-level "objects" key marks a scene; anything else is loaded as a template. Both fill
    // the same scene, so the lookup below works alike.
    if (doc.contains("objects")) {
      eng::SceneLoader::loadSceneJson(scene, doc, file.string());
    } else {
      eng::SceneLoader::loadTemplateJson(scene, doc, file.string());
    }
  } catch (const eng::DataError& e) {
    std::fprintf(stderr, "meshmerge: %s\n", e.what());
    return 1;
  }
  eng::GameObject* root = scene.find(target);
  if (!root) {
    std::fprintf(stderr, "meshmerge: %s has no active object '%s'\n", file.string().c_str(), target.c_str());
    return 1;
  }
  // Each returned object has to carry a mesh filter and a mesh renderer, as writeObj reads both
  // directly.
  const auto parts = game::MeshMerge::mergeit(*root, false, nullptr);
  // Tested before writing, as writeObj truncates the output file on opening; a target with nothing
  // to merge leaves an earlier result in place.
  if (parts.empty()) {
    std::fprintf(stderr, "meshmerge: '%s' holds no mesh with a material\n", target.c_str());
    return 1;
  }
  // writeObj adds to these instead of setting them, so they start at zero.
  size_t vertices = 0, triangles = 0;
  if (!writeObj(out, parts, vertices, triangles)) {
    std::fprintf(stderr, "meshmerge: cannot write %s\n", out.string().c_str());
    return 1;
  }
  std::printf("Final mesh has %zu materials: %zu vertices, %zu triangles, written to %s\n", parts.size(), vertices,
              triangles, out.string().c_str());
  eng::Scene::setActive(nullptr);
  return 0;
}
