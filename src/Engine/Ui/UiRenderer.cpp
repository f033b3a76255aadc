/*
 * Builds a mesh for each canvas on the processor, then sends the meshes to OpenGL one after the
 * other. Draw settles the layout first, collects the meshes from back to front, brings the two
 * textures up to date and only then draws. Order alone decides what covers what, as there is no
 * depth test. The GL objects live in Gpu and last as long as the renderer, while the meshes are
 * made afresh in each call.
 */
#include "Engine/Ui/UiRenderer.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/ShaderProgram.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Glyphs.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "Engine/Ui/UiLayout.h"
#include "Engine/Ui/UiMesh.h"

namespace {

// Passes the position on before projection, so that the fragment shader can compare it with the
// clip rectangle in the canvas's own space. The kind is flat, as it is a choice and not a value to
// blend between corners.
const char* const vertexShader = R"(
uniform mat4 viewProjection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 clip;
layout(location = 4) in float kind;
out vec2 vUv;
out vec4 vColor;
out vec4 vClip;
out vec2 vPoint;
flat out float vKind;
void main() {
    vUv = uv;
    vColor = color;
    vClip = clip;
    vPoint = position.xy;
    vKind = kind;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// Clips by pixel, which lets elements with different clip rectangles share a draw call. A glyph
// texel holds coverage in its red channel; it becomes white with that alpha, so the vertex colour
// alone tints the letter.
const char* const fragmentShader = R"(
uniform sampler2D sprites;
uniform sampler2D glyphs;
in vec2 vUv;
in vec4 vColor;
in vec4 vClip;
in vec2 vPoint;
flat in float vKind;
out vec4 fragment;
void main() {
    if (vPoint.x < vClip.x || vPoint.y < vClip.y || vPoint.x > vClip.z || vPoint.y > vClip.w) discard;
    vec4 texel = vKind < 0.5 ? texture(sprites, vUv) : vec4(1.0, 1.0, 1.0, texture(glyphs, vUv).r);
    fragment = texel * vColor;
}
)";

// How much the matrix stretches the x axis, whatever its rotation: 2 for an element turned and
// scaled to twice its size.
float ColumnLength(const Mat4& matrix) { return glm::length(Vec3(matrix[0])); }

}  // namespace

// The GL objects, and a record of what the textures hold so that unchanged pictures are not sent
// again.
struct UiRenderer::Gpu {
    ShaderProgram program{vertexShader, fragmentShader};
    GLuint vertexArray = 0;
    GLuint buffer = 0;
    GLuint spriteTexture = 0;
    GLuint glyphTexture = 0;
    const void* spritesShown = nullptr;  // the atlas whose pixels are in the texture
    const void* glyphsShown = nullptr;
    unsigned glyphVersion = 0;

    Gpu() {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &buffer);
        glBindVertexArray(vertexArray);
        // The buffer must be bound before the attributes are described, as glVertexAttribPointer
        // stores the current one in the vertex array.
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
        const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, uv)));
        glEnableVertexAttribArray(2);
        // Normalized, so the bytes 0 to 255 reach the shader as 0 to 1.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(UiVertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, clip)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, texture)));
        glBindVertexArray(0);
        glGenTextures(1, &spriteTexture);
        glGenTextures(1, &glyphTexture);
    }

    ~Gpu() {
        glDeleteTextures(1, &spriteTexture);
        glDeleteTextures(1, &glyphTexture);
        glDeleteBuffers(1, &buffer);
        glDeleteVertexArrays(1, &vertexArray);
    }

    // Sends the picture when the atlas is another object than the last one sent; the pixels
    // themselves are not compared.
    void UploadSprites(SpriteAtlas& atlas) {
        const Picture& picture = atlas.Pixels();
        if (spritesShown == &atlas) return;
        spritesShown = &atlas;
        glBindTexture(GL_TEXTURE_2D, spriteTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.rgba.data());
        // The minifying filter below reads the smaller levels, and without them the texture would
        // be incomplete and sample as black.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    void UploadGlyphs(Glyphs& glyphs) {
        glBindTexture(GL_TEXTURE_2D, glyphTexture);
        // The glyph picture has one byte per pixel, and the default alignment of 4 would misread
        // rows whose width is not a multiple of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The band runs from first up to but not including last: 10 and 14 mean four rows, read
        // from 10 * atlasSize bytes into the picture.
        const auto [first, last] = glyphs.TakeChangedRows();
        // Also true on the first call, when nothing has been shown yet; that full upload creates
        // the storage which the partial one writes into.
        if (glyphsShown != &glyphs || glyphVersion != glyphs.Version()) {
            glyphsShown = &glyphs;
            glyphVersion = glyphs.Version();
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Glyphs::atlasSize, Glyphs::atlasSize, 0, GL_RED,
                         GL_UNSIGNED_BYTE, glyphs.Pixels().data());
            // Glyphs are drawn at their own size, so they need no smaller copies.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        } else if (last > first) {
            // Only the band of rows that new glyphs went into.
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, Glyphs::atlasSize, last - first, GL_RED,
                            GL_UNSIGNED_BYTE,
                            glyphs.Pixels().data() + static_cast<size_t>(first) * Glyphs::atlasSize);
        }
    }
};

UiRenderer::UiRenderer() : gpu(std::make_unique<Gpu>()) {}

// Defined here because the unique_ptr needs the complete Gpu to delete it, and the header only
// declares it.
UiRenderer::~UiRenderer() = default;

void UiRenderer::Draw() {
    // Reset before the early return below, so a frame with nothing to draw reports zeros.
    drawCalls = triangles = 0;
    World& world = World::Current();
    world.Get<UiLayout>().Update();
    const Screen& screen = Screen::Current();
    const Camera* camera = Camera::Main();

    // Each canvas becomes one mesh, seen through its own matrix.
    std::vector<std::pair<Mat4, UiMesh>> meshes;
    std::vector<CanvasItem> items;
    // Appends the canvas's mesh, if it has any triangles, so the order of the calls is the order
    // of painting. The item list is shared between calls to reuse its storage, and is cleared each
    // time.
    const auto build = [&](Canvas& canvas, const Mat4& viewProjection, float pixelsPerWorldUnit, bool flat) {
        canvas.Refresh();
        items.clear();
        canvas.Collect(items);
        UiMesh mesh;
        for (const CanvasItem& item : items) {
            const Mat4& matrix = item.graphic->Owner().WorldMatrix();
            mesh.transform = matrix;
            mesh.alpha = item.alpha;
            mesh.clip = item.clip;
            // With 2 pixels to a world unit and an element scaled by 1.5, this gives 3 pixels to
            // one of its own units.
            mesh.pixelsPerUnit = pixelsPerWorldUnit * ColumnLength(matrix);
            // A rotated or skewed element has x and y mixed in these two terms, and whole pixels
            // would then make its letters jitter.
            mesh.snap = flat && matrix[0][1] == 0 && matrix[1][0] == 0;
            mesh.pixelOrigin = Vec2(matrix[3]) * pixelsPerWorldUnit;
            if (mesh.alpha > 0) world.Guard(*item.graphic, [&] { item.graphic->Build(mesh); });
        }
        if (!mesh.vertices.empty()) meshes.emplace_back(viewProjection, std::move(mesh));
    };
    if (camera) {
        const Mat4 viewProjection = camera->ViewProjection();
        // Far signs first, so that nearer ones cover them.
        std::vector<Canvas*> signs = Canvas::Roots(Canvas::Mode::World);
        const Vec3 eye = camera->Owner().Position();
        std::stable_sort(signs.begin(), signs.end(), [&](const Canvas* a, const Canvas* b) {
            return glm::distance(a->Owner().Position(), eye) > glm::distance(b->Owner().Position(), eye);
        });
        for (Canvas* canvas : signs) {
            // Pixels that one world unit across covers where the canvas stands.
            const Vec3 at = canvas->Owner().Position();
            const Vec4 near = viewProjection * Vec4(at, 1);
            const Vec4 across = viewProjection * Vec4(at + camera->Owner().Right(), 1);
            // Normalized coordinates are 2 wide, hence the half below: a step of 0.1 on a screen
            // 1000 pixels wide is 50 pixels. A point level with or behind the camera has no
            // positive w to divide by, and counts as 0.
            const float ndc =
                near.w > 0 && across.w > 0 ? glm::length(Vec2(across) / across.w - Vec2(near) / near.w) : 0;
            build(*canvas, viewProjection, ndc * screen.Pixels().x / 2, false);
        }
    }
    const Vec2 size = screen.Size();
    // One layout unit is one unit here, with the origin in the lower left corner and y upwards.
    const Mat4 flat = glm::ortho(0.0f, size.x, 0.0f, size.y, -1000.0f, 1000.0f);
    for (Canvas* canvas : Canvas::Roots(Canvas::Mode::Screen))
        build(*canvas, flat, screen.PixelsPerUnit(), true);
    if (meshes.empty()) return;

    // After all canvases are built, so that glyphs added to the atlas on the way are in the
    // picture this frame samples.
    gpu->UploadSprites(SpriteAtlas::Current());
    gpu->UploadGlyphs(Glyphs::Current());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(screen.Pixels().x), static_cast<GLsizei>(screen.Pixels().y));
    glDisable(GL_DEPTH_TEST);
    // Elements may be mirrored, which reverses their winding.
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up properly: half-transparent over opaque
    // gives 0.5 + 1 * 0.5 = 1, where the colour's factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gpu->program.Use();
    // Samplers take the number of a texture unit, not the name of a texture.
    glUniform1i(gpu->program.Uniform("sprites"), 0);
    glUniform1i(gpu->program.Uniform("glyphs"), 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gpu->spriteTexture);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, gpu->glyphTexture);
    glBindVertexArray(gpu->vertexArray);
    // The vertex array does not remember this binding, which glBufferData below writes through.
    glBindBuffer(GL_ARRAY_BUFFER, gpu->buffer);
    const int viewProjection = gpu->program.Uniform("viewProjection");
    for (const auto& [matrix, mesh] : meshes) {
        // Replaces the whole store for each mesh; draws already issued still use the data they
        // were given.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(UiVertex)),
                     mesh.vertices.data(), GL_STREAM_DRAW);
        glUniformMatrix4fv(viewProjection, 1, GL_FALSE, &matrix[0][0]);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mesh.vertices.size()));
        ++drawCalls;
        triangles += static_cast<int>(mesh.vertices.size() / 3);
    }
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    // The mask also governs glClear, so if it stayed off, the depth buffer could not be cleared
    // for the next picture.
    glDepthMask(GL_TRUE);
}
