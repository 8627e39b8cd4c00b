/*
 * Builds the schema from the class registry and compares it with what is registered, then samples
 * fields of several classes for the exact type word they should carry. Classes must be registered
 * before the schema is made, as it is built from the registry's contents.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameRun.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/ClassSchema.h"

namespace {

TEST(ClassSchema, ListsEveryClassWithItsFieldsTypedAsSceneDataWritesThem) {
    app::registerAllClasses();
    const auto& registry = platform::ClassRegistry::instance();
    const nlohmann::json schema = platform::classSchema(registry);
    ASSERT_EQ(schema.size(), registry.classes().size());

    const struct {
        const char* className;
        const char* field;
        const char* type;
    } cases[] = {
        {"SplinePathFollower", "speed", "float"},
        {"SplinePathFollower", "points", "vec3[]"},
        {"SceneManagerG", "spawnP", "pose[]"},
        {"SceneManagerG", "MaterialCar", "ref Material[]"},
        {"VehicleFollowCamera", "target", "ref CarController"},
        // Base classes that are never registered keep their own names.
        {"ExplodingProjectile", "thisCollider", "ref Collider"},
        {"VehicleStandardInput", "target", "ref DrivenVehicle"},
        {"UIButton", "onClick", "binding[]"},
        {"UIText", "align", "align"},
        {"ProjectileLauncher", "kinds", "projectile[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.className) + "." + c.field);
        // Stops the test here if the class is absent, because the const lookup below must not be
        // given a missing key.
        ASSERT_TRUE(schema.contains(c.className));
        // A missing field reads as "", which matches no row, so it fails as a wrong type.
        EXPECT_EQ(schema[c.className].value(c.field, ""), c.type);
    }
    // Pins the full count, so adding or removing a field of this class means changing the number.
    EXPECT_EQ(schema["SplinePathFollower"].size(), 3u);
}

}  // namespace
