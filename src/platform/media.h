// Narration, sound and video as the slide show asks for them. Everything returns at once:
// narration and sound play while the caller goes on. A file that is missing or cannot be
// played is skipped without a message. The Qt side plays through Qt Multimedia; tests use
// RecordingMedia.
#pragma once

#include <string>

namespace platform {

class Media {
 public:
  virtual ~Media() = default;

  // Starts a narration; a new one replaces the one playing.
  virtual void PlayNarration(const std::string& path) = 0;
  // Silences the narration.
  virtual void StopNarration() = 0;

  // A sound apart from the narration (started and stopped on its own).
  virtual void PlaySound(const std::string& path) = 0;
  virtual void StopSound() = 0;

  // Opens a video for playing; false when the file is missing.
  virtual bool OpenVideo(const std::string& path) = 0;
  virtual void PlayVideo() = 0;
  virtual void StopVideo() = 0;
  virtual void RewindVideo() = 0;
  // Position and length of the open video in milliseconds; 0 when none is open.
  virtual long long VideoPosition() const = 0;
  virtual long long VideoLength() const = 0;
};

}  // namespace platform
