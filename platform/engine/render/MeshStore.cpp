/*
 * Turns meshes into GL vertex and index buffers kept in a pool behind MeshId. create() makes the
 * GL objects and upload() fills them; update() refills the same objects, so an id stays valid when
 * its mesh changes. cached() ties ids to mesh addresses and uploads again when the version
 * differs, while collectExpired() frees the entries of meshes that are gone. The GL context must
 * be current for these calls and for the destructor.
 */
#include "platform/engine/render/MeshStore.h"

#include <algorithm>
#include <cstddef>
#include <epoxy/gl.h>

#include "platform/engine/base/Log.h"

namespace cb {

namespace {

// One vertex as it lies in the buffer. Offsets and stride in describeVertex() follow this struct,
// but a changed member type needs its attribute changed there too.
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    uint32_t color; // straight RGBA8
};

uint32_t packStraight(Color c) {
    // Adding 0.5 rounds to the nearest step instead of truncating: 0.5 becomes 128, not 127.
    // Clamping first keeps a value from spilling into the next channel's bits.
    auto byte = [](float v) { return uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

// Meshes made without normals still shade: give them smooth ones.
std::vector<Vec3> normalsOf(const Mesh& mesh) {
    if (!mesh.normals.empty()) return mesh.normals;
    // The source mesh is const, so the normals are computed on a temporary that has just the
    // positions and triangles.
    Mesh shape;
    shape.positions = mesh.positions;
    shape.submeshes = mesh.submeshes;
    shape.recalculateNormals();
    return shape.normals;
}

std::vector<MeshVertex> interleave(const Mesh& mesh) {
    const std::vector<Vec3> normals = normalsOf(mesh);
    std::vector<MeshVertex> out(mesh.positions.size());
    // Missing uvs become zero and missing colours opaque white. The indexing relies on upload()
    // having checked the mesh with isValid() first.
    for (size_t i = 0; i < out.size(); ++i) {
        out[i].position = mesh.positions[i];
        out[i].normal = normals[i];
        out[i].uv = mesh.uvs.empty() ? Vec2(0) : mesh.uvs[i];
        out[i].color = mesh.colors.empty() ? 0xffffffffu : packStraight(mesh.colors[i]);
    }
    return out;
}

void describeVertex() {
    const auto stride = GLsizei(sizeof(MeshVertex));
    auto attribute = [&](GLuint slot, GLint count, GLenum type, GLboolean normalized, size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, count, type, normalized, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, position));
    attribute(1, 3, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, normal));
    attribute(2, 2, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, uv));
    attribute(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(MeshVertex, color));
}

void boundingSphere(const Mesh& mesh, GpuMesh& gpu) {
    Bounds box{mesh.positions.front(), mesh.positions.front()};
    for (const Vec3& p : mesh.positions) box.encapsulate(p);
    gpu.center = box.center();
    // Half the box diagonal reaches every corner, so the sphere holds all vertices: a box of 2 by
    // 2 by 1 has diagonal 3 and radius 1.5.
    gpu.radius = glm::length(box.size()) * 0.5f;
}

void deleteBuffers(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
}

} // namespace

MeshStore::~MeshStore() { releaseAll(); }

void MeshStore::upload(GpuMesh& gpu, const Mesh& mesh) {
    // Cleared before the check, so a mesh that has become invalid keeps no ranges from its
    // previous upload.
    gpu.submeshes.clear();
    if (!mesh.isValid() || mesh.positions.empty()) {
        logLine("mesh " + mesh.name + ": invalid indices or attribute counts, not drawn");
        return;
    }
    std::vector<uint32_t> indices;
    // The submeshes share one index buffer, each as a start and a count: sizes 6 and 3 give {0, 6}
    // and {6, 3}.
    for (const auto& sub : mesh.submeshes) {
        gpu.submeshes.push_back({uint32_t(indices.size()), uint32_t(sub.size())});
        indices.insert(indices.end(), sub.begin(), sub.end());
    }
    const std::vector<MeshVertex> vertices = interleave(mesh);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(MeshVertex)), vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it has to be made while that array is bound. The
    // attribute pointers likewise capture the vertex buffer bound when describeVertex() runs.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    describeVertex();
    glBindVertexArray(0);
    boundingSphere(mesh, gpu);
}

MeshId MeshStore::create(const Mesh& mesh) {
    GpuMesh gpu;
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    upload(gpu, mesh);
    return meshes_.insert(std::move(gpu));
}

bool MeshStore::update(MeshId id, const Mesh& mesh) {
    GpuMesh* gpu = meshes_.get(id);
    if (!gpu) return false;
    upload(*gpu, mesh);
    return true;
}

void MeshStore::destroy(MeshId id) {
    if (auto gpu = meshes_.remove(id)) deleteBuffers(*gpu);
}

MeshId MeshStore::cached(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh) return {};
    auto it = cache_.find(mesh.get());
    if (it == cache_.end()) {
        const MeshId id = create(*mesh);
        cache_.emplace(mesh.get(), CacheEntry{mesh, id, mesh->version()});
        return id;
    }
    CacheEntry& entry = it->second;
    // An expired entry at this address belonged to a mesh that is gone: reuse its buffers.
    if (entry.mesh.expired())
        entry.mesh = mesh;
    else if (entry.version == mesh->version())
        return entry.id;
    // Reached for a changed mesh or a new one at a reused address; either way the id stays the
    // same and only the buffer contents are replaced.
    update(entry.id, *mesh);
    entry.version = mesh->version();
    return entry.id;
}

void MeshStore::collectExpired() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.mesh.expired()) {
            destroy(it->second.id);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshStore::releaseAll() {
    meshes_.forEach([](MeshId, GpuMesh& gpu) { deleteBuffers(gpu); });
    meshes_ = {};
    cache_.clear();
}

} // namespace cb
