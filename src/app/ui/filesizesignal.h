// A write past the file-size limit (ulimit -f) ends the process with SIGXFSZ unless the signal is
// ignored. Ignored, the write fails with EFBIG like one on a full disk: the safe writer removes
// its temporary file and the user reads "Ошибка записи файла …".
#pragma once

namespace app::ui {

// Called once at start-up, before anything is written.
void IgnoreFileSizeSignal();

}  // namespace app::ui
