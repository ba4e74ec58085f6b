// Checks shared by the report windows' tests: the contents column's jumps and the printed PDF.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTextBrowser>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/qt/documentrenderer.h"
#include "platform/qt/documentview.h"
#include "platform/richdocument.h"

namespace reporttest {

// The jump ids of contents entry `tag`: its caption and its hotspot picture (-1 when missing).
inline std::pair<int, int> CaptionAndHotspotJumps(const platform::RichDocument& contents, const platform::Tag& tag) {
  int caption = -1;
  int hotspot = -1;
  for (int jump = 0; jump < contents.JumpCount(); ++jump) {
    const auto& item = contents.Item(contents.JumpItemNo(jump));
    if (item.tag != tag) continue;
    int& found = item.kind == platform::ItemKind::Hotspot ? hotspot : caption;
    if (found < 0) found = jump;
  }
  return {caption, hotspot};
}

// From the top: the entry's hotspot leaves the document where it is, its caption scrolls it to
// `checkpoint`. Fatal failures stop only this function: call it under ASSERT_NO_FATAL_FAILURE.
inline void ClickHotspotThenCaption(platform::qt::DocumentView& view, const platform::RichDocument& contents,
                                    const platform::Tag& tag, const std::string& checkpoint) {
  const auto [caption, hotspot] = CaptionAndHotspotJumps(contents, tag);
  const std::string entry = platform::TagText(tag);
  ASSERT_GE(caption, 0) << entry;
  ASSERT_GE(hotspot, 0) << entry;
  QScrollBar* bar = view.DocumentBrowser()->verticalScrollBar();
  bar->setValue(0);
  view.OnContentsClicked(platform::qt::JumpUrl(hotspot));
  EXPECT_EQ(bar->value(), 0) << entry;
  view.OnContentsClicked(platform::qt::JumpUrl(caption));
  const int y = view.CheckpointY(checkpoint);
  ASSERT_GT(y, 0) << entry;
  EXPECT_EQ(bar->value(), std::min(y, bar->maximum())) << entry;
}

// What `program` printed; nullopt when it can't be started or doesn't finish in time.
inline std::optional<std::string> ToolOutput(const QString& program, const QStringList& args,
                                             int timeout_ms = 60000) {
  QProcess process;
  process.start(program, args);
  if (!process.waitForStarted() || !process.waitForFinished(timeout_ms)) return std::nullopt;
  return QString::fromUtf8(process.readAllStandardOutput()).toStdString();
}

// The PDF's text laid out as on the page (pdftotext -layout). nullopt when pdftotext isn't
// installed, so that the caller can skip; a run that hangs also fails the test.
inline std::optional<std::string> PdfText(const QString& path) {
  QProcess process;
  process.start("pdftotext", {"-layout", path, "-"});
  if (!process.waitForStarted()) return std::nullopt;
  if (!process.waitForFinished(60000)) {
    ADD_FAILURE() << "pdftotext did not finish";
    return std::nullopt;
  }
  return QString::fromUtf8(process.readAllStandardOutput()).toStdString();
}

// The PDF's metadata as pdfinfo lists it (title, page size...); nullopt when pdfinfo can't run.
inline std::optional<std::string> PdfInfo(const QString& path) { return ToolOutput("pdfinfo", {path}); }

}  // namespace reporttest
