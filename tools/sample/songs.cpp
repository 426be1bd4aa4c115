// The music: in each tune a melody, its accompaniment and a bass, bar against bar.
#include "gamebuilder/tune.h"
#include "sample/contents.h"
#include "sample/ids.h"

namespace quendral::sample {
namespace {

// General MIDI programs.
enum Instrument {
    // The values count from 0, as the program number in a MIDI message does, while printed General
    // MIDI lists count from 1: the music box is 11 there and 10 here. Take one off a number looked
    // up in such a list.
    MusicBox = 10,
    Guitar = 24,
    Bass = 32,
    Cello = 42,
    Pizzicato = 45,
    Harp = 46,
    Strings = 48,
    Trumpet = 56,
    Oboe = 68,
    Flute = 73
};

// A bar holds six units, and a note without a colon lasts one: "G5:3 E5 C5:2" is 3 + 1 + 2. All
// three voices have eight bars, 48 units, so a change to the length of one needs the same change
// in the others.
Tune lantern() {
    return {5,
            {{MusicBox,
              "E5:4 A5:2 | G5:3 E5 C5:2 | F5:4 A5:2 | E5:6 | "
              "D5:3 E5 F5:2 | E5:2 C5:2 A4:2 | B4:2 E5:2 G#4:2 | A4:6"},
             {Harp,
              "A3 C4 E4 A4 E4 C4 | G3 C4 E4 G4 E4 C4 | A3 C4 F4 A4 F4 C4 | G3 C4 E4 G4 E4 C4 | "
              "A3 D4 F4 A4 F4 D4 | A3 C4 E4 A4 E4 C4 | G#3 B3 E4 G#4 E4 B3 | A3 C4 E4 A4:3"},
             {Cello, "A2:6 | C3:6 | F2:6 | C3:6 | D3:6 | A2:6 | E2:6 | A2:6"}}};
}

// Eight units to the bar. A rest is a dash with a length like a note's, so "D5:6 -:2" still fills
// its bar while the guitar and bass play on beneath it.
Tune village() {
    return {4,
            {{Flute,
              "G4:2 C5:2 E5:3 D5 | C5:2 A4:2 F4:2 A4:2 | G4:2 C5 D5 E5:2 G5:2 | D5:6 -:2 | "
              "E5:2 G5:2 A5:3 G5 | F5:2 E5 D5 C5:2 A4:2 | G4:2 B4 C5 D5:2 B4:2 | C5:6 -:2"},
             {Guitar,
              "C4 G4 E4 G4 C4 G4 E4 G4 | C4 A4 F4 A4 C4 A4 F4 A4 | C4 G4 E4 G4 C4 G4 E4 G4 | "
              "B3 G4 D4 G4 B3 G4 D4 G4 | C4 A4 E4 A4 C4 A4 E4 A4 | C4 A4 F4 A4 C4 A4 F4 A4 | "
              "B3 G4 D4 G4 B3 G4 F4 G4 | C4 G4 E4 G4 C4:4"},
             {Bass,
              "C3:4 G2:4 | F2:4 A2:4 | C3:4 E2:4 | G2:4 B2:4 | "
              "A2:4 E2:4 | F2:4 A2:4 | G2:4 G2:4 | C3:8"}}};
}

// Six units to the bar again. The lone dash that ends the melody is a rest of one unit, which
// brings "D5:5 -" up to six.
Tune field() {
    return {4,
            {{Oboe,
              "D5:2 A4 D5:2 E5 | F#5:2 E5 D5:3 | E5:2 C5 G4:2 C5 | E5:3 G5:3 | "
              "B5:2 A5 G5:2 D5 | F#5:2 G5 A5:3 | G5 F#5 E5 C5:2 E5 | D5:5 -"},
             {Strings, "F#4:6 | A4:6 | G4:6 | E4:6 | G4:6 | F#4:6 | E4:6 | F#4:6"},
             {Pizzicato,
              "D3:2 A3 D3:2 A3 | D3:2 A3 D3:2 A3 | C3:2 G3 C3:2 G3 | C3:2 G3 C3:2 G3 | "
              "G2:2 D3 G2:2 D3 | D3:2 A3 D3:2 A3 | C3:2 G3 C3:2 G3 | D3:2 A2 D3:3"}}};
}

// Half as long as the village tune in bars: four of eight units. The melody rests for two units at
// the start of the first three, leaving the harp and cello to sound the harmony first.
Tune cave() {
    return {7,
            {{MusicBox, "-:2 B5 G5 F#5:4 | -:2 C6 G5 E5:4 | -:2 A5 E5 C5:2 E5:2 | D#5:4 B4:4"},
             {Harp,
              "E3 B3 E4 B3 G4 B3 E4 B3 | E3 C4 E4 C4 G4 C4 E4 C4 | "
              "E3 A3 E4 A3 C4 A3 E4 A3 | F#3 B3 D#4 B3 F#4 B3 D#4 B3"},
             {Cello, "E2:8 | C2:8 | A2:8 | B2:8"}}};
}

// Flats are written with b and sharps with #, after the letter and before the octave. In the last
// bar the bass leaves its octave pattern and climbs A1 B1 C#2 E2, which leads towards the D of the
// opening bar.
Tune battle() {
    return {
        3,
        {{Trumpet,
          "D5:2 - D5 F5 E5 D5 A4 | Bb4:3 D5 F5:4 | E5:2 - E5 G5 F5 E5 C5 | C#5:3 E5 A5:4 | "
          "A5:2 F5 A5 D6:2 A5:2 | Bb5:2 A5 G5 F5:2 D5:2 | G5 F5 E5 D5 E5:2 G5:2 | A5:4 C#5:2 E5:2"},
         {Strings, "F4:8 | F4:8 | G4:8 | E4:8 | F4:8 | F4:8 | G4:8 | E4:8"},
         {Bass,
          "D2 D2 D3 D2 D2 D3 D2 D3 | Bb1 Bb1 Bb2 Bb1 Bb1 Bb2 Bb1 Bb2 | C2 C2 C3 C2 C2 C3 C2 C3 | "
          "A1 A1 A2 A1 A1 A2 A1 A2 | D2 D2 D3 D2 D2 D3 D2 D3 | Bb1 Bb1 Bb2 Bb1 Bb1 Bb2 Bb1 Bb2 | "
          "G1 G1 G2 G1 C2 C3 C2 C3 | A1 A1 A2 A1 A1 B1 C#2 E2"}}};
}

// The three voices stop together: each ends on six units of sound and two of rest.
Tune victory() {
    return {
        3,
        {{Trumpet, "D5 F#5 A5:2 G5 B5 D6:2 | C#6 B5 A5 E5 A5:4 | B5:2 G5:2 E5:2 C#6:2 | D6:6 -:2"},
         {Strings, "F#4:4 G4:4 | E4:8 | G4:4 A4:4 | F#4:6 -:2"},
         {Bass, "D3:4 G2:4 | A2:4 C#3:4 | G2:4 A2:4 | D3:6 -:2"}}};
}

}  // namespace

void add_songs(Game& game) {
    // The number is the id by which scripts ask for a song, as PlaySong does with song::Village;
    // the name is only a label and need not match it.
    const auto add = [&](int number, std::string name, const Tune& tune) {
        game.songs[number] = {std::move(name), ".bam", bam_song(tune)};
    };
    add(song::Lantern, "Lantern", lantern());
    add(song::Village, "Emberwick", village());
    add(song::Field, "Mirror Lake", field());
    add(song::Cave, "Gloam Hollow", cave());
    add(song::Battle, "Battle", battle());
    add(song::Victory, "Victory", victory());
}

}  // namespace quendral::sample
