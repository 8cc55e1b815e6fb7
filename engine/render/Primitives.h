#pragma once
// Procedural meshes in the engine's convention: left-handed, +y up, +z forward,
// centred at the origin unless a generator says otherwise. Each returns one sub-mesh.
#include "engine/render/MeshData.h"

namespace eng::primitives {

// Closed box with flat faces (24 vertices, 36 indices for the unit cube).
MeshData box(glm::vec3 size = glm::vec3(1.0f));

// UV sphere; longitude segments around y, latitude segments from pole to pole.
MeshData sphere(float radius = 0.5f, int longitudeSegments = 24, int latitudeSegments = 16);

// Capped cylinder along y, height 2 and radius 0.5 by default.
MeshData cylinder(float height = 2.0f, float radius = 0.5f, int segments = 24);

// Capsule along y; `height` includes both hemispheres and is raised to 2 * radius at least.
MeshData capsule(float height = 2.0f, float radius = 0.5f, int segments = 24, int hemisphereRings = 8);

// Flat grid on XZ facing +y, 10 x 10 units by default.
MeshData plane(float size = 10.0f, int segments = 10);

// 1 x 1 square in the XY plane facing -z (towards a camera that looks along +z).
MeshData quad(glm::vec2 size = glm::vec2(1.0f));

// Open tube along +z from z = 0 to z = length, seen from inside: its faces and
// normals point towards the axis.
MeshData tube(float radius, float length, int radialSegments = 32, int lengthSegments = 1);

// Faceted gem: a ring of `sides` girdle points between two apexes on y, flat-shaded.
// Four sides make an octahedron.
MeshData gem(float radius = 0.5f, float height = 1.0f, int sides = 8);

// Box whose edges and corners are rounded with `cornerRadius` (clamped to half the
// smallest side), smooth-shaded, `cornerSegments` steps per rounded edge.
MeshData roundedBlock(glm::vec3 size = glm::vec3(1.0f), float cornerRadius = 0.1f, int cornerSegments = 3);

}  // namespace eng::primitives
