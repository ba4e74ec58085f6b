// The class data file road: the file is checked, read and derived by the loader as the matrix
// window loads it, first beside a results file of another class (the load stops once the file
// is read), then, in the same window, beside its own (the derivations run).
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "fixtures/classfilegenerator.h"
#include "fuzzinput.h"
#include "matrix/classloader.h"
#include "platform/recordingui.h"

namespace {

// The program's state for one input: made once, since making it costs more than a load.
struct Window {
  classdata::ClassState state;
  matrix::MatrixState matrix;
  classdata::TechnicalIndicators tech;
  platform::RecordingUi ui;

  // Loads the file through the loader's dialog; returns the teachers' grid cell that the loader
  // compares with the first field of the results file.
  std::string Load(const std::string& path) {
    ui.dialog_answers.push_back(path);
    try {
      matrix::LoadClassFile(state, matrix, tech, ui);
    } catch (const std::exception&) {
    }
    return matrix.teachers.AdvStringGrid5.Cell(1, 3);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzzing::ScratchFolder() + "/" + std::string(fuzzing::kClassFileName);
  fixtures::WriteBytes(path, std::string(reinterpret_cast<const char*>(data), size));
  fixtures::WriteResultsHead(path + "R", "x");
  Window window;
  const std::string compared = window.Load(path);
  fixtures::WriteResultsHead(path + "R", compared);
  window.Load(path);
  return 0;
}
