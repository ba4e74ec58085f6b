// The slide show's script: the 76 numbered slides with what each shows, says and waits, and
// the gates that pass slides over for the chosen groups, the grade and the data version.
#pragma once

#include <string>
#include <vector>

namespace presentation {

constexpr int kFirstSlide = 1;
constexpr int kLastSlide = 76;

// The settings panel as the show reads it (defaults as the window starts).
struct ShowSettings {
  bool russia = false;       // CheckBox51 "Средние показатели по России"
  bool marks = false;        // CheckBox52 "Средний балл"
  bool teachers = true;      // CheckBox8 "Преподаватели"
  bool parents = true;       // CheckBox56 "Родительское собрание" (checked and locked)
  bool sort_pupils = false;  // CheckBox57 "Сортировать учащихся "
  bool native_time = true;   // CheckBox_Native "Время по умолчанию"
  bool fast_view = false;    // CheckBox_Fast "Быстрый просмотр"
  std::string edit1 = "50";  // section-page extra wait, tenths of a second
  std::string edit3 = "100"; // chart wait, tenths of a second
};

enum class SlideKind {
  Title,         // 1: already on screen
  Picture,       // 2..6
  Section,       // 7, 14, 25, 45, 52, 68
  Norm,          // 8..13: national norms
  Distribution,  // 15..24: marks of one subject
  Teacher,       // 26..44: the teachers' table
  Pupil,         // Grid_Pup
  Pupil2,        // Grid_Pup2
  Sociology,     // Grid_sociology
  Repeat,        // 56: the previous chart once more
  ShowChart,     // 57: shows the main chart, no wait
  Never,         // 58..60
  Closing,       // 73..75: pictures
  Last           // 76: back to the title, end of the run
};

enum class SlideGroup { None, Russia, Marks, Teachers };

struct Slide {
  int number = 0;
  SlideKind kind = SlideKind::Never;
  SlideGroup group = SlideGroup::None;
  bool parents = false;                 // passed over at a parents' meeting
  std::vector<std::string> narrations;  // narration names ("106 0_20"); NarrationFile gives their files
  std::vector<int> narration_waits;     // slide 6: the wait after each narration
  std::string picture;                  // file name below pict/
  std::string caption;                  // fixed caption, or its beginning before the grade
  std::string caption_end;              // after the grade (norm slides)
  int column = 0;                       // chart column, or subject for a distribution
  int axis_min = 0;
  int axis_max = 0;
  int wait = 0;                         // the slide's own fixed wait (ms)
  int extra_wait = 0;                   // chart slides: a wait before the chart wait (ms)
  bool ends_with_chart_wait = false;    // the end step with ChartPause follows
};

// Slide 1..76; throws std::out_of_range outside.
const Slide& SlideAt(int number);

// The gates at the start of a slide step: the group boxes, the parents' meeting and the title.
bool PassedOverBySettings(int slide, const ShowSettings& settings);
// The gates inside the sequence: the grade (physics, chemistry), the slides never shown and
// the psychology slides without the downloaded data.
bool PassedOverByClass(int slide, int class_number, int data_version);
// Slide 54 draws its chart only above grade 7.
bool DrawsChart(int slide, int class_number);
// The slides a whole run from `from` shows, in order (used by tests and nothing else reads it
// twice): every slide no gate passes over.
std::vector<int> SlidesShown(int from, const ShowSettings& settings, int class_number, int data_version);

// Texts of the section pages: the heading lines ("" for an empty line).
std::vector<std::string> SectionLines(int slide, int class_number, const std::string& class_letter);
// The caption under a slide; `dative` is the subject's name in the dative for distributions.
std::string SlideCaption(const Slide& slide, int class_number, const std::string& dative = {});

// File names as the show opens them below the program folder.
std::string NarrationFile(const std::string& program_folder, const std::string& name);
std::string PictureFile(const std::string& program_folder, const std::string& name);
std::string VideoFile(const std::string& program_folder);

constexpr const char* kTitlePicture = "ZEV_ROD.jpg";

}  // namespace presentation
