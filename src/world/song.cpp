/*
 * Keeps `cursong` in step with the music, so that a repeated request resumes instead of
 * restarting.
 */
#include "world/song.h"

#include "core/audio/music.h"

namespace quendral {

void play_song(int song) {
    if (song == cursong) return resumesong();
    playsong(song);
    cursong = song;
}

void stop_song() {
    cursong = none;
    stopsong();
}

}  // namespace quendral
