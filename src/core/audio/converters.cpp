/*
 * Runs madplay and oggenc as child processes to turn MP3 into Ogg Vorbis by way of a temporary WAV
 * file. Each helper is searched for when it is first needed and the answer is kept for later
 * calls. The conversions return nothing, so a caller learns the outcome by looking for the output
 * file.
 */
#include "core/audio/converters.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/util/log.h"
#include "core/util/random.h"
#include "platform/process.h"

namespace quendral {
namespace {

std::vector<std::string> helper_candidates(const std::string& name) {
    std::vector<std::string> candidates{"support/" + name, name};
    const char* search_path = std::getenv("PATH");
    // An unset PATH is a null pointer, which must not reach a std::string. For "oggenc", a PATH of
    // "/usr/bin::/bin" gives support/oggenc, oggenc, /usr/bin/oggenc and /bin/oggenc, in that
    // order of preference.
    std::istringstream folders(search_path != nullptr ? search_path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (!folder.empty()) candidates.push_back(folder + "/" + name);
    }
    return candidates;
}

// A path that nothing can take for an option, for "-" or for a program to be found on PATH.
std::string explicit_path(const std::string& path) {
    const std::string resolved = matchcase(path);
    return resolved.starts_with('/') ? resolved : "./" + resolved;
}

}  // namespace

std::string findhelper(const std::string& name) {
    for (const std::string& candidate : helper_candidates(name)) {
        if (isfile(candidate)) return candidate;
    }
    return "";
}

const std::string& findmadplay() {
    // An empty answer is kept as well, so a helper installed during the run stays unfound.
    static const std::string path = findhelper("madplay");
    return path;
}

const std::string& findoggenc() {
    static const std::string path = [] {
        const std::string found = findhelper("oggenc");
        // The second name counts only when the first is in none of the folders: oggenc on PATH
        // wins over support/oggenc2.
        return found.empty() ? findhelper("oggenc2") : found;
    }();
    return path;
}

bool canconvertmp3() {
    return !findmadplay().empty() && canencodeogg();
}

bool canencodeogg() {
    return !findoggenc().empty();
}

void mp3_to_wav(const std::string& mp3, const std::string& wav) {
    if (!isfile(mp3)) return logdebug("mp3_to_wav: {} does not exist", mp3);
    if (findmadplay().empty()) return logdebug("mp3_to_wav: failed to find madplay");
    platform::run_process(explicit_path(findmadplay()),
                          {"-o", "wave:" + explicit_path(wav), explicit_path(mp3)});
    if (!isfile(wav)) logdebug("mp3_to_wav: failed to create {}", wav);
}

void wav_to_ogg(const std::string& wav, const std::string& ogg, int quality) {
    if (!isfile(wav)) return logdebug("wav_to_ogg: {} does not exist", wav);
    if (!canencodeogg()) return logdebug("wav_to_mp3: failed to find oggenc");
    platform::run_process(explicit_path(findoggenc()), {"-q", std::to_string(quality), "-o",
                                                        explicit_path(ogg), explicit_path(wav)});
    if (!isfile(ogg)) logdebug("wav_to_ogg: {} does not exist", ogg);
}

void mp3_to_ogg(const std::string& mp3, const std::string& ogg, int quality) {
    const std::string wav = fmt::format("{}temp.{}.wav", tempdir, randombelow(100000));
    mp3_to_wav(mp3, wav);
    // When the first step made no WAV file, this logs its absence and stops; the deletion below
    // runs either way.
    wav_to_ogg(wav, ogg, quality);
    deletefile(wav);
}

}  // namespace quendral
