// Narration, sound and video on Qt Multimedia. The players are made on first use, so a program
// that never plays anything never opens an audio device; without a sound card a player only
// reports an error that is ignored, and the caller goes on.
#pragma once

#include <QObject>

#include "platform/media.h"

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;

namespace platform::qt {

class QtMedia : public QObject, public Media {
  Q_OBJECT
 public:
  explicit QtMedia(QObject* parent = nullptr);
  ~QtMedia() override;

  // Where the video is shown; the widget must outlive the video's playing.
  void SetVideoOutput(QVideoWidget* widget);

  void PlayNarration(const std::string& path) override;
  void StopNarration() override;
  void PlaySound(const std::string& path) override;
  void StopSound() override;
  bool OpenVideo(const std::string& path) override;
  void PlayVideo() override;
  void StopVideo() override;
  void RewindVideo() override;
  long long VideoPosition() const override;
  long long VideoLength() const override;

 private:
  struct Player {
    QMediaPlayer* player = nullptr;
    QAudioOutput* output = nullptr;
  };
  Player& Ensure(Player& p);
  // Starts `path` on `p`, or silences `p` when the file is missing.
  void Start(Player& p, const std::string& path);

  Player narration_;
  Player sound_;
  Player video_;
  QVideoWidget* video_widget_ = nullptr;
};

}  // namespace platform::qt
