// Reading field values and object references from scene data.
#include "platform/core/FieldCodec.h"

#include <array>
#include <nlohmann/json.hpp>

#include "platform/core/LoadContext.h"
#include "platform/core/LoadError.h"
#include "platform/core/SceneJson.h"
#include "platform/core/SceneObject.h"

namespace platform {

using nlohmann::json;

// Throws and never returns, so callers can test, call this and carry on as if the value had the
// right kind. The text names only what was wanted and what was found; the vector codec puts the
// entry's index in front as the error passes through it.
void failField(const std::string& expected, const json& got) {
    throw LoadError("expected " + expected + ", got " + shownJson(got));
}

std::size_t fieldArraySize(const json& j) {
    if (!j.is_array()) failField("an array", j);
    return j.size();
}

// Does no check of its own: the index must be below what fieldArraySize returned for the same
// value.
const json& fieldArrayEntry(const json& j, std::size_t index) { return j[index]; }

// A number written with a fraction, such as 3.0, is refused even when it is whole.
void FieldCodec<int>::load(const json& j, int& out, LoadContext&) {
    if (!j.is_number_integer()) failField("an integer", j);
    out = j.get<int>();
}

// Whole numbers pass too, so 2 loads as 2.0f.
void FieldCodec<float>::load(const json& j, float& out, LoadContext&) {
    if (!j.is_number()) failField("a number", j);
    out = j.get<float>();
}

void FieldCodec<bool>::load(const json& j, bool& out, LoadContext&) {
    if (!j.is_boolean()) failField("true or false", j);
    out = j.get<bool>();
}

void FieldCodec<std::string>::load(const json& j, std::string& out, LoadContext&) {
    if (!j.is_string()) failField("a text", j);
    out = j.get<std::string>();
}

void LoadContext::addObject(std::int64_t fileId, SceneObject& object) {
    if (!objects_.insert(fileId, &object))
        throw LoadError("id " + std::to_string(fileId) + " is used twice");
}

// Finds only what addObject has already entered, so the objects of a file must be added before
// fields that name them load. An unknown id throws, which is why callers need no null check.
SceneObject& LoadContext::object(std::int64_t fileId) const {
    SceneObject* object = objects_.find(fileId);
    if (!object) throw LoadError("no object has id " + std::to_string(fileId));
    return *object;
}

namespace {

// COUNT can be at most 4, the size of the returned array. With 3, the last value stays 0 and the
// caller ignores it.
std::array<float, 4> readNumbers(const json& j, std::size_t count) {
    if (!j.is_array() || j.size() != count)
        failField("an array of " + std::to_string(count) + " numbers", j);
    std::array<float, 4> values{};
    for (std::size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) failField("a number", j[i]);
        values[i] = j[i].get<float>();
    }
    return values;
}

}  // namespace

void FieldCodec<Vec3>::load(const json& j, Vec3& out, LoadContext&) {
    auto v = readNumbers(j, 3);
    out = Vec3(v[0], v[1], v[2]);
}

void FieldCodec<Quat>::load(const json& j, Quat& out, LoadContext&) {
    // An object without "euler" falls through to readNumbers and fails there as not being an array
    // of 4 numbers.
    if (j.is_object() && j.contains("euler")) {
        auto e = readNumbers(j["euler"], 3);
        out = rotationFromEulerDegrees(Vec3(e[0], e[1], e[2]));
        return;
    }
    auto q = readNumbers(j, 4);
    out = rotationFromComponents(q[0], q[1], q[2], q[3]);
}

void FieldCodec<Pose>::load(const json& j, Pose& out, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("position")) failField("a pose {\"position\"}", j);
    FieldCodec<Vec3>::load(j["position"], out.position, ctx);
    // Set first because the rotation may be left out; otherwise OUT would keep whatever rotation
    // it held before.
    out.rotation = identityRotation();
    if (j.contains("rotation")) FieldCodec<Quat>::load(j["rotation"], out.rotation, ctx);
}

void FieldCodec<ObjectRef>::load(const json& j, ObjectRef& out, LoadContext& ctx) {
    if (j.is_null()) return void(out = ObjectRef());
    if (!j.is_number_integer()) failField("an object id or null", j);
    out = ObjectRef(&ctx.object(j.get<std::int64_t>()));
}

// Null is returned for JSON null alone; an id that names no object throws in ctx.object. The last
// line needs no return after it because failField is declared noreturn.
SceneObject* loadComponentOwner(const json& j, LoadContext& ctx) {
    if (j.is_null()) return nullptr;
    // A bare id works as well as the {"ref": id} form.
    if (j.is_number_integer()) return &ctx.object(j.get<std::int64_t>());
    if (j.is_object() && j.contains("ref") && j["ref"].is_number_integer())
        return &ctx.object(j["ref"].get<std::int64_t>());
    failField("{\"ref\": id} or null", j);
}

}  // namespace platform
