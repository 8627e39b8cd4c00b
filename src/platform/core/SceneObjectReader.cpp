// A scene file's object list parsed an entry at a time, through the parser's event interface.
#include "platform/core/SceneObjectReader.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "platform/core/LoadError.h"
#include "platform/core/SceneJson.h"

namespace platform {

namespace {

using nlohmann::json;

// Builds the tree of one entry of the list at a time and skips everything else of the file.
// Depth counts the containers open around the next value: the file's object is depth 0, its
// "objects" array 1, the entries of the array start at depth 2.
class ObjectListEvents {
public:
    ObjectListEvents(const std::string& source, const std::function<void(json&)>& take)
        : source_(source), take_(take) {}

    bool null() { return scalar(nullptr); }
    bool boolean(bool value) { return scalar(value); }
    bool number_integer(json::number_integer_t value) { return scalar(value); }
    bool number_unsigned(json::number_unsigned_t value) { return scalar(value); }
    bool number_float(json::number_float_t value, const json::string_t&) { return scalar(value); }
    bool string(json::string_t& value) { return scalar(std::move(value)); }
    bool binary(json::binary_t& value) { return scalar(std::move(value)); }
    bool start_object(std::size_t) { return open(json::value_t::object); }
    bool start_array(std::size_t) { return open(json::value_t::array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(json::string_t& name) {
        if (inEntry())
            slot_ = &(*open_.back())[std::move(name)];
        else if (depth_ == 1)
            objectsComesNext_ = name == "objects";
        return true;
    }

    [[noreturn]] bool parse_error(std::size_t, const std::string&, const json::exception& error) {
        failJsonSyntax(source_, error);
    }

    // What the file lacked, once it has parsed to the end.
    void checkComplete() const {
        if (!fileIsObject_ || !sawObjects_)
            throw LoadError(source_ + ": a scene needs an \"objects\" array");
        if (!objectsIsArray_) throw LoadError(source_ + ": \"objects\" must be an array");
    }

private:
    bool inEntry() const { return inList_ && depth_ >= 2; }

    template <class V>
    bool scalar(V&& value) {
        if (inEntry()) {
            place(json(std::forward<V>(value)));
            if (open_.empty()) handOver();
        } else {
            noteOuterValue(json::value_t::null);
        }
        return true;
    }

    bool open(json::value_t type) {
        if (inEntry())
            open_.push_back(place(json(type)));
        else
            noteOuterValue(type);
        ++depth_;
        return true;
    }

    bool close() {
        --depth_;
        if (inEntry()) {
            open_.pop_back();
            if (open_.empty()) handOver();
        } else if (inList_ && depth_ == 1) {
            inList_ = false;
        }
        return true;
    }

    // A value outside the entries: the file itself, or the value of one of its keys.
    void noteOuterValue(json::value_t type) {
        if (depth_ == 0) fileIsObject_ = type == json::value_t::object;
        if (depth_ != 1 || !std::exchange(objectsComesNext_, false)) return;
        // A second list would replace the first, whose objects are built already.
        if (sawObjects_) throw LoadError(source_ + ": \"objects\" is given twice");
        sawObjects_ = true;
        objectsIsArray_ = inList_ = type == json::value_t::array;
    }

    json* place(json&& value) {
        if (open_.empty()) {
            entry_ = std::move(value);
            return &entry_;
        }
        json& container = *open_.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        *slot_ = std::move(value);
        return slot_;
    }

    void handOver() {
        take_(entry_);
        entry_ = nullptr;
    }

    const std::string& source_;
    const std::function<void(json&)>& take_;
    std::size_t depth_ = 0;
    bool fileIsObject_ = false;
    bool objectsComesNext_ = false;
    bool sawObjects_ = false;
    bool objectsIsArray_ = false;
    bool inList_ = false;
    json entry_;
    std::vector<json*> open_;  // the entry's containers still open, innermost last
    json* slot_ = nullptr;     // the member of the innermost open object whose value comes next
};

}  // namespace

void readSceneObjects(std::string_view text, const std::string& source,
                      const std::function<void(json&)>& take) {
    checkSceneNesting(text, source);
    ObjectListEvents events(source, take);
    json::sax_parse(text.begin(), text.end(), &events);
    events.checkComplete();
}

}  // namespace platform
