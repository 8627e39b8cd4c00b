/*
 * Asks for the built-in meshes and pictures by name and measures what comes back. The mesh tests
 * work straight on the vertex and index lists: winding, enclosed volume and baked occlusion. The
 * texture tests gather names from the shipped scene files through textureNamesIn, so a name newly
 * used there is checked too, and compare skins by mean colour. An unknown name must give a null
 * mesh or a picture of width 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/render/MeshData.h"
#include "platform/render/ProceduralTextures.h"

namespace {

using platform::MeshData;
using platform::Vec3;

// Every face of a convex mesh faces away from the mesh's middle; a face wound the wrong way
// would vanish from view when the renderer culls back faces.
TEST(ProceduralMeshes, ConvexMeshesAreClosedAndFaceOutward) {
    const std::pair<const char*, float> meshes[] = {{"cube", 1.0f},        {"wedge", 0.5f},
                                                    {"cylinder", 0.7654f}, {"sphere", 0.457f},
                                                    {"cone", 0.2357f},     {"rock", 0.2324f}};
    for (const auto& [name, volume] : meshes) {
        const MeshData* mesh = platform::proceduralMesh(name);
        ASSERT_NE(mesh, nullptr) << name;
        Vec3 middle(0.0f);
        for (const auto& v : mesh->vertices) middle += v.position;
        // The mean of a convex mesh's corners lies inside it, so an outward normal has a positive
        // dot product with the way from there to the face's centre.
        middle /= static_cast<float>(mesh->vertices.size());
        float enclosed = 0.0f;
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            const Vec3 a = mesh->vertices[mesh->indices[i]].position;
            const Vec3 b = mesh->vertices[mesh->indices[i + 1]].position;
            const Vec3 c = mesh->vertices[mesh->indices[i + 2]].position;
            const Vec3 normal = glm::cross(b - a, c - a);
            if (glm::length(normal) < 1e-6f) continue;  // a pole's sliver has no side
            EXPECT_GT(glm::dot(normal, (a + b + c) / 3.0f - middle), 0.0f)
                << name << " face " << i / 3 << " faces inward";
            // Each face adds the signed volume of its tetrahedron with the origin; over a closed
            // mesh these sum to the volume inside. In a unit cube centred on the origin each of 12
            // triangles adds 1/12, so a lost side leaves about 0.83 and fails.
            enclosed += glm::dot(a, glm::cross(b, c)) / 6.0f;
        }
        EXPECT_NEAR(enclosed, volume, 0.03f) << name << " is not closed";
    }
    EXPECT_NE(platform::proceduralMesh("wheel"), nullptr);
    EXPECT_TRUE(platform::proceduralMesh("plane")->tilesAlongLength);
    EXPECT_EQ(platform::proceduralMesh("teapot"), nullptr);
}

// Occlusion baked into the corners: what stands on the ground is darker where it meets it
// than at its top, and no corner loses all of the sky's light.
TEST(ProceduralMeshes, ShapesDarkenWhereTheyMeetTheGround) {
    for (const char* name : {"cube", "wedge", "cylinder", "sphere"}) {
        const MeshData* mesh = platform::proceduralMesh(name);
        // Both start at the failing end, so a mesh with no corner near y = -0.5 or 0.5 fails
        // instead of passing unmeasured.
        float bottom = 1.0f;
        float top = 0.0f;
        for (const auto& v : mesh->vertices) {
            EXPECT_GT(v.occlusion, 0.0f) << name;
            EXPECT_LE(v.occlusion, 1.0f) << name;
            if (v.position.y < -0.49f) bottom = std::min(bottom, v.occlusion);
            if (v.position.y > 0.49f) top = std::max(top, v.occlusion);
        }
        EXPECT_LT(bottom, 0.7f) << name;
        EXPECT_EQ(top, 1.0f) << name;
    }
}

// Calls itself on every member value and array item; plain values end the descent and the set
// drops repeats.
std::set<std::string> textureNamesIn(const nlohmann::json& data) {
    std::set<std::string> names;
    if (data.is_object()) {
        for (const auto& [key, value] : data.items()) {
            if (key == "mainTexture" && value.is_string()) names.insert(value.get<std::string>());
            // rfind at position 0 matches only a prefix, so these keys may end in anything.
            if (key.rfind("TextureCar", 0) == 0 || key.rfind("TextureRobo", 0) == 0)
                for (const auto& name : value) names.insert(name.get<std::string>());
            names.merge(textureNamesIn(value));
        }
    } else if (data.is_array()) {
        for (const auto& item : data) names.merge(textureNamesIn(item));
    }
    return names;
}

// A texture name in the shipped scenes without a picture would draw as plain colour.
TEST(ProceduralTextures, EveryNameTheScenesUseHasAPicture) {
    std::set<std::string> names;
    for (const char* scene : {"MainMenu", "Gameplay", "FreeDrive"}) {
        std::ifstream in(std::string(ROBOCAR_ASSETS_DIR) + "/scenes/" + scene + ".json");
        names.merge(textureNamesIn(nlohmann::json::parse(in)));
    }
    // Without this floor, renamed keys would leave the set empty and the loop below would pass
    // with nothing checked.
    EXPECT_GE(names.size(), 8u);
    for (const auto& name : names) {
        const auto image = platform::proceduralTexture(name);
        EXPECT_GT(image.width, 0) << name;
        EXPECT_EQ(image.rgba.size(), static_cast<std::size_t>(image.width * image.height * 4));
    }
    EXPECT_EQ(platform::proceduralTexture("no such texture").width, 0);
}

// Averages red, green and blue from 0 to 255, without alpha. An empty picture gives 0/0, and the
// NaN fails the comparison below.
Vec3 meanColour(const platform::TextureImage& image) {
    Vec3 sum(0.0f);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4)
        sum += Vec3(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]);
    return sum / static_cast<float>(image.rgba.size() / 4);
}

// The level skins must tell neighbouring levels apart at a glance.
TEST(ProceduralTextures, TheThreeSkinSetsDifferVisibly) {
    // Each pair within a set is compared once, never a car with a robot. A gap of 24 in all three
    // channels is a distance of 41.6 and passes; 23 gives 39.8 and fails.
    for (const auto& set :
         {std::vector<std::string>{"PoliceCarBlue", "PoliceCarWhite", "PoliceCarStripe"},
          std::vector<std::string>{"PoliceRoboBlue", "PoliceRoboWhite", "PoliceRoboStripe"}})
        for (std::size_t a = 0; a < set.size(); ++a)
            for (std::size_t b = a + 1; b < set.size(); ++b)
                EXPECT_GT(glm::length(meanColour(platform::proceduralTexture(set[a])) -
                                      meanColour(platform::proceduralTexture(set[b]))),
                          40.0f)
                    << set[a] << " and " << set[b] << " look alike";
}

}  // namespace
