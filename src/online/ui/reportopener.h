// How the online window hands a matched report over without knowing the report windows.
//
// For each match of a request the online window first prepares the model
// (online::PrepareForReport), then calls the ReportOpener with the match. The opener, set by the
// application at start-up, creates a new instance of the report window for match.kind, does what
// that kind needs before showing (BuildGraf for an attestation report, NativDate for an
// individual pupil report), registers the window as the newest instance of its class and shows
// it; the window builds its document in its own show handler. A kind that has no window in this
// build opens nothing.
#pragma once

#include <functional>

#include "online/onlinerequest.h"

namespace online::ui {

using ReportOpener = std::function<void(const online::ReportMatch& match)>;

}  // namespace online::ui
