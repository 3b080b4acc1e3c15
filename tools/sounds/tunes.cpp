#include "tunes.hpp"

namespace stapelwerk::sounds {
namespace {

constexpr double tuneLoudness = -20.0;
constexpr double jingleLoudness = -18.5;

// A music-box waltz in F. Eight bars ask, eight answer, and eight wander off to D minor and back.
//   A   F  Am Bb F   Gm  Dm G7 C7
//   A'  F  F7 Bb Bbm F/C C7 F  F
//   B   Dm Am Bb F   Gm  A7 Dm C7
Tune menu() {
    const Line melody{musicBox, 1.0, 0.05, R"(
        C5:2 F5:2 A5:2 | C6:3 A5 E5:2   | D5:2 F5:2 Bb5:2 | A5:4 F5:2       |
        G5:3 A5 Bb5:2  | A5:2 F5:2 D5:2 | F5:3 E5 D5 F5   | G5:4 E5 D5      |

        C5:2 F5:2 A5:2 | C6:3 A5 Eb5:2  | D5:2 F5:2 D6:2  | Db6:4 Bb5:2     |
        A5:3 C6 A5 F5  | G5:3 A5 G5 E5  | F5:6            | -:4 F5 G5       |

        A5:4 D6:2      | C6:2 A5 G5 E5:2 | F5:4 Bb5:2     | A5:2 G5 F5 C5:2 |
        D5:2 G5:2 Bb5:2 | A5:3 G5 E5 C#5 | D5:2 F5:2 A5:2 | G5:4 E5:2       |)"};

    // The "pah-pah" of the waltz, which loosens into broken chords for B.
    const Line chords{marimba, 0.3, -0.45, R"(
        -:2 A3+F4:2 C4+F4:2   | -:2 A3+E4:2 C4+E4:2   | -:2 Bb3+F4:2 D4+F4:2 |
        -:2 A3+F4:2 C4+F4:2   | -:2 Bb3+G4:2 D4+G4:2  | -:2 A3+F4:2 D4+F4:2  |
        -:2 B3+F4:2 D4+F4:2   | -:2 Bb3+E4:2 C4+E4:2  |

        -:2 A3+F4:2 C4+F4:2   | -:2 A3+Eb4:2 C4+Eb4:2 | -:2 Bb3+F4:2 D4+F4:2 |
        -:2 Bb3+F4:2 Db4+F4:2 | -:2 A3+F4:2 C4+F4:2   | -:2 Bb3+E4:2 C4+E4:2 |
        -:2 A3+F4:2 C4+F4:2   | C5 A4 F4 C4 A3:2      |

        - A3 D4 F4 A4:2       | - A3 C4 E4 A4:2       | - Bb3 D4 F4 Bb4:2    |
        - A3 C4 F4 A4:2       | - Bb3 D4 G4 D4:2      | - A3 C#4 E4 G4:2     |
        - A3 D4 F4 A4:2       | - C4 E4 G4 Bb4:2      |)"};

    const Line harmony{pad, 0.13, 0.3, R"(
        A3+C4+F4:6  | A3+C4+E4:6  | Bb3+D4+F4:6 | A3+C4+F4:6   |
        Bb3+D4+G4:6 | A3+D4+F4:6  | B3+D4+F4:6  | Bb3+E4+G4:6  |

        A3+C4+F4:6  | A3+C4+Eb4:6 | Bb3+D4+F4:6 | Bb3+Db4+F4:6 |
        A3+C4+F4:6  | G3+Bb3+E4:6 | A3+C4+F4:6  | A3+C4+F4:6   |

        D4+F4+A4:6  | C4+E4+A4:6  | D4+F4+Bb4:6 | C4+F4+A4:6   |
        D4+G4+Bb4:6 | C#4+G4+A4:6 | D4+F4+A4:6  | Bb3+E4+G4:6  |)"};

    const Line bass{pluckedBass, 0.7, 0.0, R"(
        F2:6 | A2:6      | Bb2:6 | F2:4 A2:2 | G2:6       | D3:6 | G2:4 B2:2 | C3:4 G2:2 |
        F2:6 | A2:6      | Bb2:6 | Bb2:6     | C3:6       | C3:4 G2:2 | F2:6 | F3:4 E3:2 |
        D3:6 | A2:4 C3:2 | Bb2:6 | F2:4 A2:2 | G2:4 Bb2:2 | A2:6 | D3:6      | C3:4 E2:2 |)"};

    return {.name = "menu",
            .ending = Ending::loop,
            .bars = 24,
            .stepsPerBar = 6,
            .stepsPerMinute = 216,
            .swing = 0.0,
            .loudness = tuneLoudness,
            .lines = {melody, chords, harmony, bass}};
}

// A slow, swung stroll in C, with gaps to think in. The marimba leads A and the music box answers;
// in B they change places.
//   A  Cmaj7 Am7 Dm7 G     Em7   Am7     Dm7-G7 C
//   B  Fmaj7 Em7 Dm7 Cmaj7 Fmaj7 Em7-Am7 D7     Gsus4-G7
Tune level() {
    const Line wood{marimba, 0.85, -0.2, R"(
        E5:2 G4 A4 C5:2 - D5 | E5 C5:2 A4:3 -:2 | F5:2 A4 C5 D5:2 - E5 | D5 B4:2 G4:3 -:2 |
        G5:2 B4 D5 E5:2 - G5 | A5 E5:2 C5:3 - E5 | F5 D5 A4:2 B4:2 D5:2 | C5:4 -:4        |

        -:8 | -:4 G4 B4 D5 B4 | -:8 | -:4 E4 G4 C5 G4 |
        -:8 | -:8             | -:8 | -:4 F4 G4 B4 D5 |)"};

    const Line tines{musicBox, 0.65, 0.25, R"(
        -:8 | -:5 G5 E5:2 | -:8 | -:5 B5 G5:2 |
        -:8 | -:8         | -:8 | -:3 C5 E5:2 G5:2 |

        A5:3 G5 E5:2 C5 E5 | G5:6 -:2       | F5:3 E5 D5:2 A4 C5   | E5:6 -:2 |
        A5:3 G5 A5:2 C6:2  | B5:2 G5:2 E5:4 | F#5:3 E5 D5:2 A5:2   | G5:6 -:2 |)"};

    const Line offbeats{marimba, 0.2, 0.45, R"(
        -:2 E4+G4 -:3 B3+E4:2  | -:2 C4+E4 -:3 C4+G4:2 | -:2 C4+F4 -:3 A3+F4:2 | -:2 B3+D4 -:5 |
        -:2 D4+G4 -:3 B3+G4:2  | -:2 C4+E4 -:3 C4+G4:2 | -:2 C4+F4 -:3 B3+F4:2 | -:2 C4+E4 -:5 |

        -:2 A3+E4 -:3 C4+E4:2  | -:2 B3+D4 -:5         | -:2 C4+F4 -:3 A3+F4:2 | -:2 B3+E4 -:5 |
        -:2 A3+E4 -:3 C4+E4:2  | -:2 D4+G4 -:3 C4+G4:2 | -:2 C4+F#4 -:3 A3+F#4:2 |
        -:2 C4+D4 -:5 |)"};

    const Line harmony{pad, 0.11, -0.15, R"(
        G3+B3+E4:8 | G3+C4+E4:8 | A3+C4+F4:8            | G3+B3+D4:8 |
        G3+B3+D4:8 | G3+C4+E4:8 | A3+C4+F4:4 G3+B3+F4:4 | G3+C4+E4:8 |

        A3+C4+E4:8 | G3+B3+D4:8            | A3+C4+F4:8  | G3+B3+E4:8            |
        A3+C4+E4:8 | G3+B3+D4:4 G3+C4+E4:4 | A3+C4+F#4:8 | G3+C4+D4:4 G3+B3+F4:4 |)"};

    const Line bass{pluckedBass, 0.55, 0.0, R"(
        C3:3 - G2:3 B2 | A2:3 - E3:3 A2 | D3:3 - A2:3 F2 | G2:3 - D3:2 G2:2 |
        E2:3 - B2:3 G2 | A2:3 - E3:3 C3 | D3:3 - G2:3 B2 | C3:3 - G2:2 E2:2 |

        F2:6 C3:2      | E2:6 B2:2      | D3:6 A2:2      | C3:4 G2:2 E2:2   |
        F2:6 C3:2      | E2:4 A2:4      | D3:4 A2:2 F#2:2 | G2:4 D3:2 B2:2  |)"};

    return {.name = "level",
            .ending = Ending::loop,
            .bars = 16,
            .stepsPerBar = 8,
            .stepsPerMinute = 168,
            .swing = 0.22,
            .loudness = tuneLoudness,
            .lines = {wood, tines, offbeats, harmony, bass}};
}

// A run up the chord of C, a skip over F and G, and home with a sparkle.
Tune win() {
    return {.name = "win",
            .ending = Ending::fade,
            .bars = 2,
            .stepsPerBar = 12,
            .stepsPerMinute = 600,
            .swing = 0.0,
            .loudness = jingleLoudness,
            .lines = {
                {musicBox, 1.0, 0.15, "C5 E5 G5 C6:3 A5:2 C6 B5:2 D6 | C6:12 |"},
                {musicBox, 0.4, 0.5, "-:12 | -:2 E6 G6 C7:8 |"},
                {marimba, 0.5, -0.4, "G4 C5 E5 G5:3 C5+F5:3 D5+G5:3 | G4+C5+E5:12 |"},
                {pad, 0.18, -0.15, "C4+E4+G4:5 -:7 | C4+E4+G4:12 |"},
                {pluckedBass, 0.7, 0.0, "C3:6 F2:3 G2:3 | C3:12 |"},
            }};
}

// The horn tries a hop upwards, misses and deflates; the bass lands with a bump.
Tune lose() {
    return {.name = "lose",
            .ending = Ending::fade,
            .bars = 1,
            .stepsPerBar = 16,
            .stepsPerMinute = 540,
            .swing = 0.0,
            .loudness = jingleLoudness,
            .lines = {
                {toyHorn, 1.0, 0.1, "G4:2 C5 F#4:2 Eb4:7 -:4 |"},
                {marimba, 0.35, -0.35, "G5:2 C6 F#5:2 Eb5:2 -:5 C4:4 |"},
                {pluckedBass, 0.6, 0.0, "C3:3 Ab2:2 G2:6 - C3:4 |"},
            }};
}

} // namespace

std::vector<Tune> allTunes() {
    return {menu(), level(), win(), lose()};
}

} // namespace stapelwerk::sounds
