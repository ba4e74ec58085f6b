// Writes the fuzz targets' seed inputs into <out>/<target>/: the sample classes of <samples>
// and a small generated one for the request, small generated class data files for the class
// file road.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "fixtures/classfilegenerator.h"
#include "fixtures/classgenerator.h"
#include "fuzzinput.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& bytes) {
  // Truncates, so a rerun overwrites existing seeds.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  // Exits with 2 on wrong usage before anything is written.
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " <out folder> <samples folder>\n";
    return 2;
  }
  const fs::path out = argv[1];
  const fs::path request = out / "fuzz_request";
  const fs::path classfile = out / "fuzz_classfile";
  fs::create_directories(request);
  fs::create_directories(classfile);

  int written = 0;
  for (const auto& entry : fs::recursive_directory_iterator(argv[2])) {
    // Only a .17p file with a .17s beside it makes a seed. For example, 91.17p and 91.17s give
    // 91.seed with code "91".
    if (entry.path().extension() != ".17p") continue;
    fs::path pup = entry.path();
    pup.replace_extension(".17s");
    if (!fs::exists(pup)) continue;
    const std::string code = entry.path().stem().string();
    Write(request / (code + ".seed"), fuzzing::JoinRequestInput({code, ReadBytes(entry.path()), ReadBytes(pup)}));
    ++written;
  }
  fixtures::ClassSpec small;
  small.grade = 7;
  small.pupils = 2;
  const fixtures::GeneratedClass generated = fixtures::GenerateClass(small);
  Write(request / "small.seed", fuzzing::JoinRequestInput({generated.class_code, generated.prep_body, generated.pup_body}));

  // Two class data files of versions 0 and 2, both generated from seed 5 with 3 pupils.
  for (const int version : {0, 2}) {
    const auto content = fixtures::GenerateClassFile({.seed = 5, .version = version, .pupils = 3});
    Write(classfile / ("version" + std::to_string(version) + ".seed"), fixtures::RenderClassFile(content));
  }
  std::cout << "seeds: " << written << " sample classes, 1 generated class, 2 class data files\n";
  // Returns 1 when no sample pairs were found, even though the generated seeds were written.
  return written > 0 ? 0 : 1;
}
