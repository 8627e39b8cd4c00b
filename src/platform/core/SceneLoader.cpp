// Building scene objects from scene data: scenes, templates and named resources.
#include "platform/core/SceneLoader.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <span>
#include <utility>

#include "platform/core/AssetFiles.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/LoadContext.h"
#include "platform/core/LoadError.h"
#include "platform/core/Log.h"
#include "platform/core/SceneJson.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneObjectReader.h"

namespace platform {

using nlohmann::json;

namespace {

std::string readSceneText(const std::filesystem::path& path) {
    std::optional<std::string> text = assetFiles().read(path);
    if (!text) throw LoadError(path.string() + ": cannot be read");
    return std::move(*text);
}

json readJsonFile(const std::filesystem::path& path) {
    return parseSceneJson(readSceneText(path), path.string());
}

// Called while an error is being reported, so it accepts half-formed data: a name that is not text
// is left out, an id is shown whatever its type. {"name": "Door", "id": 7} reads as object 'Door'
// (id 7).
std::string describeObject(const json& data) {
    std::string text = "object";
    if (data.contains("name") && data["name"].is_string())
        text += " '" + shownText(data["name"].get_ref<const std::string&>()) + "'";
    if (data.contains("id")) text += " (id " + shownJson(data["id"]) + ")";
    return text;
}

// An object's own keys, found in one walk over it; a key it lacks is none.
struct ObjectKeys {
    json* id = nullptr;
    json* name = nullptr;
    json* tag = nullptr;
    json* layer = nullptr;
    json* active = nullptr;
    json* position = nullptr;
    json* rotation = nullptr;
    json* euler = nullptr;
    json* scale = nullptr;
    json* components = nullptr;
    json* children = nullptr;
};

ObjectKeys objectKeysOf(json& data, const std::string& sourceName) {
    static constexpr std::pair<const char*, json * ObjectKeys::*> known[] = {
        {"id", &ObjectKeys::id},
        {"name", &ObjectKeys::name},
        {"tag", &ObjectKeys::tag},
        {"layer", &ObjectKeys::layer},
        {"active", &ObjectKeys::active},
        {"position", &ObjectKeys::position},
        {"rotation", &ObjectKeys::rotation},
        {"euler", &ObjectKeys::euler},
        {"scale", &ObjectKeys::scale},
        {"components", &ObjectKeys::components},
        {"children", &ObjectKeys::children}};
    ObjectKeys keys;
    for (auto& item : data.items()) {
        const std::string& key = item.key();
        const auto* slot = std::find_if(std::begin(known), std::end(known),
                                        [&](const auto& k) { return key == k.first; });
        if (slot == std::end(known))
            throw LoadError(sourceName + ": " + describeObject(data) + ": unknown key '" +
                            shownText(key) + "'");
        keys.*(slot->second) = &item.value();
    }
    return keys;
}

// An object's own key, read like a field so a bad value names the key.
template <class T>
T objectKey(const json* value, const char* key, T fallback, LoadContext& ctx) {
    if (!value) return fallback;
    try {
        FieldCodec<T>::load(*value, fallback, ctx);
    } catch (const LoadError& e) {
        throw LoadError(std::string(key) + ": " + e.what());
    }
    return fallback;
}

// The entries of a list key; an empty list when the object lacks the key.
std::span<json> listKey(json* value, const char* key, const json& data,
                        const std::string& sourceName) {
    if (!value) return {};
    if (!value->is_array())
        throw LoadError(sourceName + ": " + describeObject(data) + ": " + key +
                        ": expected an array");
    return value->get_ref<json::array_t&>();
}

}  // namespace

// One file's objects built beside the scene. Pass one makes every object and component as the
// file's entries come, pass two fills the fields, so references may point forward in the file.
// Unless kept, whatever it built is removed again when it ends.
class SceneLoader::Build {
public:
    // Records how many objects the engine had, which is where a rollback begins. The flag is a
    // plain bool, so one build must end before the next starts.
    Build(Engine& engine, const std::string& sourceName)
        : engine_(engine),
          sourceName_(sourceName),
          ctx_(engine),
          firstNewObject_(engine.objects_.size()) {
        engine_.building_ = true;
    }
    // Runs on an exception too, which is what makes a failed load leave no half-built objects:
    // with 40 objects before and 3 built, removal starts at index 40.
    ~Build() {
        engine_.building_ = false;
        if (!kept_) engine_.destroyTopLevelFrom(firstNewObject_);
    }
    Build(const Build&) = delete;
    Build& operator=(const Build&) = delete;

    // Pass one for a top-level entry; its components' fields are moved out of it for pass two.
    SceneObject& add(json& data) { return create(data, nullptr); }
    // Call once every entry has been added: a field may refer to an id that a later entry defines.
    void fillFields();
    void keep() { kept_ = true; }

private:
    SceneObject& create(json& data, SceneObject* parent);

    Engine& engine_;
    // The caller's string, which must outlive the build.
    const std::string& sourceName_;
    // Ids belong to one build, so two copies of a template can use the same file ids without
    // meeting.
    LoadContext ctx_;
    const std::size_t firstNewObject_;
    // The components with more than a type, in the order they were built, and their data.
    std::vector<std::pair<Component*, json>> fields_;
    bool kept_ = false;
};

SceneLoader::SceneLoader(Engine& engine, std::filesystem::path assetsDir)
    : engine_(engine), assetsDir_(std::move(assetsDir)) {}

SceneLoader::~SceneLoader() = default;

void SceneLoader::loadRequested() {
    if (!pending_) return;
    // The request is cleared before the load, so one made by code the load runs is kept for the
    // next call, and a failing scene is not tried again by itself.
    const std::string name = *std::exchange(pending_, std::nullopt);
    try {
        loadNow(name);
    } catch (const std::exception& e) {
        logLine(std::string("scene \"") + name + "\" did not load: " + e.what());
    }
}

void SceneLoader::mapScene(const std::string& name, const std::string& fileBase) {
    sceneFiles_[name] = fileBase;
}

// A name without a mapping is its own file name: with "Main" mapped to "level_01" the result ends
// in scenes/level_01.json, while an unmapped "Shop" gives scenes/Shop.json.
std::filesystem::path SceneLoader::sceneFile(const std::string& name) const {
    auto it = sceneFiles_.find(name);
    return assetsDir_ / "scenes" / ((it == sceneFiles_.end() ? name : it->second) + ".json");
}

// Neither names nor text are checked here; that happens while a scene loads. A second value for
// the same field replaces the first.
void SceneLoader::overrideField(const std::string& className, const std::string& field,
                                const std::string& valueText) {
    fieldOverrides_[className][field] = valueText;
}

// Builds depth first: the object, then its components, then each child with its own. fields_ fills
// in that order, so a parent's fields are loaded before its children's.
SceneObject& SceneLoader::Build::create(json& data, SceneObject* parent) {
    if (!data.is_object()) throw LoadError(sourceName_ + ": an object must be a JSON object");
    // Worked out only for an error.
    auto where = [&] { return sourceName_ + ": " + describeObject(data); };
    const ObjectKeys keys = objectKeysOf(data, sourceName_);
    std::string name;
    try {
        name = objectKey<std::string>(keys.name, "name", "Object", ctx_);
    } catch (const LoadError& e) {
        throw LoadError(where() + ": " + e.what());
    }
    SceneObject& object = engine_.createObject(name, parent);
    try {
        if (keys.id) {
            // The type is checked first because get() would turn 7.5 into 7 and so register a
            // wrong id.
            if (!keys.id->is_number_integer()) failField("an integer id", *keys.id);
            ctx_.addObject(keys.id->get<std::int64_t>(), object);
        }
        object.setTag(objectKey<std::string>(keys.tag, "tag", "Untagged", ctx_));
        object.layer_ = objectKey(keys.layer, "layer", 0, ctx_);
        object.activeSelf_ = objectKey(keys.active, "active", true, ctx_);
        // activeSelf_ was set directly, so the activity derived from it is brought up to date
        // before any child is built under this object.
        object.refreshActivity();
        object.localPosition_ = objectKey(keys.position, "position", Vec3(0.0f), ctx_);
        object.localRotation_ = objectKey(keys.rotation, "rotation", identityRotation(), ctx_);
        // When both keys are present euler wins, though a bad rotation still fails the load above.
        if (keys.euler)
            object.localRotation_ =
                rotationFromEulerDegrees(objectKey(keys.euler, "euler", Vec3(0.0f), ctx_));
        object.localScale_ = objectKey(keys.scale, "scale", Vec3(1.0f), ctx_);
        object.changed();
    } catch (const LoadError& e) {
        throw LoadError(where() + ": " + e.what());
    }
    const std::span<json> components = listKey(keys.components, "components", data, sourceName_);
    object.components_.reserve(components.size());
    for (json& component : components) {
        if (!component.is_object() || !component.contains("type") || !component["type"].is_string())
            throw LoadError(where() + ": a component needs a \"type\" text, got " +
                            shownJson(component));
        const std::string& type = component["type"].get_ref<const std::string&>();
        const ClassInfo* info = ClassRegistry::instance().find(type);
        if (!info) throw LoadError(where() + ": unknown component type '" + shownText(type) + "'");
        for (const ServiceUse& use : info->services)
            if (!use.provided(engine_))
                throw LoadError(where() + ": " + type + " needs the " + use.name +
                                ", which this run does not provide");
        Component& made = object.addComponent(info->create(), *info);
        // {"type": "Door"} has one key and nothing to fill, so it is skipped; one more key queues
        // it. The move spares a copy and empties the entry, so nothing may read it afterwards.
        if (component.size() > 1) fields_.emplace_back(&made, std::move(component));
    }
    const std::span<json> children = listKey(keys.children, "children", data, sourceName_);
    object.children_.reserve(children.size());
    for (json& child : children) create(child, &object);
    return object;
}

// Fields, in the order the components were built.
void SceneLoader::Build::fillFields() {
    for (auto& [made, data] : fields_) {
        Component& component = *made;
        const SceneObject* object = &component.object();
        const ClassInfo& info = component.classInfo();
        for (const auto& item : data.items()) {
            const std::string& key = item.key();
            const json& value = item.value();
            if (key == "type") continue;
            // Every component may start switched off ("enabled": false).
            if (key == "enabled") {
                if (!value.is_boolean())
                    throw LoadError(sourceName_ + ": object '" + shownText(object->name()) + "', " +
                                    info.name + ".enabled: expected true or false");
                // Set directly, so no enable or disable moment runs here; enableLoadedObjects()
                // comes after all fields are filled.
                component.enabled_ = value.get<bool>();
                continue;
            }
            auto where = [&] {
                return sourceName_ + ": object '" + shownText(object->name()) + "', " + info.name +
                       "." + shownText(key);
            };
            const FieldInfo* field = info.field(key);
            if (!field) throw LoadError(where() + ": unknown field");
            try {
                field->load(component, value, ctx_);
            } catch (const LoadError& e) {
                throw LoadError(where() + ": " + e.what());
            } catch (const json::exception& e) {
                // A codec's raw JSON error becomes a LoadError, which gains the field's name and
                // is the one type instantiateJson() catches.
                throw LoadError(where() + ": " + e.what());
            }
        }
    }
    fields_.clear();
}

// Runs after fillFields(), so an override beats the file's value, and sets every component of the
// class among the new objects. A class with no component there is passed over in silence.
void SceneLoader::applyFieldOverrides(std::size_t firstNewObject) {
    if (fieldOverrides_.empty()) return;
    for (std::size_t i = firstNewObject; i < engine_.objects_.size(); ++i)
        for (auto& component : engine_.objects_[i]->components_) {
            auto byClass = fieldOverrides_.find(component->className());
            if (byClass == fieldOverrides_.end()) continue;
            for (auto& [fieldName, text] : byClass->second) {
                const FieldInfo* field = component->classInfo().field(fieldName);
                if (!field)
                    throw LoadError("override " + component->className() + "." + fieldName +
                                    ": unknown field");
                // parseSceneJson() would do this check but reject plain text, which is allowed
                // here.
                checkSceneNesting(text, "override " + component->className() + "." + fieldName);
                // 2.5 parses as a number and true as a boolean; door is not JSON, so it is taken
                // as the text "door". A text that looks like a number needs its own quotes.
                json value = json::parse(text, nullptr, false);
                if (value.is_discarded()) value = text;
                // An empty context: an override that looks up an object by file id raises
                // LoadError.
                LoadContext ctx(engine_);
                try {
                    field->load(*component, value, ctx);
                } catch (const LoadError& e) {
                    throw LoadError("override " + component->className() + "." + fieldName + ": " +
                                    e.what());
                }
            }
        }
}

// Swaps scenes in three moves: new objects are appended behind the old ones, taken out into a
// separate list, and put back once the old scene is cleared. With 40 old and 25 new, indices 40 to
// 64 move to the fresh list and end up as 0 to 24.
void SceneLoader::loadNow(const std::string& name) {
    const std::filesystem::path path = sceneFile(name);
    const std::string sourceName = path.string();
    // The new scene is built beside the old one, so a file that fails leaves the old one whole.
    const std::size_t oldCount = engine_.objects_.size();
    {
        const std::string text = readSceneText(path);
        Build build(engine_, sourceName);
        readSceneObjects(text, sourceName, [&](json& object) { build.add(object); });
        build.fillFields();
        applyFieldOverrides(oldCount);
        // Kept only after the overrides, since one that fails must undo the build as a bad file
        // does.
        build.keep();
    }  // the file is let go before the old scene, so the two are not both held
    // Overrides serve one successful load; after a failure they stay for the next attempt.
    fieldOverrides_.clear();
    std::vector<std::unique_ptr<SceneObject>> fresh(
        std::make_move_iterator(engine_.objects_.begin() + static_cast<std::ptrdiff_t>(oldCount)),
        std::make_move_iterator(engine_.objects_.end()));
    engine_.objects_.resize(oldCount);
    engine_.clearScene();
    engine_.objects_ = std::move(fresh);
    sceneName_ = name;
    // Fixed-step time left over from the old scene is not owed to the new one.
    engine_.fixedAccumulatorTicks_ = 0;
    for (auto* service : engine_.frameServices_) service->sceneStarting(name);
    engine_.enableLoadedObjects(0);
    for (auto* service : engine_.frameServices_) service->sceneLoaded();
}

// Looks in the same two folders as instantiate(). True means a file exists, not that it will load.
bool SceneLoader::templateExists(const std::string& templateName) const {
    return assetFiles().exists(assetsDir_ / "templates" / (templateName + ".json")) ||
           assetFiles().exists(assetsDir_ / "resources" / (templateName + ".json"));
}

// Templates take precedence over resources of the same name. The parsed file is cached, so later
// copies read no file; a failure is not cached, so the next call tries again.
SceneObject* SceneLoader::instantiate(const std::string& templateName, const Vec3& position,
                                      const Quat& rotation) {
    auto cached = templateCache_.find(templateName);
    if (cached == templateCache_.end()) {
        std::filesystem::path path = assetsDir_ / "templates" / (templateName + ".json");
        if (!assetFiles().exists(path)) path = assetsDir_ / "resources" / (templateName + ".json");
        try {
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

// Unlike a scene load, this adds to the current scene and applies no field overrides. On a
// LoadError the build has already removed its objects when the handler runs, so null is all the
// caller gets.
SceneObject* SceneLoader::instantiateJson(const json& data, const std::string& sourceName,
                                          const Vec3& position, const Quat& rotation) {
    const std::size_t first = engine_.objects_.size();
    SceneObject* root = nullptr;
    try {
        Build build(engine_, sourceName);
        json copy = data;  // the build takes the components' fields out of what it is given
        root = &build.add(copy);
        build.fillFields();
        build.keep();
    } catch (const LoadError& e) {
        logLine(std::string("template \"") + sourceName + "\" did not load: " + e.what());
        return nullptr;
    }
    // Copies sit at the top level, so the local pose is the world pose.
    root->localPosition_ = position;
    // Position and rotation from the data give way to the caller's; the scale stays. The
    // components are normalised, so a zero rotation becomes the identity.
    root->localRotation_ = rotationFromComponents(rotation.x, rotation.y, rotation.z, rotation.w);
    root->changed();
    // Enabling waits until the pose is final, so the objects' first moments see them where the
    // caller put them.
    engine_.enableLoadedObjects(first);
    return root;
}

}  // namespace platform
