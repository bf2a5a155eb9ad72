#include "support/SoundServer.hpp"

#include "support/Launch.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {
constexpr const char* sinkName = "zymora_test";
} // namespace

SoundServer::SoundServer(double seconds) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zymora-pulse-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        return;
    }
    runtime = pattern;
    const std::map<std::string, std::optional<std::string>> environment{
        {"XDG_RUNTIME_DIR", runtime}, {"HOME", runtime}};
    // -n: none of the machine's own configuration; only a socket to talk to and the null sink.
    server = launch(ChildProgram({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                                  "--disable-shm=yes", "-L", "module-native-protocol-unix", "-L",
                                  std::string("module-null-sink sink_name=") + sinkName},
                                 environment));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!answering && std::chrono::steady_clock::now() < deadline) {
        const pid_t setDefault =
            launch(ChildProgram({"pactl", "set-default-sink", sinkName}, clientEnvironment()));
        const std::optional<int> status = waitForLaunched(setDefault, 5.0);
        if (!status) {
            stopLaunched(setDefault);
        }
        answering = status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
        if (!answering) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // With nothing playing, the null sink runs on a latency of seconds and its monitor hands out
    // what it heard in bursts that far apart, or not at all: a recording of a game playing
    // nothing would come back empty rather than silent. A stream of silence at a short latency
    // keeps it handing out samples as they come.
    if (answering) {
        silence =
            launch(ChildProgram({"pacat", "--playback", "--raw", "--format=s16le", "--rate=44100",
                                 "--channels=2", "--latency-msec=20", "/dev/zero"},
                                clientEnvironment()));
    }
}

SoundServer::~SoundServer() {
    stopLaunched(recorder);
    stopLaunched(silence);
    stopLaunched(server);
    if (!runtime.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(runtime, ignored);
    }
}

std::map<std::string, std::optional<std::string>> SoundServer::clientEnvironment() const {
    return {{"XDG_RUNTIME_DIR", runtime},
            {"PULSE_SERVER", "unix:" + runtime + "/pulse/native"},
            {"ALSOFT_DRIVERS", std::nullopt}};
}

void SoundServer::startRecording() {
    stopLaunched(recorder);
    // Gone before the recorder starts, so the wait below cannot take the last recording's samples
    // for the first of this one.
    std::filesystem::remove(runtime + "/recording.raw");
    ChildProgram parec({"parec", "-d", std::string(sinkName) + ".monitor", "--format=s16le",
                        "--rate=44100", "--channels=2", "--raw", "--latency-msec=20"},
                       clientEnvironment());
    parec.outputFile = runtime + "/recording.raw";
    recorder = launch(parec);
    // parec takes a moment to connect: what plays before its first samples arrive is lost. The
    // monitor sends silence as samples too, so the file grows as soon as it records.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    const auto recorded = [&] {
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(runtime + "/recording.raw", missing);
        return !missing && size > 0;
    };
    while (!recorded() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::vector<float> SoundServer::finishRecording() {
    stopLaunched(recorder);
    recorder = -1;
    return heardSoFar();
}

std::vector<float> SoundServer::heardSoFar() const {
    std::ifstream in(runtime + "/recording.raw", std::ios::binary);
    std::vector<float> samples;
    for (std::int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        samples.push_back(static_cast<float>(sample) / 32768.f);
    }
    return samples;
}

std::vector<float> SoundServer::record(double seconds) {
    startRecording();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); // the span recorded
    return finishRecording();
}

double rmsOf(const std::vector<float>& samples) {
    double sum = 0;
    for (const float s : samples) {
        sum += static_cast<double>(s) * s;
    }
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

double peakOf(const std::vector<float>& samples) {
    double peak = 0;
    for (const float s : samples) {
        peak = std::max(peak, static_cast<double>(std::abs(s)));
    }
    return peak;
}
