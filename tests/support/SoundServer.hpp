#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// A real sound server for a test: PulseAudio with one null sink, in a runtime folder of its own,
// so that what a game plays can be recorded from the sink's monitor. It goes when the test ends.
class SoundServer {
  public:
    // Starts the server and waits (up to seconds) until it answers.
    explicit SoundServer(double seconds = 10);
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;
    ~SoundServer();

    bool ready() const { return answering; }

    // What a program needs to play into this server: its runtime folder and socket, and no
    // ALSOFT_DRIVERS, so that OpenAL Soft finds PulseAudio as on a player's desktop.
    std::map<std::string, std::optional<std::string>> clientEnvironment() const;

    // Records the sink's monitor from now for seconds: interleaved stereo samples in -1..1.
    std::vector<float> record(double seconds);

    // Starts recording and returns once the first samples are in; finishRecording() ends it and
    // returns what was heard, heardSoFar() what has been heard until now. For recording while the
    // test does something.
    void startRecording();
    std::vector<float> heardSoFar() const;
    std::vector<float> finishRecording();

  private:
    std::string runtime;
    pid_t server = -1;
    pid_t recorder = -1;
    pid_t silence = -1; // a stream of silence that keeps the sink running
    bool answering = false;
};

// The root mean square and the peak of samples.
double rmsOf(const std::vector<float>& samples);
double peakOf(const std::vector<float>& samples);
