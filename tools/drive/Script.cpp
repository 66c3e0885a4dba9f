/*
 * Turns each line of a script into a call on the driver. runScript reads a line, parse takes its
 * words through Words and returns a Command that already holds its arguments, and the command runs
 * only once no words are left over. A malformed line therefore does nothing to the device, though
 * the lines before it have already taken effect. Both kinds of error travel as a thrown
 * ScriptError, which runScript catches and returns with the line's number and text.
 */
#include "drive/Script.h"

#include "drive/Monkey.h"

#include "audio/Output.h"
#include "base/Log.h"
#include "device/Plugins.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "render/TexturesAhead.h"

#include <charconv>
#include <sstream>

namespace drive {

using namespace engine;

namespace {

// For a line that cannot be understood, thrown before its command runs. Being noreturn, it can end
// parse and parseAwait without a value to return.
[[noreturn]] void reject(std::string why) {
    throw ScriptError{ScriptError::Kind::BadLine, std::move(why)};
}

// For a command that was understood but did not succeed; the kind tells it apart from reject.
void require(bool succeeded, std::string why) {
    if (!succeeded)
        throw ScriptError{ScriptError::Kind::Failed, std::move(why)};
}

/// The words of one line, read from left to right.
class Words {
public:
    explicit Words(const std::string& line) : stream(line) {}

    // Skips blanks as a side effect. A "#" ends the line only where a word would begin, so "a#b"
    // is still one word.
    bool atEnd() { return (stream >> std::ws).eof() || stream.peek() == '#'; }

    std::string word() {
        if (atEnd())
            reject("an argument is missing");
        std::string text;
        stream >> text;
        return text;
    }

    /// Takes a "#" too, which JSON may hold.
    std::string rest() {
        // Goes round atEnd, so an empty remainder gives an empty string where word() would reject
        // the line.
        std::string text;
        std::getline(stream >> std::ws, text);
        return text;
    }

    template <class Number = float>
    Number number() {
        const std::string text = word();
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word must be used up: "1.5" read as an int stops at the point and is rejected.
        // For floats, from_chars accepts "nan" and "inf", which isfinite turns away.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            reject(fmt::format("\"{}\" is not a number", text));
        return value;
    }

    // Both bounds are allowed. A day is 86,400 s, or 5,184,000 frames at 60 a second, which fits
    // the int that the simulator counts frames in.
    Seconds seconds() {
        const Seconds time(number());
        if (time < 0s || time > 24h)
            reject("the time is out of range");
        return time;
    }

    /// True for the first word, false for the second.
    bool either(std::string_view yes, std::string_view no) {
        const std::string text = word();
        if (text != yes && text != no)
            reject(fmt::format("expected {} or {}", yes, no));
        return text == yes;
    }

    Vec2 point() { return {number(), number()}; }
    // This and limit() read optional arguments, so they must come last on a line: only the end of
    // the line or a comment means that the argument was left out.
    int finger() { return atEnd() ? 0 : number<int>(); }
    Seconds limit() { return atEnd() ? Simulator::defaultLimit : seconds(); }

private:
    std::istringstream stream;
};

// Called when a command runs, not while it is parsed, so the path is looked up in the tree as it
// is at that moment.
Node& nodeAt(const std::string& path) {
    Node* node = Driver::nodeAt(path);
    require(node, "there is no such node");
    return *node;
}

void printNode(const std::string& path) {
    const Node& node = nodeAt(path);
    trace("node", "{} class={} x={} y={} scale={} rotation={} opacity={} visible={} children={}", path,
          className(typeid(node)), node.position().x, node.position().y, node.scale(), node.rotation(), node.opacity(),
          node.isVisible() ? 1 : 0, node.children().size());
}

void printStats() {
    const Simulator::Census census = Simulator::census();
    const audio::Stats sound = audio::stats();
    // The bytes leave out what TexturesAhead holds, as the census does for the count, so both
    // figures cover the same textures.
    trace("stats",
          "nodes={} textures={} texture-bytes={} sounds={} channels={} open-files={} descriptors={} draw-calls={} "
          "music-volume={}",
          census.nodes, census.textures, Texture::usage().bytes - TexturesAhead::held().bytes, census.sounds,
          sound.channels, sound.openFiles, census.descriptors, Renderer::instance().drawCalls(), sound.musicVolume);
}

void saveShot(Driver& driver, const std::string& file, float scale) {
    const Picture picture = driver.picture();
    require(scale < 1 ? picture.reduced(scale).savePng(file) : picture.savePng(file), "cannot write the file");
}

using Command = std::function<void()>;

// The limit is copied into the command, since this function's locals are gone when it runs. A
// false result then becomes a Failed error.
Command parseAwait(Driver& driver, Words& words) {
    const std::string what = words.word();
    const Seconds limit = words.limit();
    if (what == "page")
        return [=, &driver] { require(driver.awaitPage(limit), "no page entered"); };
    if (what == "rest")
        return [=, &driver] { require(driver.awaitRest(limit), "no page came to rest"); };
    if (what == "network")
        return [=, &driver] { require(driver.awaitNetwork(limit), "the network is still busy"); };
    reject("expected page, rest or network");
}

Command parseShot(Driver& driver, Words& words) {
    const std::string file = words.word();
    const float scale = words.atEnd() ? 1 : words.number();
    if (scale <= 0 || scale > 1)
        reject("the scale must be above 0 and at most 1");
    return [=, &driver] { saveShot(driver, file, scale); };
}

/// Braces, unlike a call's parentheses, read the words from left to right.
template <class... Values>
Command bound(auto function, std::tuple<Values...> values) {
    // The tuple is copied into the command, and apply passes its first value as the object when
    // the function is a member: "move 10 20 1" becomes self->move({10, 20}, 1). Default arguments
    // do not work through a member pointer, so every value has to be given. Whatever the function
    // returns is dropped; commands whose result matters use require in a lambda.
    return [=] { std::apply(function, values); };
}

// All words must be read here and not when the command runs, or runScript would find them left
// over and reject the line. Captures such as "limit = words.limit()" keep to this, as they are
// evaluated when the lambda is made.
Command parse(Driver& driver, Words& words) {
    using std::tuple;
    const std::string name = words.word();
    Driver* const self = &driver;

    if (name == "wait")
        return bound(&Driver::wait, tuple{self, words.seconds()});
    if (name == "await")
        return parseAwait(driver, words);
    if (name == "mark")
        return [self] { self->trace.mark(); };

    if (name == "down")
        return bound(&Driver::down, tuple{self, words.point(), words.finger()});
    if (name == "move")
        return bound(&Driver::move, tuple{self, words.point(), words.finger()});
    if (name == "up")
        return bound(&Driver::up, tuple{self, words.finger()});
    if (name == "cancel")
        return bound(&Driver::cancel, tuple{self, words.finger()});
    if (name == "swipe")
        return bound(&Driver::swipe, tuple{self, words.point(), words.point(), words.seconds()});
    // A lambda, because tap is overloaded and its bare address would be ambiguous.
    if (name == "tap")
        return [self, point = words.point()] { self->tap(point); };
    if (name == "tap-node")
        return [self, path = words.word()] { self->tap(nodeAt(path)); };
    if (name == "press")
        return [self, node = words.word()] { require(self->press(node), "there is no such node"); };
    if (name == "read-on")
        return [self, limit = words.limit()] { require(self->readOn(limit), "no page entered"); };
    if (name == "read-back")
        return [self, limit = words.limit()] { require(self->readBack(limit), "no page entered"); };
    if (name == "monkey") {
        // Read in a statement of its own because captures are initialised in an unspecified order,
        // and the seed must be taken before the time.
        const auto seed = words.number<std::uint32_t>();
        return [self, seed, time = words.seconds()] {
            Monkey monkey(*self, seed);
            monkey.play(time);
            monkey.settle();
        };
    }
    if (name == "tilt")
        return bound(&Driver::tilt, tuple{self, words.point()});

    if (name == "background")
        return [self] { self->background(); };
    if (name == "foreground")
        return [self] { self->foreground(); };
    if (name == "lose-context")
        return [self] { require(self->loseContext(), "there is no new GL context"); };
    if (name == "dismiss")
        return bound(&Driver::dismissAlert, tuple{self, words.number<int>()});
    // The rest has to come last: it takes everything up to the end of the line, "#" included.
    if (name == "push")
        return bound(&push::deliver, tuple{words.either("active", "inactive"), words.word(), words.rest()});

    if (name == "draw")
        return bound(&Driver::drawEveryFrame, tuple{self, words.either("on", "off")});
    if (name == "shot")
        return parseShot(driver, words);
    if (name == "node")
        return [path = words.word()] { printNode(path); };
    if (name == "stats")
        return printStats;
    reject("unknown command");
}

} // namespace

std::optional<ScriptError> runScript(Driver& driver, std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        Words words(line);
        // Blank and comment lines still count, so the number in a message is the line's place in
        // the script.
        if (words.atEnd())
            continue;
        try {
            const Command command = parse(driver, words);
            if (!words.atEnd())
                reject("too many arguments");
            // Runs before the next line is read, so a script that is piped in takes effect line by
            // line. It stays inside the try so that a failed command is reported like a bad line.
            command();
        } catch (const ScriptError& error) {
            return ScriptError{error.kind, fmt::format("line {}: {}: {}", number, line, error.message)};
        }
    }
    return std::nullopt;
}

} // namespace drive
