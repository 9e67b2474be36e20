/*
 * Turns the lines of a .song text into a Song and stops with a PatchError when the text breaks a
 * rule. The parser walks the lines once, in order: Statement picks a handler by keyword, and the
 * handlers fill one shared Song. A section line makes its section current, and the chords, melody,
 * as, double and part lines after it write there. Instruments are looked up while a line is read,
 * so they have to be defined first. The form, the chords and the melody lengths are tested once
 * all lines are in.
 */
#include "Song.h"

#include <cmath>
#include <set>

namespace synth {
namespace {

// Tolerance in beats for comparing sums of lengths: thirds and other fractions are not exact in
// binary, so a bar of triplets may miss its meter by a rounding error.
constexpr double EPSILON = 1e-6;
constexpr std::string_view PITCHED_STEPS = "13578abcC-.";
constexpr std::string_view DRUM_STEPS = "xXo-.";

// "q", "e.", "h", "t", "2/3", "1.5": length in beats.
double ParseDuration(std::string_view text) {
    // A dot adds half the length again: "e." is 0.5 * 1.5 = 0.75 beats.
    static constexpr std::pair<char, double> LETTERS[] = {{'w', 4.0}, {'h', 2.0}, {'q', 1.0}, {'e', 0.5}, {'s', 0.25}, {'t', 1.0 / 3.0}};
    if (!text.empty()) {
        for (const auto& [letter, beats] : LETTERS) {
            if (text[0] != letter) continue;
            if (text.size() == 1) return beats;
            if (text.size() == 2 && text[1] == '.') return beats * 1.5;
        }
    }
    // Whatever is not a lone letter or a letter with one dot is left to the number parser,
    // including empty text.
    return PatchText::Number(text, "duration");
}

// Holds the state of one pass over the text. It keeps a reference to the text, which must outlive
// it, and it is meant for a single Run, since the song and the current section are not reset.
class Parser {
public:
    explicit Parser(const PatchText& text) : text(text) {}

    Song Run() {
        for (const PatchLine& line : text.Lines()) {
            try {
                Statement(line);
            } catch (const PatchError& error) {
                // A message that already starts with the text's name is passed on unchanged; the
                // others, raised without a line at hand, are thrown again through Fail so that
                // they name the line. Without this test a location would be added twice.
                if (std::string(error.what()).find(text.Name()) == 0) throw;
                text.Fail(line, error.what());
            }
        }
        // Runs after the last line because the form may name sections that are written further
        // down.
        Check();
        return song;
    }

private:
    const PatchText& text;
    Song song;
    // Points into song.sections and is null until the first section line. Adding a section can
    // move the vector's elements, so SectionLine sets it again after each push_back.
    SongSection* section = nullptr;
    std::set<std::string> melodiesWrittenHere;  // a derived section's first melody line replaces the inherited one

    // Word 0 is the keyword, so index 1 is the first value after it.
    double Word(const PatchLine& line, size_t index) {
        if (line.words.size() <= index) text.Fail(line, "'" + std::string(line.Keyword()) + "' needs a value");
        return PatchText::Number(line.words[index], line.Keyword());
    }
    // An empty value counts as missing and gives the fallback.
    double Param(const PatchLine& line, std::string_view key, double fallback) {
        const std::string_view value = line.Param(key);
        return value.empty() ? fallback : PatchText::Number(value, key);
    }
    // Some callers want only the check and drop the result. The reference points into
    // song.instruments, so it must not be kept across another inst line.
    const SongInstrument& Instrument(const PatchLine& line, const std::string& name) {
        const SongInstrument* instrument = song.FindInstrument(name);
        if (instrument == nullptr) text.Fail(line, "no instrument '" + name + "' (define it with inst first)");
        return *instrument;
    }
    SongSection& CurrentSection(const PatchLine& line) {
        if (section == nullptr) text.Fail(line, "'" + std::string(line.Keyword()) + "' belongs inside a section");
        return *section;
    }

    void Statement(const PatchLine& line) {
        const std::string_view keyword = line.Keyword();
        // Among the song-wide values, meter and steps matter at once: melody lines are checked
        // against the meter read so far, and patterns against the steps read so far, so both
        // belong above them.
        if (keyword == "tempo") song.tempo = Word(line, 1);
        else if (keyword == "meter") song.meter = static_cast<int>(Word(line, 1));
        else if (keyword == "steps") song.steps = static_cast<int>(Word(line, 1));
        else if (keyword == "seed") song.seed = static_cast<uint64_t>(Word(line, 1));
        else if (keyword == "loop") song.loop = line.words.size() > 1 && line.words[1] == "yes";
        else if (keyword == "tail") song.tail = Word(line, 1);
        else if (keyword == "reverb") {
            // These fallbacks apply when the line is there but leaves a key out. A bare reverb
            // line gives a wet level of 0.2, while a song without the line keeps the 0.0 of the
            // Song struct.
            song.reverbWet = Param(line, "wet", 0.2);
            song.reverbSize = Param(line, "size", 0.5);
            song.reverbDamp = Param(line, "damp", 0.5);
            song.reverbWidth = Param(line, "width", 1.0);
        }
        else if (keyword == "echo") {
            song.echoBeats = Param(line, "beats", 0.75);
            song.echoFeedback = Param(line, "feedback", 0.3);
            song.echoDamp = Param(line, "damp", 0.3);
        }
        else if (keyword == "humanize") {
            song.humanizeTime = Param(line, "time", 0.0);
            song.humanizeVelocity = Param(line, "vel", 0.0);
        }
        else if (keyword == "form") song.form.assign(line.words.begin() + 1, line.words.end());
        else if (keyword == "inst") InstrumentLine(line);
        else if (keyword == "part") PartLine(line);
        else if (keyword == "section") SectionLine(line);
        else if (keyword == "chords") ChordsLine(line);
        else if (keyword == "melody") MelodyLine(line);
        else if (keyword == "as") AsLine(line);
        else if (keyword == "double") DoubleLine(line);
        else text.Fail(line, "unknown statement '" + std::string(keyword) + "'");
    }

    void InstrumentLine(const PatchLine& line) {
        // Only the keyword, name and wave count as words; the key=value settings arrive in
        // line.params.
        if (line.words.size() != 3) text.Fail(line, "an instrument is 'inst <name> <wave> key=value ...'");
        if (song.FindInstrument(line.words[1]) != nullptr) text.Fail(line, "instrument '" + line.words[1] + "' twice");
        SongInstrument instrument;
        instrument.name = line.words[1];
        const std::optional<Wave> wave = VoicePatch::ParseWave(line.words[2]);
        if (!wave) text.Fail(line, "unknown wave '" + line.words[2] + "'");
        instrument.spec.wave = *wave;
        for (const auto& [key, value] : line.params) {
            // The level belongs to the mix, so it is taken out here; every other key goes to the
            // voice patch, which reports by its result whether it knows it.
            if (key == "level") instrument.level = PatchText::Number(value, key);
            else if (!instrument.spec.Set(key, value)) text.Fail(line, "unknown setting '" + key + "'");
        }
        song.instruments.push_back(std::move(instrument));
    }

    void PartLine(const PatchLine& line) {
        if (line.words.size() < 2 || line.words.size() > 3) {
            text.Fail(line, "a part is 'part <instrument> [oct=N] [vel=V] <steps>' or 'part <instrument> off'");
        }
        SongPart part;
        part.instrument = line.words[1];
        const SongInstrument& instrument = Instrument(line, part.instrument);
        part.octave = static_cast<int>(Param(line, "oct", 4));
        part.velocity = Param(line, "vel", 1.0);
        // With "off", or with no pattern at all, steps stays empty, which mutes the part. Inside a
        // section this silences a part that the rest of the song plays.
        if (line.words.size() == 3 && line.words[2] != "off") {
            part.steps = line.words[2];
            const std::string_view allowed = VoicePatch::IsDrum(instrument.spec.wave) ? DRUM_STEPS : PITCHED_STEPS;
            for (char c : part.steps) {
                if (allowed.find(c) == std::string_view::npos) {
                    text.Fail(line, std::string("step '") + c + "' is not one of \"" + std::string(allowed) + "\"");
                }
            }
            // With 16 steps a bar, 32 characters make a two-bar pattern and 24 are refused.
            if (part.steps.size() % static_cast<size_t>(song.steps) != 0) {
                text.Fail(line, "a pattern is a whole number of bars of " + std::to_string(song.steps) + " steps");
            }
        }
        // Parts above the first section belong to the whole song; later ones override them for the
        // current section only. A second line for the same instrument replaces the first.
        if (section != nullptr) section->parts[part.instrument] = part;
        else song.parts[part.instrument] = part;
    }

    void SectionLine(const PatchLine& line) {
        if (line.words.size() != 2 && !(line.words.size() == 4 && line.words[2] == "like")) {
            text.Fail(line, "a section is 'section <name>' or 'section <name> like <other>'");
        }
        if (song.FindSection(line.words[1]) != nullptr) text.Fail(line, "section '" + line.words[1] + "' twice");
        SongSection next;
        if (line.words.size() == 4) {
            const SongSection* model = song.FindSection(line.words[3]);
            if (model == nullptr) text.Fail(line, "no section '" + line.words[3] + "' to start from");
            // A full copy: chords, melodies, parts and doubles all carry over. It is made before
            // the push_back below, which may move the section that model points to.
            next = *model;
        }
        // Set after the copy, which brought the model's name along.
        next.name = line.words[1];
        song.sections.push_back(std::move(next));
        section = &song.sections.back();
        // Both records describe the current section only. Clearing them makes the first line of
        // each melody start again at beat 0 and replace what was inherited.
        melodiesWrittenHere.clear();
        runningBeat.clear();
    }

    void ChordsLine(const PatchLine& line) {
        SongSection& target = CurrentSection(line);
        // A chords line replaces the whole progression, whether inherited or written earlier in
        // this section.
        target.bars.clear();
        std::vector<Chord> bar;
        for (size_t i = 1; i < line.words.size(); ++i) {
            const std::string& word = line.words[i];
            // A bar line closes the bar before it, so "Am F | G" gives one bar of two chords and
            // one of a single chord.
            if (word == "|") {
                if (bar.empty()) text.Fail(line, "an empty bar of chords");
                target.bars.push_back(bar);
                bar.clear();
                continue;
            }
            const std::optional<Chord> chord = Pitch::ParseChord(word);
            if (!chord) text.Fail(line, "'" + word + "' is not a chord");
            bar.push_back(*chord);
        }
        // The last bar needs no closing bar line; if it has one, bar is empty here and nothing is
        // added twice.
        if (!bar.empty()) target.bars.push_back(bar);
    }

    void MelodyLine(const PatchLine& line) {
        SongSection& target = CurrentSection(line);
        if (line.words.size() < 2) text.Fail(line, "a melody is 'melody <instrument> note:length ...'");
        const std::string& name = line.words[1];
        Instrument(line, name);
        std::vector<SongNote>& notes = target.melodies[name];
        // True only for the first line of this melody in this section. Further lines skip the
        // reset and continue where the last one stopped.
        if (melodiesWrittenHere.insert(name).second) {
            notes.clear();
            runningBeat[name] = 0.0;
        }
        // Rests leave no note behind, so the position is kept apart from the notes.
        double beat = runningBeat[name];
        // Each line is taken to begin on a bar line.
        double barStart = beat;
        for (size_t i = 2; i < line.words.size(); ++i) {
            const std::string& word = line.words[i];
            if (word == "|") {
                if (std::fabs(beat - barStart - song.meter) > EPSILON) {
                    text.Fail(line, "bar " + std::to_string(static_cast<int>(barStart / song.meter) + 1) + " of " + name +
                                        " lasts " + std::to_string(beat - barStart) + " beats, not " + std::to_string(song.meter));
                }
                barStart = beat;
                continue;
            }
            auto [pitch, length] = PatchText::Pair(word);
            if (length.empty()) text.Fail(line, "'" + word + "' needs a length (C5:q)");
            const double beats = ParseDuration(length);
            if (beats <= 0.0) text.Fail(line, "'" + word + "' has no length");
            if (pitch == "-") {
                // A hold lengthens the last note instead of adding one, so notes can cross bar
                // lines: "C5:h | -:q" is one note of 3 beats.
                if (notes.empty()) text.Fail(line, "'-' holds a note, but none came before");
                notes.back().beats += beats;
            } else if (pitch != "r") {
                const std::optional<int> midi = Pitch::ParseNote(pitch);
                if (!midi) text.Fail(line, "'" + pitch + "' is not a note");
                notes.push_back({beat, beats, *midi});
            }
            beat += beats;
        }
        // A line ends on a bar line, so every bar is checked.
        if (std::fabs(beat - barStart) > EPSILON && std::fabs(beat - barStart - song.meter) > EPSILON) {
            text.Fail(line, "the last bar of " + name + " lasts " + std::to_string(beat - barStart) + " beats, not " +
                                std::to_string(song.meter));
        }
        // Stored only at the end of the line, for the next line of the same melody.
        runningBeat[name] = beat;
    }

    void AsLine(const PatchLine& line) {
        SongSection& target = CurrentSection(line);
        if (line.words.size() != 3) text.Fail(line, "'as <melody> <instrument>' plays a melody on another instrument");
        Instrument(line, line.words[2]);
        target.playAs[line.words[1]] = line.words[2];
    }

    void DoubleLine(const PatchLine& line) {
        SongSection& target = CurrentSection(line);
        if (line.words.size() < 3 || line.words.size() > 4) {
            text.Fail(line, "'double <melody> <instrument> [semitones] [vel=V]' plays a melody twice");
        }
        Instrument(line, line.words[2]);
        SongDouble twin{line.words[1], line.words[2], 0, Param(line, "vel", 1.0)};
        // Negative values transpose down; without the word the double plays at the written pitch.
        if (line.words.size() == 4) twin.semitones = static_cast<int>(PatchText::Number(line.words[3], "semitones"));
        target.doubles.push_back(twin);
    }

    void Check() {
        if (song.tempo <= 0.0 || song.meter <= 0 || song.steps <= 0) throw PatchError(text.Name() + ": tempo, meter and steps must be positive");
        if (song.form.empty()) throw PatchError(text.Name() + ": no form");
        for (const std::string& name : song.form) {
            if (song.FindSection(name) == nullptr) throw PatchError(text.Name() + ": the form names an unknown section '" + name + "'");
        }
        for (const SongSection& s : song.sections) {
            if (s.bars.empty()) throw PatchError(text.Name() + ": section " + s.name + " has no chords");
            // In beats: 4 bars in a meter of 4 give 16.
            const double length = static_cast<double>(s.bars.size() * static_cast<size_t>(song.meter));
            for (const auto& [name, notes] : s.melodies) {
                if (notes.empty()) continue;
                // Notes are appended in rising order of beat, so the last one tells where the
                // melody ends. Rests after it are not counted.
                const double end = notes.back().beat + notes.back().beats;
                if (end > length + EPSILON) {
                    throw PatchError(text.Name() + ": the melody of " + name + " in section " + s.name + " runs past its " +
                                     std::to_string(s.bars.size()) + " bars of chords");
                }
            }
        }
    }

    // Beat reached by each melody of the current section, by instrument name.
    std::map<std::string, double> runningBeat;
};

}  // namespace

// Returns null for an unknown name. The pointer is good only as long as the instruments vector is
// left alone, and the renderer uses it as a key.
const SongInstrument* Song::FindInstrument(const std::string& name) const {
    for (const SongInstrument& instrument : instruments) {
        if (instrument.name == name) return &instrument;
    }
    return nullptr;
}

const SongSection* Song::FindSection(const std::string& name) const {
    for (const SongSection& s : sections) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

// A section counts each time the form names it: A B A with 4 and 2 bars gives 10.
int Song::BarsInForm() const {
    int bars = 0;
    for (const std::string& name : form) {
        if (const SongSection* s = FindSection(name)) bars += static_cast<int>(s->bars.size());
    }
    return bars;
}

Song Song::Parse(const PatchText& text) { return Parser(text).Run(); }

}  // namespace synth
