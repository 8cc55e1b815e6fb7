#pragma once
// Levels of detail of one shape: the same surface tessellated more coarsely for
// when it covers fewer pixels. The renderer picks a level per object and camera
// each frame from the object's size on screen.
#include <memory>
#include <vector>

#include "engine/render/MeshData.h"

namespace eng {

struct MeshLevel {
  std::shared_ptr<const MeshData> mesh;
  // The largest on-screen radius (pixels, of the finest level's bounding sphere)
  // at which this level still looks like the finest.
  float maxPixelRadius = 0.0f;
};

// Finest first, each coarser level meant for smaller sizes than the one before.
struct MeshLevels {
  std::vector<MeshLevel> levels;
};

// On a level's edge an object would flicker between two levels as it moves a
// fraction of a pixel; a coarser level is only taken once the object is this
// much smaller than that level's limit.
inline constexpr float kCoarserLevelMargin = 0.8f;

// The level for an object `pixelRadius` in size that showed level `previous` last
// frame (-1: not drawn then): the coarsest whose limit it fits, where a level
// coarser than the previous one needs the margin. Finer levels are taken at once,
// so a shape that grows never shows its facets.
int chooseMeshLevel(const MeshLevels& levels, float pixelRadius, int previous);

// The largest on-screen radius of the bounding sphere at which a curve of radius
// `curveShare` × the bounding radius, drawn as chords each turning `stepRadians`,
// strays from the true curve by at most `tolerancePixels`.
float chordLimitPixels(float stepRadians, float curveShare, float tolerancePixels);

}  // namespace eng
