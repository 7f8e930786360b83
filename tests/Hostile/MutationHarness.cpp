/*
 * Makes corrupted copies of files from a seed and runs a check over them in forked children.
 * MutateFiles draws from one generator, so the order of draws is part of what a seed reproduces.
 * RunIsolated forks a child that works through the list and reports progress over a pipe as text
 * lines, while the parent reads them, times the inputs and collects failures. When a child dies or
 * hangs, the last input it announced is blamed and a new child starts after it.
 */
#include "Hostile/MutationHarness.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iterator>
#include <cstdio>
#include <random>

#include "Engine/Json.h"

namespace Hostile {

using Tolvaran::Engine::Json;

namespace {

using Random = std::mt19937_64;

// An empty range gives 0 without drawing, which avoids a division by zero. Plain modulo does not
// depend on the standard library in use, whereas the results of std::uniform_int_distribution may.
std::size_t Pick(Random& random, std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random() % n); }

// Every value's location in a document, so a mutation can pick one.
void CollectPointers(const Json& value, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
    // The value goes in before its children, so the list starts with the document root and is not
    // empty even for a scalar document.
    out.push_back(at);
    if (value.is_object())
        for (auto it = value.begin(); it != value.end(); ++it) CollectPointers(it.value(), at / it.key(), out);
    else if (value.is_array())
        for (std::size_t i = 0; i < value.size(); ++i) CollectPointers(value[i], at / i, out);
}

// ReplaceValue pastes these as text but EditKeys parses them, so each entry must be valid JSON.
const char* const kOtherTypes[] = {"\"text\"", "5", "-1", "null", "[]", "{}", "true", "1.5", "[1, 2]", "\"\""};
// Kept as text so the digits reach the reader as written; as a Json number, 99999999999999999999
// would turn into a floating-point value and be dumped in another spelling.
const char* const kHugeNumbers[] = {"2147483647",          "-2147483648", "4294967296", "4294967306",
                                    "9223372036854775807", "18446744073709551615", "99999999999999999999",
                                    "1e308",               "-1e308",      "1e-40",      "1e-320", "0", "-0"};

// Replaces the value at a random place with raw text (which need not be valid JSON on its own).
bool ReplaceValue(const std::string& text, Random& random, const std::string& raw, std::string& out) {
    Json doc;
    std::string reason;
    if (!Tolvaran::Engine::ParseJson(text, doc, reason)) return false;
    std::vector<Json::json_pointer> pointers;
    CollectPointers(doc, Json::json_pointer(), pointers);
    // A marker string holds the place until the document is dumped, and raw then replaces it
    // together with its two quotes. With raw 5, {"a": 1} can become {"a": 5}; if the root is
    // picked, the whole text becomes 5.
    const std::string marker = "@@mutation@@";
    doc[pointers[Pick(random, pointers.size())]] = marker;
    out = doc.dump(2);
    out.replace(out.find("\"" + marker + "\""), marker.size() + 2, raw);
    return true;
}

// Gives an object a second copy of one of its keys, or drops a key.
bool EditKeys(const std::string& text, Random& random, bool duplicate, std::string& out, std::string& how) {
    Json doc;
    std::string reason;
    if (!Tolvaran::Engine::ParseJson(text, doc, reason)) return false;
    std::vector<Json::json_pointer> pointers, objects;
    CollectPointers(doc, Json::json_pointer(), pointers);
    for (auto& p : pointers)
        if (doc[p].is_object() && !doc[p].empty()) objects.push_back(p);
    if (objects.empty()) return false;
    Json& object = doc[objects[Pick(random, objects.size())]];
    auto it = object.begin();
    std::advance(it, static_cast<long>(Pick(random, object.size())));
    // Copied because erase destroys the element that the iterator refers to.
    std::string key = it.key();
    if (!duplicate) {
        object.erase(key);
        out = doc.dump(2);
        how = "removed key \"" + key + "\"";
        return true;
    }
    // A Json object cannot hold one key twice, so the copy goes in under a marker name and is
    // renamed in the dumped text: {"a": 1} can end up with both "a": 1 and "a": null.
    const std::string marker = "@@duplicate@@";
    object[marker] = Json::parse(kOtherTypes[Pick(random, std::size(kOtherTypes))]);
    out = doc.dump(2);
    out.replace(out.find("\"" + marker + "\""), marker.size() + 2, "\"" + key + "\"");
    how = "duplicated key \"" + key + "\"";
    return true;
}

Mutation MutateOnce(const std::string& file, const std::string& text, Random& random) {
    // m starts as an untouched copy. A case returns once its edit has worked and otherwise breaks
    // out to the fallback after the switch.
    Mutation m{file, "", text};
    switch (random() % 8) {
        case 0: {
            std::size_t at = Pick(random, text.size());
            if (text.empty()) break;
            m.text[at] = static_cast<char>(random() & 0xFF);
            m.how = "byte " + std::to_string(at) + " changed";
            return m;
        }
        case 1: {
            // Pick stays below the size, so cutting non-empty text loses at least its last byte.
            std::size_t at = Pick(random, text.size());
            m.text = text.substr(0, at);
            m.how = "cut at byte " + std::to_string(at);
            return m;
        }
        case 2: {
            // There is one more position than there are bytes, so garbage can also land after the
            // end.
            std::size_t at = Pick(random, text.size() + 1);
            const char* garbage[] = {"{", "]", "\"", ",", "\\", "\xff", "\x00", "/*", "1e", "[[[[", ":"};
            std::string g(garbage[Pick(random, std::size(garbage))]);
            // Building a string from "\x00" stops at the terminator and gives an empty one, so
            // that entry becomes a single real zero byte here.
            if (g.empty()) g.assign(1, '\0');
            m.text.insert(at, g);
            m.how = "garbage inserted at byte " + std::to_string(at);
            return m;
        }
        case 3: {
            const char* raw = kOtherTypes[Pick(random, std::size(kOtherTypes))];
            if (ReplaceValue(text, random, raw, m.text)) {
                m.how = std::string("a value became ") + raw;
                return m;
            }
            break;
        }
        case 4: {
            const char* raw = kHugeNumbers[Pick(random, std::size(kHugeNumbers))];
            if (ReplaceValue(text, random, raw, m.text)) {
                m.how = std::string("a value became ") + raw;
                return m;
            }
            break;
        }
        case 5: {
            const std::size_t depths[] = {65, 1000, 100000};
            std::size_t depth = depths[Pick(random, std::size(depths))];
            // A depth of 65 gives 65 opening and 65 closing brackets, 130 bytes in all.
            std::string raw = std::string(depth, '[') + std::string(depth, ']');
            if (ReplaceValue(text, random, raw, m.text)) {
                m.how = "a value nested " + std::to_string(depth) + " deep";
                return m;
            }
            break;
        }
        case 6:
        case 7:
            if (EditKeys(text, random, random() % 2 == 0, m.text, m.how)) return m;
            break;
    }
    // Reached when the chosen edit was impossible, as with empty text or text that does not parse.
    // The text is rebuilt from the source, and a brace after a complete document makes it invalid
    // JSON.
    m.text = text + "}";
    m.how = "a closing brace appended";
    return m;
}

}  // namespace

std::vector<Mutation> MutateFiles(const std::vector<std::pair<std::string, std::string>>& files, std::uint64_t seed,
                                  int count) {
    Random random(seed);
    std::vector<Mutation> mutations;
    if (files.empty()) return mutations;
    for (int i = 0; i < count; ++i) {
        const auto& [path, text] = files[Pick(random, files.size())];
        mutations.push_back(MutateOnce(path, text, random));
    }
    return mutations;
}

namespace {

// The child's side: "S <i>" before each check, "F <i> <problem>" for a bad outcome, "D" at the end.
[[noreturn]] void RunChild(const std::vector<Mutation>& mutations, std::size_t from, const InputCheck& check, int fd) {
    auto say = [fd](const std::string& line) {
        std::string out = line + "\n";
        // write may take only part of a line, hence the loop. Nothing is buffered in the process,
        // so an "S" line already sent survives a crash in the check that follows.
        for (std::size_t done = 0; done < out.size();) {
            ssize_t n = ::write(fd, out.data() + done, out.size() - done);
            if (n <= 0) _exit(4);
            done += static_cast<std::size_t>(n);
        }
    };
    for (std::size_t i = from; i < mutations.size(); ++i) {
        say("S " + std::to_string(i));
        std::string problem = check(mutations[i]);
        // A line break ends a message, so one inside the problem would cut the report short.
        for (char& c : problem)
            if (c == '\n') c = ' ';
        if (!problem.empty()) say("F " + std::to_string(i) + " " + problem);
    }
    say("D");
    // _exit skips the exit handlers and stdio flush that the child inherited from the test
    // process.
    _exit(0);
}

std::string DescribeEnd(int status) {
    if (WIFSIGNALED(status)) return "crashed with signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "the process exited with status " + std::to_string(WEXITSTATUS(status)) +
                                  " (a sanitizer report, an abort or an exit)";
    return "the process ended abnormally";
}

}  // namespace

std::vector<HarnessFailure> RunIsolated(const std::vector<Mutation>& mutations, const InputCheck& check,
                                        int secondsEach) {
    std::vector<HarnessFailure> failures;
    std::size_t next = 0;
    while (next < mutations.size()) {
        int fds[2];
        if (::pipe(fds) != 0) return {{next, "cannot make a pipe"}};
        // Output still buffered at the fork would exist in both processes and could be printed
        // twice.
        std::fflush(nullptr);
        pid_t child = ::fork();
        if (child < 0) return {{next, "cannot fork"}};
        if (child == 0) {
            ::close(fds[0]);
            RunChild(mutations, next, check, fds[1]);
        }
        ::close(fds[1]);
        // With the parent's copy of the write end closed, read returns 0 once the child is gone;
        // left open, it would keep the end of the stream from showing.
        std::string pending;
        long started = -1;
        bool done = false, hung = false;
        auto lastStart = std::chrono::steady_clock::now();
        for (;;) {
            pollfd p{fds[0], POLLIN, 0};
            int ready = ::poll(&p, 1, 1000);
            if (ready == 0) {
                // Tested only after a second without data, so a hang is noticed slightly later
                // than the limit.
                if (std::chrono::steady_clock::now() - lastStart > std::chrono::seconds(secondsEach)) {
                    hung = true;
                    ::kill(child, SIGKILL);
                    break;
                }
                continue;
            }
            char buffer[4096];
            ssize_t n = ::read(fds[0], buffer, sizeof(buffer));
            if (n <= 0) break;
            pending.append(buffer, static_cast<std::size_t>(n));
            // A read can stop in the middle of a line, so the unfinished rest waits in pending for
            // the next one.
            for (std::size_t eol; (eol = pending.find('\n')) != std::string::npos; pending.erase(0, eol + 1)) {
                std::string line = pending.substr(0, eol);
                if (line.rfind("S ", 0) == 0) {
                    started = std::stol(line.substr(2));
                    lastStart = std::chrono::steady_clock::now();
                } else if (line.rfind("F ", 0) == 0) {
                    // For "F 20 bad item" the search from position 2 finds the space at 4, giving
                    // index 20 and the problem "bad item".
                    auto space = line.find(' ', 2);
                    failures.push_back({static_cast<std::size_t>(std::stol(line.substr(2, space - 2))),
                                        line.substr(space + 1)});
                } else if (line == "D") {
                    done = true;
                }
            }
        }
        ::close(fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Both signs are needed: a check that called exit(0) would end the child cleanly but
        // without the "D" line.
        if (done && WIFEXITED(status) && WEXITSTATUS(status) == 0) break;
        // A child that died before its first "S" line is charged to the input it was to begin
        // with. Either way next grows, so the loop ends: a crash on 10 restarts at 11.
        std::size_t culprit = started < 0 ? next : static_cast<std::size_t>(started);
        failures.push_back({culprit, hung ? "still running after " + std::to_string(secondsEach) + " s (a hang)"
                                          : DescribeEnd(status)});
        next = culprit + 1;
    }
    return failures;
}

}  // namespace Hostile
