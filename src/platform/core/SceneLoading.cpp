// Building scene objects from scene data: scenes, templates and named resources.
#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/LoadContext.h"
#include "platform/core/LoadError.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

using nlohmann::json;

// Reads scene and template JSON and builds engine objects from it, together with the codecs that
// turn JSON values into vectors, rotations and object references. buildFromJson creates the
// objects and registers their ids in a LoadContext, then loads the component fields, where the
// codecs look those ids up. loadSceneNow adds overrides and swaps the result in for the old scene;
// instantiate adds one copy beside what is there. Failures are thrown as LoadError, and the
// callers put the key, field, object or file in front of the message.
void failField(const std::string& expected, const json& got) {
    throw LoadError("expected " + expected + ", got " + got.dump());
}

void LoadContext::addObject(std::int64_t fileId, SceneObject& object) {
    // emplace leaves an existing entry alone and reports false, so a second object with the same
    // id is refused instead of replacing the first.
    if (!objects_.emplace(fileId, &object).second)
        throw LoadError("id " + std::to_string(fileId) + " is used twice");
}

SceneObject& LoadContext::object(std::int64_t fileId) const {
    auto it = objects_.find(fileId);
    // Throws rather than returning null, so the codecs can take the address of the result without
    // a check.
    if (it == objects_.end()) throw LoadError("no object has id " + std::to_string(fileId));
    return *it->second;
}

namespace {

// Needs a count of at most 4, the size of the result. The length must match exactly, and slots
// past count stay 0: [1, 2, 3] read with count 3 gives 1, 2, 3, 0. Integers are accepted and
// converted to float.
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

json readJsonFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw LoadError(path.string() + ": cannot be read");
    try {
        return json::parse(in);
    } catch (const json::parse_error& e) {
        // The parser's message does not know the file, so the path is added here; the change to
        // LoadError also lets instantiate catch it.
        throw LoadError(path.string() + ": not valid JSON: " + e.what());
    }
}

// Builds the label that goes into error messages, such as: object 'Door' (id 7). It runs before
// the values are checked, so a name that is not a string is skipped and an id of another type is
// printed as it stands.
std::string describeObject(const json& data) {
    std::string text = "object";
    if (data.contains("name") && data["name"].is_string())
        text += " '" + data["name"].get<std::string>() + "'";
    if (data.contains("id")) text += " (id " + data["id"].dump() + ")";
    return text;
}

// An object's own key, read like a field so a bad value names the key.
template <class T>
T objectKey(const json& data, const char* key, T fallback, LoadContext& ctx) {
    if (!data.contains(key)) return fallback;
    try {
        // Writes into the by-value fallback, which is then returned. The default also fixes T, so
        // 0 reads an int and true a bool.
        FieldCodec<T>::load(data[key], fallback, ctx);
    } catch (const LoadError& e) {
        throw LoadError(std::string(key) + ": " + e.what());
    }
    return fallback;
}

// Gives back the list inside data itself, because buildFromJson stores the addresses of its
// elements for the second pass. A missing key gives a static empty array, which outlives each
// call.
const json& listKey(const json& data, const char* key, const std::string& where) {
    static const json none = json::array();
    if (!data.contains(key)) return none;
    if (!data[key].is_array()) throw LoadError(where + ": " + key + ": expected an array");
    return data[key];
}

// The object keys a file may use. A key that buildFromJson reads but this set lacks would be
// refused before it is reached.
const std::set<std::string> objectKeys = {"id",     "name",       "tag",      "layer",
                                          "active", "position",   "rotation", "euler",
                                          "scale",  "components", "children"};

}  // namespace

void FieldCodec<Vec3>::load(const json& j, Vec3& out, LoadContext&) {
    // The numbers are all read before out is assigned, so a bad value leaves out as it was.
    auto v = readNumbers(j, 3);
    out = Vec3(v[0], v[1], v[2]);
}

void FieldCodec<Quat>::load(const json& j, Quat& out, LoadContext&) {
    // Two forms are accepted: {"euler": [0, 90, 0]} in degrees, or an array of four components
    // passed on in file order. An object without "euler" falls through and is refused by
    // readNumbers.
    if (j.is_object() && j.contains("euler")) {
        auto e = readNumbers(j["euler"], 3);
        out = rotationFromEulerDegrees(Vec3(e[0], e[1], e[2]));
        return;
    }
    auto q = readNumbers(j, 4);
    out = rotationFromComponents(q[0], q[1], q[2], q[3]);
}

void FieldCodec<ObjectRef>::load(const json& j, ObjectRef& out, LoadContext& ctx) {
    // null clears the reference. An id must be a JSON integer, so 7 is looked up while 7.0 or "7"
    // is refused.
    if (j.is_null()) return void(out = ObjectRef());
    if (!j.is_number_integer()) failField("an object id or null", j);
    out = ObjectRef(&ctx.object(j.get<std::int64_t>()));
}

// Accepts null, a bare id or {"ref": id}, and returns the object with that id, not one of its
// components.
SceneObject* loadComponentOwner(const json& j, LoadContext& ctx) {
    if (j.is_null()) return nullptr;
    if (j.is_number_integer()) return &ctx.object(j.get<std::int64_t>());
    if (j.is_object() && j.contains("ref") && j["ref"].is_number_integer())
        return &ctx.object(j["ref"].get<std::int64_t>());
    // Throws, so no return value is needed after it.
    failField("{\"ref\": id} or null", j);
}

void Engine::mapScene(const std::string& name, const std::string& fileBase) {
    // Mapping the same name again replaces the earlier file.
    sceneFiles_[name] = fileBase;
}

std::filesystem::path Engine::sceneFile(const std::string& name) const {
    auto it = sceneFiles_.find(name);
    // The mapped value stands in for the name before the extension is added: "Main" mapped to
    // "level1" gives scenes/level1.json.
    return assetsDir_ / "scenes" / ((it == sceneFiles_.end() ? name : it->second) + ".json");
}

void Engine::overrideField(const std::string& className, const std::string& field,
                           const std::string& valueText) {
    // Only stores the text; the field and value are checked when a scene load applies them. A
    // second call for the same class and field replaces the first.
    fieldOverrides_[className][field] = valueText;
}

// Pass one makes every object and component, pass two fills fields, so references
// may point forward in the file.
std::vector<SceneObject*> Engine::buildFromJson(const json& objects,
                                                const std::string& sourceName) {
    if (!objects.is_array()) throw LoadError(sourceName + ": \"objects\" must be an array");
    // Holds the ids of this call only, so a template's ids cannot clash with those of the scene or
    // of an earlier copy.
    LoadContext ctx(*this);
    std::vector<std::pair<SceneObject*, const json*>> built;
    std::vector<SceneObject*> roots;

    // Takes itself as a parameter so that it can recurse into "children". Only objects without a
    // parent go into roots.
    auto create = [&](auto& self, const json& data, SceneObject* parent) -> void {
        if (!data.is_object()) throw LoadError(sourceName + ": an object must be a JSON object");
        const std::string where = sourceName + ": " + describeObject(data);
        // Checked before createObject, so a misspelt key is reported without making the object.
        for (auto& [key, value] : data.items())
            if (!objectKeys.count(key)) throw LoadError(where + ": unknown key '" + key + "'");
        std::string name;
        try {
            name = objectKey<std::string>(data, "name", "Object", ctx);
        } catch (const LoadError& e) {
            throw LoadError(where + ": " + e.what());
        }
        SceneObject& object = createObject(name, parent);
        if (!parent) roots.push_back(&object);
        try {
            if (data.contains("id")) {
                if (!data["id"].is_number_integer()) failField("an integer id", data["id"]);
                ctx.addObject(data["id"].get<std::int64_t>(), object);
            }
            object.tag_ = objectKey<std::string>(data, "tag", "Untagged", ctx);
            object.layer_ = objectKey(data, "layer", 0, ctx);
            object.activeSelf_ = objectKey(data, "active", true, ctx);
            object.localPosition_ = objectKey(data, "position", Vec3(0.0f), ctx);
            object.localRotation_ = objectKey(data, "rotation", identityRotation(), ctx);
            // Applied after "rotation" and overwrites it, so with both keys present the Euler
            // angles decide.
            if (data.contains("euler"))
                object.localRotation_ =
                    rotationFromEulerDegrees(objectKey(data, "euler", Vec3(0.0f), ctx));
            object.localScale_ = objectKey(data, "scale", Vec3(1.0f), ctx);
        } catch (const LoadError& e) {
            throw LoadError(where + ": " + e.what());
        }
        for (auto& component : listKey(data, "components", where)) {
            if (!component.is_object() || !component.contains("type") ||
                !component["type"].is_string())
                throw LoadError(where + ": a component needs a \"type\" text, got " +
                                component.dump());
            const std::string type = component["type"].get<std::string>();
            const ClassInfo* info = ClassRegistry::instance().find(type);
            if (!info) throw LoadError(where + ": unknown component type '" + type + "'");
            object.addComponent(info->create(), *info);
            // Remembers which JSON entry belongs to which object. The pointer leads into the
            // objects argument, so that must not change or go away before the fields are loaded.
            built.emplace_back(&object, &component);
        }
        for (auto& child : listKey(data, "children", where)) self(self, child, &object);
    };

    building_ = true;
    try {
        for (auto& data : objects) create(create, data, nullptr);
        // Fields, in the order the components were built.
        std::unordered_map<SceneObject*, std::size_t> nextComponent;
        for (auto& [object, data] : built) {
            // The nth entry for an object in built matches its nth component, so a counter per
            // object is enough. If an object has a light and a door in its list, they get index 0
            // and 1, and the next object starts again at 0.
            Component& component = *object->components_[nextComponent[object]++];
            const ClassInfo& info = component.classInfo();
            for (auto& [key, value] : data->items()) {
                if (key == "type") continue;
                // Every component may start switched off ("enabled": false).
                if (key == "enabled") {
                    if (!value.is_boolean())
                        throw LoadError(sourceName + ": object '" + object->name() + "', " +
                                        info.name + ".enabled: expected true or false");
                    component.enabled_ = value.get<bool>();
                    continue;
                }
                const std::string where =
                    sourceName + ": object '" + object->name() + "', " + info.name + "." + key;
                const FieldInfo* field = info.field(key);
                if (!field) throw LoadError(where + ": unknown field");
                try {
                    field->load(component, value, ctx);
                } catch (const LoadError& e) {
                    throw LoadError(where + ": " + e.what());
                } catch (const json::exception& e) {
                    // Covers JSON errors that a field's loader did not turn into LoadError itself,
                    // so that they too name the object and field.
                    throw LoadError(where + ": " + e.what());
                }
            }
        }
    } catch (...) {
        building_ = false;
        // Undoes the build by its top-level objects alone, since the other new objects hang below
        // them. The list holds only what was created before the failure.
        for (auto* root : roots) destroyObject(*root);
        throw;
    }
    building_ = false;
    return roots;
}

// Must come after buildFromJson, or the file's values would overwrite the overrides.
// firstNewObject keeps the objects of the old scene out of it.
void Engine::applyFieldOverrides(std::size_t firstNewObject) {
    for (std::size_t i = firstNewObject; i < objects_.size(); ++i)
        for (auto& component : objects_[i]->components_) {
            auto byClass = fieldOverrides_.find(component->className());
            if (byClass == fieldOverrides_.end()) continue;
            for (auto& [fieldName, text] : byClass->second) {
                const FieldInfo* field = component->classInfo().field(fieldName);
                if (!field)
                    throw LoadError("override " + component->className() + "." + fieldName +
                                    ": unknown field");
                // Parses without exceptions so that plain text is allowed: 2.5 becomes a number,
                // but red is not JSON and is used as the string "red".
                json value = json::parse(text, nullptr, false);
                if (value.is_discarded()) value = text;
                LoadContext ctx(*this);
                try {
                    field->load(*component, value, ctx);
                } catch (const LoadError& e) {
                    throw LoadError("override " + component->className() + "." + fieldName + ": " +
                                    e.what());
                }
            }
        }
}

void Engine::loadSceneNow(const std::string& name) {
    const std::filesystem::path path = sceneFile(name);
    const json data = readJsonFile(path);
    if (!data.is_object() || !data.contains("objects"))
        throw LoadError(path.string() + ": a scene needs an \"objects\" array");
    // The new scene is built beside the old one, so a file that fails leaves the old one whole.
    const std::size_t oldCount = objects_.size();
    buildFromJson(data["objects"], path.string());
    try {
        building_ = true;
        applyFieldOverrides(oldCount);
        building_ = false;
    } catch (...) {
        building_ = false;
        // Looks for a parentless new object afresh in each round, because destroying one changes
        // the list and makes iterators stale. The loop ends only when the list is back to
        // oldCount, so destroyObject must remove the object before it returns.
        while (objects_.size() > oldCount) {
            auto root = std::find_if(objects_.begin() + static_cast<std::ptrdiff_t>(oldCount),
                                     objects_.end(), [](auto& o) { return !o->parent_; });
            destroyObject(**root);
        }
        throw;
    }
    // Overrides serve one successful load; when a step above throws, they stay for the next.
    fieldOverrides_.clear();
    // With 3 old and 5 new objects, fresh takes entries 3 to 7 and resize cuts the list back to 3.
    // clearScene then works on the old objects alone, and fresh takes their place.
    std::vector<std::unique_ptr<SceneObject>> fresh(
        std::make_move_iterator(objects_.begin() + static_cast<std::ptrdiff_t>(oldCount)),
        std::make_move_iterator(objects_.end()));
    objects_.resize(oldCount);
    clearScene();
    objects_ = std::move(fresh);
    sceneName_ = name;
    fixedAccumulatorTicks_ = 0;
    enableLoadedObjects(0);
}

bool Engine::templateExists(const std::string& templateName) const {
    // Tells only that a file is there; it may still fail to load.
    return std::filesystem::exists(assetsDir_ / "templates" / (templateName + ".json")) ||
           std::filesystem::exists(assetsDir_ / "resources" / (templateName + ".json"));
}

SceneObject* Engine::instantiate(const std::string& templateName, const Vec3& position,
                                 const Quat& rotation) {
    auto cached = templateCache_.find(templateName);
    if (cached == templateCache_.end()) {
        std::filesystem::path path = assetsDir_ / "templates" / (templateName + ".json");
        // "templates" comes first, so a template hides a resource of the same name. If both are
        // missing, opening the second path fails and null is returned.
        if (!std::filesystem::exists(path))
            path = assetsDir_ / "resources" / (templateName + ".json");
        try {
            // Only a successful parse is cached, and later copies skip the disk. After a failure
            // the next call reads the file again.
            cached = templateCache_
                         .emplace(templateName, std::make_shared<const json>(readJsonFile(path)))
                         .first;
        } catch (const LoadError& e) {
            logLine(std::string("template \"") + templateName + "\" did not load: " + e.what());
            return nullptr;
        }
    }
    return instantiateJson(*cached->second, templateName, position, rotation);
}

SceneObject* Engine::instantiateJson(const json& data, const std::string& sourceName,
                                     const Vec3& position, const Quat& rotation) {
    const std::size_t first = objects_.size();
    std::vector<SceneObject*> roots;
    try {
        // The object is wrapped as a list of one, so on success roots has exactly one entry and
        // front() is valid.
        roots = buildFromJson(json::array({data}), sourceName);
    } catch (const LoadError& e) {
        logLine(std::string("template \"") + sourceName + "\" did not load: " + e.what());
        return nullptr;
    }
    // Copies sit at the top level, so the local pose is the world pose.
    SceneObject* root = roots.front();
    // The caller's pose replaces the one in the file, and it is set before enabling so that the
    // copy is already in place by then.
    root->localPosition_ = position;
    root->localRotation_ = rotationFromComponents(rotation.x, rotation.y, rotation.z, rotation.w);
    enableLoadedObjects(first);
    return root;
}

}  // namespace platform
