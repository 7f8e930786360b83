#include "Engine/Json.h"

#include <unordered_set>
#include <vector>

namespace Tolvaran::Engine {

int JsonNestingDepth(const std::string& text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;  // the escaped character can never end the string
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

namespace {

// Follows the parser through the document to find the first key an object names twice, and
// where: a path like actions[3] made of the keys and list positions leading to that object.
class DuplicateKeyFinder {
public:
    bool OnEvent(Json::parse_event_t event, const Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start: _frames.push_back(Frame::Of(true)); break;
            case Json::parse_event_t::array_start: _frames.push_back(Frame::Of(false)); break;
            case Json::parse_event_t::key: OnKey(parsed.get<std::string>()); break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                if (!_frames.empty()) _frames.pop_back();
                ElementDone();
                break;
            case Json::parse_event_t::value: ElementDone(); break;
        }
        return true;
    }

    const std::string& Problem() const { return _problem; }

private:
    struct Frame {
        bool isObject = false;
        std::size_t index = 0;  // lists: the element being read
        std::string key;        // objects: the key being read
        std::unordered_set<std::string> keys;

        static Frame Of(bool object) {
            Frame f;
            f.isObject = object;
            return f;
        }
    };

    void OnKey(const std::string& key) {
        if (_frames.empty()) return;
        Frame& top = _frames.back();
        if (!top.keys.insert(key).second && _problem.empty()) {
            std::string where = PathToTop();
            _problem = "duplicate key \"" + key + "\"" + (where.empty() ? "" : " at " + where);
        }
        top.key = key;
    }

    void ElementDone() {
        if (!_frames.empty() && !_frames.back().isObject) ++_frames.back().index;
    }

    std::string PathToTop() const {
        std::string path;
        for (std::size_t i = 0; i + 1 < _frames.size(); ++i) {
            const Frame& f = _frames[i];
            if (f.isObject) path += (path.empty() ? "" : ".") + f.key;
            else path += "[" + std::to_string(f.index) + "]";
        }
        return path;
    }

    std::vector<Frame> _frames;
    std::string _problem;
};

}  // namespace

bool ParseJson(const std::string& text, Json& out, std::string& reason) {
    if (JsonNestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        reason = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    DuplicateKeyFinder duplicates;
    try {
        Json parsed = Json::parse(text, [&duplicates](int, Json::parse_event_t event, Json& parsed) {
            return duplicates.OnEvent(event, parsed);
        });
        if (!duplicates.Problem().empty()) {
            reason = duplicates.Problem();
            return false;
        }
        out = std::move(parsed);
        return true;
    } catch (const std::exception& e) {
        reason = std::string("not valid JSON: ") + e.what();
        return false;
    }
}

std::string ToIndentedJson(const Json& value) { return value.dump(2); }

}  // namespace Tolvaran::Engine
