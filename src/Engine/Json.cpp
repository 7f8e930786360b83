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

// Reads the document once as a stream of events to find the first key an object names twice,
// and where: a path like actions[3] made of the keys and list positions leading to that
// object; a syntax error is kept with its message. A separate pass rather than a callback of
// the tree parser: that one walks the parent list again after every object it ends, which
// makes a list of many objects quadratic (minutes for a few hundred thousand entries).
class DuplicateKeyFinder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(number_integer_t) { return Value(); }
    bool number_unsigned(number_unsigned_t) { return Value(); }
    bool number_float(number_float_t, const string_t&) { return Value(); }
    bool string(string_t&) { return Value(); }
    bool binary(binary_t&) { return Value(); }
    bool start_object(std::size_t) {
        _frames.push_back(Frame::Of(true));
        return true;
    }
    bool key(string_t& key) {
        OnKey(key);
        return true;
    }
    bool end_object() { return End(); }
    bool start_array(std::size_t) {
        _frames.push_back(Frame::Of(false));
        return true;
    }
    bool end_array() { return End(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        _syntaxError = e.what();
        return false;
    }

    const std::string& Problem() const { return _problem; }
    const std::string& SyntaxError() const { return _syntaxError; }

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

    bool Value() {
        ElementDone();
        return true;
    }
    bool End() {
        if (!_frames.empty()) _frames.pop_back();
        ElementDone();
        return true;
    }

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
    std::string _syntaxError;
};

}  // namespace

namespace {

// "line L, column C" of a byte of the text, counted from 1.
std::string LineAndColumn(const std::string& text, std::size_t at) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

bool ParseJson(const std::string& text, Json& out, std::string& reason) {
    // A NUL byte has no place in JSON text, not even inside a string; the parser would take it
    // for the end of the input and accept what came before.
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos) {
        reason = "not valid JSON: a NUL byte at " + LineAndColumn(text, nul);
        return false;
    }
    if (JsonNestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        reason = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    try {
        DuplicateKeyFinder duplicates;
        if (!Json::sax_parse(text, &duplicates)) {
            reason = std::string("not valid JSON: ") + duplicates.SyntaxError();
            return false;
        }
        if (!duplicates.Problem().empty()) {
            reason = duplicates.Problem();
            return false;
        }
        out = Json::parse(text);
        return true;
    } catch (const std::exception& e) {
        reason = std::string("not valid JSON: ") + e.what();
        return false;
    }
}

std::string ToIndentedJson(const Json& value) { return value.dump(2); }

}  // namespace Tolvaran::Engine
