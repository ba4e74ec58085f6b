// The program as it starts: every window of the run made and the main window shown, the splash
// pause skipped. No class server: nothing is downloaded through it.
#pragma once

#include "app/ui/application.h"
#include "platform/curlhttpclient.h"
#include "platform/recordingui.h"

namespace bench::ui {

class StartedProgram {
 public:
  StartedProgram();
  app::ui::Application& Application() { return application_; }

 private:
  platform::RecordingUi ui_;
  platform::CurlHttpClient http_;
  app::ui::Application application_;
};

}  // namespace bench::ui
