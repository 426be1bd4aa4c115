/*
 * Plays songs and effects through the real SDL mixer, with SDL's disk driver in place of a sound
 * card. The mixer runs on its own thread and writes to speakers.raw, so the tests wait with
 * eventually until the file holds sound or a channel falls silent. The fixture sets up a game
 * folder and the driver variables, but each test calls setupaudio itself, since several need their
 * files or a different driver first. The last tests cover the outside programs that convert
 * between WAV, MP3 and Ogg.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include <SDL_mixer.h>
#include <SDL_timer.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/audio/bam.h"
#include "core/audio/converters.h"
#include "core/audio/device.h"
#include "core/audio/music.h"
#include "core/audio/sound.h"
#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/ui/browser.h"
#include "gamebuilder/tune.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "support/driver.h"
#include "support/sandbox.h"
#include "support/screen.h"
#include "world/song.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Makes a quarter of a second of sine wave unless told otherwise. Its peak of 12000 is far above
// the level heard_sound listens for.
Bytes tone(int sample_count = wav_sample_rate / 4) {
    std::vector<std::int16_t> samples(sample_count);
    for (int i = 0; i < sample_count; ++i) samples[i] = 12000 * std::sin(i / 8.0);
    return wav_sound(samples);
}

Bytes melody() {
    return bam_song({.voices = {{56, "C4 E4 G4 C5"}, {32, "C3:4"}}});
}

// A four-channel module that holds one note of a looped square wave.
Bytes tracker_module() {
    // 1084 bytes of header and one pattern of 64 rows x 4 channels x 4 bytes = 1024. The orders
    // stay zero, so pattern 0 is the one that plays.
    Bytes module(1084 + 1024);
    const auto put = [&](int offset, const Bytes& bytes) {
        std::ranges::copy(bytes, module.begin() + offset);
    };
    put(42, {0, 32, 0, 64, 0, 0, 0, 32});  // sample 1: words, tuning, volume, loop start and words
    put(950, {1, 127});                    // one pattern is played
    put(1080, {'M', '.', 'K', '.'});
    put(1084, {0x01, 0xAC, 0x10, 0x00});  // the note
    // Samples are signed bytes, so 156 is -100. The 32 high and 32 low bytes make up the 32 words
    // announced above.
    module.insert(module.end(), 32, 100);
    module.insert(module.end(), 32, 156);
    return module;
}

void write_mp3(const std::string& path) {
    write_bytes("source.wav", tone());
    // The ./ keeps lame from taking a path that begins with a dash as an option, which one of the
    // converter tests relies on.
    ASSERT_TRUE(platform::run_process(findhelper("lame"), {"--quiet", "source.wav", "./" + path}));
}

void write_ogg(const std::string& path) {
    write_bytes("source.wav", tone());
    wav_to_ogg("source.wav", path, 2);
}

// The mixer runs by the real clock, whatever the platform's does.
template <class Condition>
bool eventually(Condition holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!holds() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Asks once more, so a condition that comes true during the last sleep still counts. On
    // success it is therefore asked twice and has to stay true.
    return holds();
}

bool heard_sound() {
    // Reads all that was played since the device opened. A level of 500 leaves out silence and
    // faint noise.
    return std::ranges::any_of(read_words("speakers.raw"), [](int s) { return std::abs(s) > 500; });
}

int mixer_volume() {
    // A volume of -1 asks the mixer for the current volume and leaves it as it is.
    return Mix_VolumeMusic(-1);
}

// A game in the current folder, and a device that writes what it plays to a file.
class Audio : public testing::Test {
protected:
    // SDL reads these variables when the device opens, so they have to be set before setupaudio.
    // The prefix ./game is what lets a song be found as game.5.
    Audio() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "speakers.raw", 1);
        playdir = ".";
        lumpprefix = "./game";
        tempdir = "temp/";
        makedir("temp");
    }
    // Runs before the sandbox member is destroyed, so converted songs can still be removed from
    // temp and the output file is closed while its folder exists.
    ~Audio() override { closeaudio(); }

    static void write_effects(int count) {
        // A hundred samples last a few milliseconds, so an effect that is still playing later on
        // must be looping.
        for (int i = 0; i < count; ++i) write_bytes("sfx" + std::to_string(i) + ".wav", tone(100));
    }

    Sandbox sandbox;
};

TEST_F(Audio, EveryKindOfSongIsHeard) {
    write_bytes("song0.bam", melody());
    // The upper-case name is deliberate: a song has to be found whatever the case of its file
    // name.
    write_bytes("SONG1.MID", bam_to_midi(melody()).value());
    write_bytes("song2.mod", tracker_module());
    write_ogg("song3.ogg");
    write_mp3("song4.mp3");
    write_bytes("game.5", melody());
    write_bytes("jingle.wav", tone());

    for (int song = 0; song <= 6; ++song) {
        setupaudio();
        // Opening the device starts speakers.raw afresh, so sound from the song before cannot pass
        // for this one.
        ASSERT_FALSE(heard_sound());
        // Songs 0 to 5 are found by number, and the last round plays a WAV file by its path.
        song < 6 ? playsong(song) : playsongfile("jingle.wav");
        EXPECT_TRUE(eventually(heard_sound)) << "song " << song;
        closeaudio();
    }
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST_F(Audio, EveryKindOfEffectIsHeardToItsEnd) {
    write_bytes("SFX0.WAV", tone());
    write_ogg("sfx1.ogg");
    write_mp3("sfx2.mp3");
    // These two files are not sound. The effects are heard all the same, so an Ogg or MP3 file is
    // taken before a WAV with the same number.
    write_bytes("sfx1.wav", {'x'});
    write_bytes("sfx2.wav", {'x'});

    for (int effect = 0; effect <= 2; ++effect) {
        setupaudio();
        ASSERT_FALSE(heard_sound());
        // This call takes the effect's number plus one.
        play_setting_sound(effect + 1);
        EXPECT_TRUE(eventually(heard_sound)) << "effect " << effect;
        EXPECT_TRUE(eventually([&] { return !issfxplaying(effect); })) << "effect " << effect;
        closeaudio();
    }
}

TEST_F(Audio, TheBrowserPlaysTheFileUnderItsCursorUntilItCloses) {
    write_bytes("a.mod", tracker_module());
    write_bytes("a.wav", tone());
    write_bytes("b.mp3", {'x'});
    const Graphics graphics;
    std::string folder = sandbox.path();
    for (BrowseMode mode : {BrowseMode::Songs, BrowseMode::Sounds}) {
        setupaudio();
        Driver d([&] { browsefiles(mode, folder, "", tempdir, 0); });
        // No key has been pressed yet, so the file first under the cursor starts playing by
        // itself.
        EXPECT_TRUE(eventually(heard_sound));
        d.tap(Key::Down);
        EXPECT_TRUE(shows("Cannot preview MP3, try importing"));
        d.tap(Key::Up);
        d.tap(Key::Esc);
        // A song plays as music and a sound on a channel, so both have to be silent after the
        // browser closes.
        EXPECT_FALSE(Mix_PlayingMusic());
        EXPECT_EQ(Mix_Playing(-1), 0);
        closeaudio();
    }
}

TEST_F(Audio, BamSongIsConvertedOnceAndCleanedUp) {
    Bytes song = melody();
    // The name of the converted file carries the size of the song: 5000 is 1388 in hex, and its
    // last three digits give 388.
    song.resize(5000);
    write_bytes("song2.bam", song);
    setupaudio();
    playsong(2);
    EXPECT_THAT(folder_names("temp"), ElementsAre("song2.bam-388.bmd"));

    // The new content is no song but has the same size, so the name matches and the earlier
    // conversion is played again. Converting it anew would have failed and left a line in the log.
    write_bytes("song2.bam", Bytes(5000));
    playsong(2);
    EXPECT_THAT(log_lines(), IsEmpty());
    closeaudio();
    EXPECT_THAT(folder_names("temp"), IsEmpty());
}

TEST_F(Audio, ConvertedSongsDoNotPileUpOnTheDisk) {
    setupaudio();
    for (int song = 0; song < 25; ++song) {
        write_bytes(fmt::format("song{}.bam", song), melody());
        playsong(song);
    }
    // 25 songs were converted, so older files must be deleted along the way, without disturbing
    // the song that is playing.
    EXPECT_LE(folder_names("temp").size(), 20U);
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(Audio, MissingSongChangesNothingButBrokenOneIsSilence) {
    write_bytes("song1.mod", tracker_module());
    write_bytes("song3.mod", tracker_module());
    // The MP3 is taken before song3.mod, and because it cannot be loaded there is silence; the
    // good file is not tried instead.
    write_bytes("song3.mp3", {'x'});
    setupaudio();
    play_song(1);
    play_song(2);
    EXPECT_TRUE(Mix_PlayingMusic());
    play_song(3);
    play_song(3);  // the current song is not loaded again
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_THAT(log_lines(), ElementsAre("Could not load song ./song3.mp3"));

    play_song(1);
    stop_song();
    EXPECT_FALSE(Mix_PlayingMusic());
    // Song 1 was also the last one played. It starts again because stopping makes the game forget
    // its current song.
    play_song(1);
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(Audio, MidiAndOtherSongsKeepSeparateVolumes) {
    write_bytes("song0.bam", melody());
    write_bytes("song1.mod", tracker_module());
    setupaudio();
    playsong(0);
    EXPECT_EQ(mixer_volume(), 72);
    playsong(1);
    EXPECT_EQ(mixer_volume(), 128);
    setmusicvolume(1);
    // A step of volume is 16 for songs that are not MIDI. MIDI is quieter, at 72 by default.
    EXPECT_EQ(mixer_volume(), 16);
    EXPECT_EQ(getmusicvolume(), 1);

    stopsong();
    // With no song loaded the MIDI volume is the one reported, and setting the module's volume to
    // 1 has left it at 8.
    EXPECT_EQ(getmusicvolume(), 8);
    const double start = platform::seconds();
    fademusic(0);
    EXPECT_NEAR(platform::seconds() - start, 0.09, 0.002);

    playsong(1);  // with MIDI muted, every song starts muted
    EXPECT_EQ(mixer_volume(), 0);
    EXPECT_EQ(getmusicvolume(), 1);
    // 15 x 16 = 240 is more than the mixer's maximum, so the volume stops at 128.
    fademusic(15);
    EXPECT_EQ(mixer_volume(), 128);
}

TEST_F(Audio, FormatGoesByTheExtension) {
    using enum MusicFormat;
    // Its name ends like a MIDI file, but it is a folder and so has no format.
    makedir("folder.mid");
    // A number passes as an extension when written as 15 but not as 05, and 05 is also the one
    // that gets logged.
    const std::pair<const char*, MusicFormat> cases[] = {
        {"game.15", Bam}, {"a.BAM", Bam},  {"a.b.mid", Midi}, {"a.xm", Xm},         {"a.it", It},
        {"a.s3m", S3m},   {"a.mod", Mod},  {"a.ogg", Ogg},    {"a.mp3", Mp3},       {"a.wav", Wav},
        {"", None},       {"a.it/", None}, {"a.05", None},    {"folder.mid", None},
    };
    for (const auto& [path, format] : cases) EXPECT_EQ(getmusictype(path), format) << path;
    EXPECT_THAT(log_lines(), ElementsAre("unknown format: a.05 - 05"));
}

TEST_F(Audio, PlayingEffectGoesOnUnlessItIsASetting) {
    write_effects(1);
    setupaudio();
    playsfx(0, true);
    // The mixer marks a pause with the time, so one in its first millisecond does not count.
    while (SDL_GetTicks() == 0) std::this_thread::yield();
    pausesfx(0);
    EXPECT_TRUE(Mix_Paused(0));
    EXPECT_THAT(sfxslotinfo(0), StartsWith("1 0 1 1 0 "));

    playsfx(0, false);  // had this started it anew, it would soon be over
    EXPECT_FALSE(Mix_Paused(0));
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_TRUE(issfxplaying(0));

    // A setting sound starts the effect over and without the loop, so now it does come to an end.
    play_setting_sound(1);
    EXPECT_TRUE(eventually([] { return !issfxplaying(0); }));
}

TEST_F(Audio, SilentSlotsAreReusedInTurn) {
    write_effects(11);
    setupaudio();
    // Eight looping effects fill all the slots, and the ninth is turned away instead of cutting
    // one off.
    for (int effect = 0; effect <= 8; ++effect) playsfx(effect, true);
    EXPECT_FALSE(issfxplaying(8));
    EXPECT_THAT(log_lines(),
                ElementsAre("LoadSound(\"./sfx8.wav\", 8) no more sound slots available"));

    // A paused effect still holds its slot. With 0, 1 and 3 free, the new effects get 1, 3 and
    // then 0: the search goes on from the last slot taken, passes over 2 and wraps round.
    pausesfx(2);
    for (const int effect : {0, 1, 3}) stopsfx(effect);
    for (const int effect : {8, 9, 10}) playsfx(effect, true);
    EXPECT_THAT((std::array{findsfxslot(8), findsfxslot(9), findsfxslot(10)}),
                ElementsAre(1, 3, 0));

    freesfx(9);
    // The mixer counts a paused channel as playing, so effect 2 is among the seven.
    EXPECT_EQ(Mix_Playing(-1), 7);
    resetsfx();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(issfxplaying(8));
}

TEST_F(Audio, OversizedEffectIsRefused) {
    // A 44-byte header and two bytes a sample come to exactly 512000 bytes, the largest size
    // accepted. One more byte is too much.
    Bytes sound = tone((512000 - 44) / 2);
    write_bytes("sfx0.wav", sound);
    sound.push_back(0);
    write_bytes("sfx1.wav", sound);
    setupaudio();
    playsfx(0, true);
    playsfx(1, true);
    EXPECT_TRUE(issfxplaying(0));
    EXPECT_FALSE(issfxplaying(1));
    EXPECT_THAT(log_lines(), ElementsAre("Sound effect file too large (>500k): ./sfx1.wav"));
}

TEST_F(Audio, ASmallEffectThatPlaysForHoursIsNotLoaded) {
    Bytes slow = tone(10000);
    // Bytes 24 to 27 of a WAV header hold the sample rate. 10000 samples at one a second last more
    // than two and a half hours in a file of some 20 KB, so a limit on file size alone would let
    // it through.
    std::ranges::copy(Bytes{1, 0, 0, 0}, slow.begin() + 24);  // one sample a second
    write_bytes("sfx0.wav", slow);
    // Each FF waits 512 ticks, about seven seconds at 37 ticks to a half-second beat, and the
    // waits merge into a tiny MIDI file. The .ogg name brings it in as an effect.
    Bytes waits(100'000, 0xFF);
    std::ranges::copy(bam_magic, waits.begin());
    write_bytes("sfx1.ogg", bam_to_midi(waits).value());
    setupaudio();
    EXPECT_EQ(LoadSound("sfx0.wav", 0), none);
    EXPECT_EQ(LoadSound("sfx1.ogg", 1), none);
    EXPECT_THAT(log_lines(), testing::Contains("Sound effect too long: sfx0.wav"));
}

TEST_F(Audio, SongsLoop) {
    write_bytes("song0.bam", bam_song({.beat = 1, .voices = {{56, "C4"}}}));
    setupaudio();
    playsong(0);
    // A second of output is 22050 frames of 4 bytes. The song is one short note, so music that is
    // still playing by then must have looped.
    const auto a_second_on = filesize("speakers.raw") + 22050 * 4;
    ASSERT_TRUE(eventually([&] { return filesize("speakers.raw") > a_second_on; }));
    EXPECT_TRUE(Mix_PlayingMusic());
}

// A loop that takes no time could keep the mixer thread busy for good. The effects would then not
// finish, so their ending shows that the thread still runs. Effect 0 is itself an empty loop.
TEST_F(Audio, LoopsOfNoLengthDoNotStallTheMixer) {
    write_bytes("song0.bam", bam_song({}));
    write_bytes("empty.wav", tone(0));
    wav_to_ogg("empty.wav", "empty.ogg", 2);
    write_bytes("sfx0.wav", tone(0));
    write_bytes("sfx1.wav", tone(100));
    setupaudio();
    for (const char* song : {"song0.bam", "empty.wav", "empty.ogg"}) {
        playsongfile(song);
        playsfx(0, true);
        playsfx(1, false);
        EXPECT_TRUE(eventually([] { return !issfxplaying(0) && !issfxplaying(1); })) << song;
    }
}

TEST_F(Audio, MidiSongCutShortIsNotLoaded) {
    Bytes song = bam_to_midi(melody()).value();
    // Takes away the three-byte end mark and two bytes more, so the track claims more data than
    // there is and has no end mark to stop at.
    song.resize(song.size() - 5);
    write_bytes("song0.mid", song);
    setupaudio();
    playsong(0);
    EXPECT_THAT(log_lines(), ElementsAre("Could not load song ./song0.mid"));
}

TEST_F(Audio, WithoutADeviceAllIsSilent) {
    write_bytes("song0.bam", melody());
    write_effects(1);
    // Runs once before any device was opened and once after opening has failed. It includes
    // closeaudio, which has to cope with nothing being open.
    const auto try_everything = [] {
        playsong(0);
        resumesong();
        fademusic(5);
        stopsong();
        playsfx(0, true);
        pausesfx(0);
        EXPECT_FALSE(issfxplaying(0));
        play_setting_sound(1);
        resetsfx();
        closeaudio();
    };
    try_everything();
    setenv("SDL_AUDIODRIVER", "absent", 1);
    setupaudio();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setupaudio();  // a failure is final
    try_everything();
    // The volume set by fademusic is remembered even though there is nothing to play it on.
    EXPECT_EQ(getmusicvolume(), 5);
    EXPECT_THAT(log_lines(), ElementsAre("Can't open audio"));
}

using Converters = Audio;

TEST_F(Converters, ConvertFilesOfAnyName) {
    ASSERT_TRUE(canconvertmp3());
    // If this name went through a shell, the command in it would create the file oops. The leading
    // dash also checks that it is not read as an option.
    const std::string mp3 = "-a \"$(touch oops)\".mp3";
    write_mp3(mp3);
    mp3_to_wav(mp3, "-");
    // Many programs take a lone dash to mean standard output, but here it has to become a real
    // file.
    EXPECT_TRUE(iswavfile("-"));

    mp3_to_ogg(mp3, "-b;c.ogg", -1);
    EXPECT_FALSE(iswavfile("-b;c.ogg"));
    setupaudio();
    playsongfile("-b;c.ogg");
    // Hearing the result shows that it is a playable Ogg file and not just something other than
    // WAV.
    EXPECT_TRUE(eventually(heard_sound));
    EXPECT_FALSE(isfile("oops"));
    EXPECT_THAT(folder_names("temp"), IsEmpty());
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST_F(Converters, FailuresAreLogged) {
    setenv("PATH", "/absent", 1);
    makedir("support");
    // The empty oggenc2 in the current folder must be passed over for the one under support. As
    // neither can run, the last conversion fails for want of its output and not for want of the
    // program.
    for (const char* file : {"oggenc2", "support/oggenc2", "in"}) touchfile(file);
    EXPECT_EQ(findoggenc(), "support/oggenc2");
    EXPECT_FALSE(canconvertmp3());

    mp3_to_wav("nothing", "out");
    mp3_to_wav("in", "out");
    wav_to_ogg("nothing", "out", 4);
    wav_to_ogg("in", "out", 4);
    EXPECT_THAT(
        log_lines(),
        ElementsAre("mp3_to_wav: nothing does not exist", "mp3_to_wav: failed to find madplay",
                    "wav_to_ogg: nothing does not exist", "wav_to_ogg: out does not exist"));
}

}  // namespace
}  // namespace quendral
