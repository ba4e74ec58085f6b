/*
 * Plays narration, sound and video on three independent players. Each is a QMediaPlayer with its
 * own audio output, made by Ensure on first use and owned by this object. Start and OpenVideo
 * first check that the path names an existing file; a missing file stops or clears the player and
 * raises nothing. The video widget may be set before or after the video player exists, because
 * both SetVideoOutput and Ensure connect it.
 */
#include "platform/qt/qtmedia.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

#include "platform/qt/filename.h"

namespace platform::qt {
namespace {

bool IsFile(const std::string& path) { return QFileInfo(QtPath(path)).isFile(); }

}  // namespace

QtMedia::QtMedia(QObject* parent) : QObject(parent) {}

QtMedia::~QtMedia() = default;

QtMedia::Player& QtMedia::Ensure(Player& p) {
  if (p.player != nullptr) return p;
  p.player = new QMediaPlayer(this);
  p.output = new QAudioOutput(this);
  p.player->setAudioOutput(p.output);
  // Only the video player gets the widget, and only once one has been set.
  if (&p == &video_ && video_widget_ != nullptr) p.player->setVideoOutput(video_widget_);
  return p;
}

void QtMedia::Start(Player& p, const std::string& path) {
  if (!IsFile(path)) {
    if (p.player != nullptr) p.player->stop();
    return;
  }
  Ensure(p);
  // Stopping first means that a repeated path starts again from the beginning.
  p.player->stop();
  p.player->setSource(QUrl::fromLocalFile(QtPath(path)));
  p.player->play();
}

void QtMedia::SetVideoOutput(QVideoWidget* widget) {
  video_widget_ = widget;
  if (video_.player != nullptr) video_.player->setVideoOutput(widget);
}

void QtMedia::PlayNarration(const std::string& path) { Start(narration_, path); }

void QtMedia::StopNarration() {
  if (narration_.player != nullptr) narration_.player->stop();
}

void QtMedia::PlaySound(const std::string& path) { Start(sound_, path); }

void QtMedia::StopSound() {
  if (sound_.player != nullptr) sound_.player->stop();
}

bool QtMedia::OpenVideo(const std::string& path) {
  if (!IsFile(path)) {
    if (video_.player != nullptr) video_.player->setSource(QUrl());
    return false;
  }
  Ensure(video_);
  const QUrl url = QUrl::fromLocalFile(QtPath(path));
  // A video that is already open is left as it is, keeping its position.
  if (video_.player->source() != url) video_.player->setSource(url);
  return true;
}

void QtMedia::PlayVideo() {
  // Does nothing until a video has been opened.
  if (video_.player != nullptr && !video_.player->source().isEmpty()) video_.player->play();
}

void QtMedia::StopVideo() {
  if (video_.player != nullptr) video_.player->stop();
}

void QtMedia::RewindVideo() {
  if (video_.player != nullptr) video_.player->setPosition(0);
}

// Positions and lengths are in milliseconds, and 0 before any video player exists.
long long QtMedia::VideoPosition() const { return video_.player != nullptr ? video_.player->position() : 0; }

long long QtMedia::VideoLength() const { return video_.player != nullptr ? video_.player->duration() : 0; }

}  // namespace platform::qt
