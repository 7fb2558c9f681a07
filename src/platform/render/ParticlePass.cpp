/*
 * Turns the particles of all given systems into camera-facing quads on the CPU and draws them in
 * one blended call. Init sets up the vertex layout and the shader and must succeed before Draw.
 * Each Draw rebuilds the vertices, while the index buffer follows a fixed pattern and is rewritten
 * only when it has to grow.
 */
#include "platform/render/ParticlePass.h"

#include <epoxy/gl.h>

#include "platform/render/ParticleSystem.h"

namespace sq {

namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uWorldToClip;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
}
)";

// The corner runs from -1 to 1 across the quad, so its length is the distance from the centre:
// full strength up to 0.5, half at 0.75, nothing from 1 on. The quad's own corners, at 1.41, are
// discarded.
constexpr const char* kFragment = R"(
in vec2 vCorner;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    float fade = 1.0 - smoothstep(0.5, 1.0, length(vCorner));
    if (fade <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * fade);
}
)";

}  // namespace

// There is no context check here, so the pass must be destroyed while the context Init ran in is
// still current.
ParticlePass::~ParticlePass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

bool ParticlePass::Init(std::string& error) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Bound while vao_ is, so the vertex array remembers it; Draw relies on that when it refills
    // the indices without binding the buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return shader_.Build("particles", kVertex, kFragment, error);
}

int ParticlePass::Draw(const std::vector<ParticleSystem*>& systems, const Mat4& worldToClip, Vec3 right,
                       Vec3 up) {
    vertices_.clear();
    for (const ParticleSystem* s : systems) {
        for (const auto& p : s->particles()) {
            float half = s->SizeAt(p) * 0.5f;
            Vec4 c = s->ColorAt(p);
            Vec3 r = right * half, u = up * half;
            // The four corners go counter-clockwise from the lower left, the order the index
            // pattern expects.
            vertices_.push_back({p.position - r - u, {-1, -1}, c});
            vertices_.push_back({p.position + r - u, {1, -1}, c});
            vertices_.push_back({p.position + r + u, {1, 1}, c});
            vertices_.push_back({p.position - r + u, {-1, 1}, c});
        }
    }
    size_t quads = vertices_.size() / 4;
    if (quads == 0) return 0;

    glBindVertexArray(vao_);
    if (quads > indexQuads_) {
        // At least doubling keeps a slowly growing particle count from rewriting the indices every
        // frame.
        indexQuads_ = std::max(quads, indexQuads_ * 2);
        std::vector<uint32_t> indices;
        indices.reserve(indexQuads_ * 6);
        // Two triangles share the quad's diagonal: quad 1 gives 4, 5, 6 and 4, 6, 7.
        for (uint32_t q = 0; q < indexQuads_; ++q)
            indices.insert(indices.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);

    shader_.Use();
    shader_.Set("uWorldToClip", worldToClip);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Particles leave the depth buffer alone, so a nearer quad's faded rim does not cut away one
    // drawn after it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return static_cast<int>(quads);
}

}  // namespace sq
