// A Media that records what it was asked, for tests. Only files that exist are "played".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/media.h"

namespace platform {

class RecordingMedia : public Media {
 public:
  std::vector<std::string> calls;      // every call: "narration <path>", "stop narration", ...
  std::vector<std::string> narrations; // paths of the narrations started, in order
  std::vector<std::string> skipped;    // paths asked for that do not exist
  std::string video;                   // the open video, empty when none
  bool video_playing = false;
  long long video_length = 0;          // what VideoLength reports for an open video
  long long video_position = 0;

  void PlayNarration(const std::string& path) override {
    calls.push_back("narration " + path);
    if (!Exists(path)) return skipped.push_back(path);
    narrations.push_back(path);
  }
  void StopNarration() override { calls.push_back("stop narration"); }
  void PlaySound(const std::string& path) override {
    calls.push_back("sound " + path);
    if (!Exists(path)) skipped.push_back(path);
  }
  void StopSound() override { calls.push_back("stop sound"); }
  bool OpenVideo(const std::string& path) override {
    calls.push_back("open video " + path);
    if (!Exists(path)) {
      skipped.push_back(path);
      video.clear();
      return false;
    }
    video = path;
    return true;
  }
  void PlayVideo() override {
    calls.push_back("play video");
    video_playing = !video.empty();
  }
  void StopVideo() override {
    calls.push_back("stop video");
    video_playing = false;
  }
  void RewindVideo() override {
    calls.push_back("rewind video");
    video_position = 0;
  }
  long long VideoPosition() const override { return video.empty() ? 0 : video_position; }
  long long VideoLength() const override { return video.empty() ? 0 : video_length; }

  // How many calls start with `prefix`.
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }

 private:
  static bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
  }
};

}  // namespace platform
