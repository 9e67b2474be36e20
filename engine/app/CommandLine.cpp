/*
 * Turns the command line into a CommandLine value holding the options, log level, help flag and
 * error text. The argc/argv form of Parse copies the arguments into strings and hands them to the
 * vector form, which walks them once from left to right. Bad input is reported through the error
 * field, and the first error ends the walk, so options read before it stay set.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <cstdint>

namespace engine {
namespace {

// Succeeds only if the whole text is one number that fits T: "12" passes, while "12x" stops short
// of the end and a too large number sets ec. "12x" still writes 12 to out, so use out only after
// true.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc{} && ptr == end;
}

}  // namespace

// Written by hand, apart from the chain of flags in Parse, so a new flag has to be added in both
// places.
std::string CommandLine::Usage() {
    return "Usage: plinkory [options]\n"
           "  --headless         run without a window (dummy video and audio, fixed 1/60 s step)\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  save the last frame as PNG\n"
           "  --data-dir DIR     folder for settings, saves and the log (created if missing)\n"
           "  --assets DIR       assets folder\n"
           "  --log LEVEL        debug, info, warning, error, exception or none\n"
           "  --seed N           seed the random source\n"
           "  --help             show this text\n";
}

CommandLine CommandLine::Parse(int argc, char** argv) {
    std::vector<std::string> args;
    // Starts at 1 to skip the program name; a null entry becomes an empty string, since building a
    // std::string from null is undefined.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] != nullptr ? argv[i] : "");
    return Parse(args);
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    for (size_t i = 0; i < args.size() && cl.error.empty(); ++i) {
        std::string flag = args[i];
        std::string value;
        bool inlineValue = false;
        if (flag.rfind("--", 0) == 0) {
            // Splits at the first '=' only, so "--data-dir=a=b" gives the value "a=b".
            if (size_t eq = flag.find('='); eq != std::string::npos) {
                value = flag.substr(eq + 1);
                flag.resize(eq);
                inlineValue = true;
            }
        }
        auto needValue = [&]() -> bool {
            if (inlineValue) return true;
            if (i + 1 >= args.size()) {
                cl.error = flag + " needs a value";
                return false;
            }
            // Moves the loop's own index, so the value is not read again as a flag.
            value = args[++i];
            return true;
        };
        auto noValue = [&]() -> bool {
            if (inlineValue) cl.error = flag + " takes no value";
            return !inlineValue;
        };

        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after help, so a later bad flag can still set an error beside it.
            if (noValue()) cl.help = true;
        } else if (flag == "--headless") {
            if (noValue()) cl.options.headless = true;
        } else if (flag == "--frames") {
            if (!needValue()) break;
            int frames = 0;
            // Zero is accepted; "-1" parses but is refused, so running without a limit comes only
            // from leaving the flag out.
            if (!ParseNumber(value, frames) || frames < 0) {
                cl.error = "--frames: not a frame count: '" + value + "'";
            } else {
                cl.options.frames = frames;
            }
        } else if (flag == "--screenshot") {
            if (!needValue()) break;
            if (value.empty()) {
                cl.error = "--screenshot: empty file name";
            } else {
                cl.options.screenshotPath = value;
            }
        } else if (flag == "--data-dir") {
            if (!needValue()) break;
            if (value.empty()) {
                cl.error = "--data-dir: empty folder name";
            } else {
                cl.options.dataDir = value;
            }
        } else if (flag == "--assets") {
            if (!needValue()) break;
            if (value.empty()) {
                cl.error = "--assets: empty folder name";
            } else {
                cl.options.assetsDir = value;
            }
        } else if (flag == "--log") {
            if (!needValue()) break;
            if (!Log::ParseLevel(value, cl.logLevel)) cl.error = "--log: unknown level '" + value + "'";
        } else if (flag == "--seed") {
            if (!needValue()) break;
            uint64_t seed = 0;
            if (!ParseNumber(value, seed)) {
                cl.error = "--seed: not a number: '" + value + "'";
            } else {
                cl.options.seed = seed;
            }
        } else {
            // Quotes the argument as given, including any "=value" part cut from flag.
            cl.error = "unknown option '" + args[i] + "'";
        }
    }
    return cl;
}

}  // namespace engine
