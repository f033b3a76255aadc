#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Tracked.h"

class MeshRenderer;

// Still, opaque meshes merged into one mesh for each square of the floor and each way of being drawn, so
// that a room full of furniture costs a few draws and each square can be culled as a whole. The tint is
// baked into the vertex colours.
class StaticBatches {
public:
    static constexpr float cellSize = 8;  // units along X and Z

    struct Chunk {
        MeshRef mesh;  // in world space
        bool unlit = false;
        bool castsShadows = true;
        bool receivesShadows = true;
    };

    // Takes the still renderers that show now, and merges anew each chunk whose renderers differ from the
    // last ones in who they are, where they stand, or what they show. Gives how many chunks it merged.
    int Update(const std::vector<MeshRenderer*>& renderers);
    const std::vector<Chunk>& Chunks() const { return chunks; }
    // Changes whenever the chunks do.
    unsigned Version() const { return version; }

private:
    // The square of the floor, then the way of drawing: unlit, casting, receiving.
    using Key = std::tuple<int, int, bool, bool, bool>;

    struct Member {
        Handle renderer;
        unsigned poseVersion = 0;
        const Mesh* mesh = nullptr;
        Color tint;
        bool operator==(const Member&) const = default;
    };
    struct Group {
        std::vector<Member> members;
        MeshRef mesh;
    };

    std::map<Key, Group> groups;
    std::vector<Chunk> chunks;
    unsigned version = 0;
};
