// The exploration music: a calm piece in A minor for flute, vibraphone, warm pad, bass and light drums.
#include "ExploreTheme.h"

#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace corridane {

namespace {

constexpr int kTempo = 84;
constexpr std::uint32_t kEighth = kTicksPerQuarter / 2;
constexpr std::uint32_t kBar = 8 * kEighth;

// General MIDI programs (numbered from 0) and channels.
constexpr int kFlute = 73;
constexpr int kVibraphone = 11;
constexpr int kWarmPad = 89;
constexpr int kFingeredBass = 33;
constexpr int kMelodyChannel = 0;
constexpr int kEchoChannel = 1;
constexpr int kPadChannel = 2;
constexpr int kBassChannel = 3;
constexpr int kDrumChannel = 9;

// General MIDI drum notes.
constexpr int kKick = 36;
constexpr int kSideStick = 37;
constexpr int kClosedHat = 42;
constexpr int kShaker = 70;

constexpr int kVolume = 7;
constexpr int kReverb = 91;

// A chord of the progression: the bass root and the pad's three notes.
struct Chord {
    int root;
    std::array<int, 3> pad;
};

constexpr Chord kAm{45, {57, 60, 64}};
constexpr Chord kF{41, {57, 60, 65}};
constexpr Chord kC{48, {55, 60, 64}};
constexpr Chord kG{43, {55, 59, 62}};
constexpr Chord kDm{50, {57, 62, 65}};
constexpr Chord kE{40, {56, 59, 64}};
constexpr Chord kEm{40, {55, 59, 64}};

// Section A, section B, section A again: one chord a bar.
const std::array<Chord, 24> kProgression{kAm, kF, kC, kG, kAm, kF, kDm, kE, kF,  kG, kEm, kAm,
                                         kDm, kG, kC, kE, kAm, kF, kC,  kG, kAm, kF, kDm, kE};

// The tunes, written as note name and octave with a length in eighths; R is a rest. Eight eighths a bar.
constexpr std::string_view kTuneA =
    "A4:2 C5:2 E5:3 D5:1 | C5:2 A4:2 F4:4 | G4:2 C5:2 E5:2 G5:2 | F5:3 E5:1 D5:4 | "
    "E5:2 C5:2 A4:3 B4:1 | C5:2 D5:2 C5:2 A4:2 | F5:3 E5:1 D5:2 A4:2 | B4:2 G#4:2 E4:4";
constexpr std::string_view kTuneB =
    "A5:4 G5:2 F5:2 | D5:4 B4:2 G4:2 | E5:2 G5:2 B5:2 G5:2 | A5:6 R:2 | "
    "F5:2 E5:2 D5:2 F5:2 | G5:3 F5:1 D5:4 | E5:2 C5:2 G4:2 C5:2 | B4:6 R:2";

struct TuneNote {
    int note;  // -1 for a rest
    std::uint32_t eighths;
};

int ParsePitch(std::string_view name)
{
    static constexpr std::string_view kLetters = "C D EF G A B";
    const auto letter = kLetters.find(name.at(0));
    if (letter == std::string_view::npos || name.size() < 2) throw std::invalid_argument("bad note name");
    int pitch = static_cast<int>(letter);
    std::size_t at = 1;
    if (name[at] == '#') {
        ++pitch;
        ++at;
    }
    const int octave = name.at(at) - '0';
    return 12 * (octave + 1) + pitch;
}

std::vector<TuneNote> ParseTune(std::string_view text)
{
    std::vector<TuneNote> tune;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        const auto colon = word.find(':');
        const std::string name = word.substr(0, colon);
        const auto eighths = static_cast<std::uint32_t>(std::stoi(word.substr(colon + 1)));
        tune.push_back({name == "R" ? -1 : ParsePitch(name), eighths});
    }
    return tune;
}

// Plays the tune from tick; returns the tick after its last note.
std::uint32_t PlayTune(MidiFile& midi, int track, int channel, std::uint32_t tick, std::string_view text, int transpose,
                       int velocity)
{
    for (const TuneNote& note : ParseTune(text)) {
        const std::uint32_t length = note.eighths * kEighth;
        // Slightly detached, as a breath between the notes.
        if (note.note >= 0) midi.AddNote(track, tick, length - kEighth / 8, channel, note.note + transpose, velocity);
        tick += length;
    }
    return tick;
}

void SetUpChannel(MidiFile& midi, int track, int channel, int program, int volume)
{
    midi.SetProgram(track, 0, channel, program);
    midi.SetController(track, 0, channel, kVolume, volume);
    midi.SetController(track, 0, channel, kReverb, 60);
}

void WriteMelody(MidiFile& midi, int track, int echoTrack)
{
    std::uint32_t tick = PlayTune(midi, track, kMelodyChannel, 0, kTuneA, 0, 80);
    tick = PlayTune(midi, track, kMelodyChannel, tick, kTuneB, 0, 84);
    // The return of section A: the flute again, with the vibraphone an octave below.
    PlayTune(midi, echoTrack, kEchoChannel, tick, kTuneA, -12, 60);
    PlayTune(midi, track, kMelodyChannel, tick, kTuneA, 0, 76);
}

void WritePadAndBass(MidiFile& midi, int padTrack, int bassTrack)
{
    for (std::size_t bar = 0; bar < kProgression.size(); ++bar) {
        const Chord& chord = kProgression[bar];
        const auto start = static_cast<std::uint32_t>(bar) * kBar;
        for (const int note : chord.pad) midi.AddNote(padTrack, start, kBar, kPadChannel, note, 48);
        // Root held, a pickup, the fifth, and the root again.
        const std::array<TuneNote, 4> line{{{chord.root, 3}, {chord.root, 1}, {chord.root + 7, 2}, {chord.root, 2}}};
        std::uint32_t tick = start;
        for (const TuneNote& note : line) {
            midi.AddNote(bassTrack, tick, note.eighths * kEighth - kEighth / 4, kBassChannel, note.note, 70);
            tick += note.eighths * kEighth;
        }
    }
}

// Hi-hat eighths throughout; kick and side stick join from section B; a shaker in the last section.
void WriteDrums(MidiFile& midi, int track)
{
    for (std::size_t bar = 0; bar < kProgression.size(); ++bar) {
        const auto start = static_cast<std::uint32_t>(bar) * kBar;
        const bool full = bar >= 8;
        for (std::uint32_t eighth = 0; eighth < 8; ++eighth) {
            const std::uint32_t tick = start + eighth * kEighth;
            midi.AddNote(track, tick, kEighth / 2, kDrumChannel, kClosedHat, eighth % 2 == 0 ? 42 : 26);
            if (bar >= 16 && eighth % 2 == 1) midi.AddNote(track, tick, kEighth / 2, kDrumChannel, kShaker, 30);
        }
        if (!full) continue;
        midi.AddNote(track, start, kEighth, kDrumChannel, kKick, 58);
        midi.AddNote(track, start + 4 * kEighth, kEighth, kDrumChannel, kKick, 50);
        midi.AddNote(track, start + 2 * kEighth, kEighth, kDrumChannel, kSideStick, 36);
        midi.AddNote(track, start + 6 * kEighth, kEighth, kDrumChannel, kSideStick, 36);
    }
}

}  // namespace

MidiFile ComposeExploreTheme()
{
    MidiFile midi;
    const int conductor = midi.AddTrack("Explore");
    midi.SetTempo(conductor, 0, kTempo);
    midi.SetTimeSignature(conductor, 0, 4, 4);
    const int melody = midi.AddTrack("Flute");
    const int echo = midi.AddTrack("Vibraphone");
    const int pad = midi.AddTrack("Pad");
    const int bass = midi.AddTrack("Bass");
    const int drums = midi.AddTrack("Drums");
    SetUpChannel(midi, melody, kMelodyChannel, kFlute, 100);
    SetUpChannel(midi, echo, kEchoChannel, kVibraphone, 80);
    SetUpChannel(midi, pad, kPadChannel, kWarmPad, 70);
    SetUpChannel(midi, bass, kBassChannel, kFingeredBass, 95);
    midi.SetController(drums, 0, kDrumChannel, kVolume, 80);
    WriteMelody(midi, melody, echo);
    WritePadAndBass(midi, pad, bass);
    WriteDrums(midi, drums);
    const auto end = static_cast<std::uint32_t>(kProgression.size()) * kBar;
    for (const int track : {conductor, melody, echo, pad, bass, drums}) midi.EndTrack(track, end);
    return midi;
}

}  // namespace corridane
